/* txiface.c: the txiface macro. */
#include "text.h"

int main(void) {
  /* txiface runs on the current document. */
  return txFind("txiface", 0) ? TX_OK : TX_NO;
}
