/* txqxw1.c: the txqxw1 macro. */
#include "text.h"

int main(void) {
  /* txqxw1 runs on the current document. */
  return txFind("txqxw1", 0) ? TX_OK : TX_NO;
}
