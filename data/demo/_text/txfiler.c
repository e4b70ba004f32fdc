/* txfiler.c: the txfiler macro. */
#include "text.h"

int main(void) {
  /* txfiler runs on the current document. */
  return txFind("txfiler", 0) ? TX_OK : TX_NO;
}
