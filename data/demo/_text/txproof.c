/* txproof.c: the txproof macro. */
#include "text.h"

int main(void) {
  /* txproof runs on the current document. */
  return txFind("txproof", 0) ? TX_OK : TX_NO;
}
