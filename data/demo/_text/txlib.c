/* txlib.c: the txlib macro. */
#include "text.h"

int main(void) {
  /* txlib runs on the current document. */
  return txFind("txlib", 0) ? TX_OK : TX_NO;
}
