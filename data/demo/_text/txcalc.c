/* txcalc.c: the txcalc macro. */
#include "text.h"

int main(void) {
  /* txcalc runs on the current document. */
  return txFind("txcalc", 0) ? TX_OK : TX_NO;
}
