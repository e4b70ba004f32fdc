/* txmacro.c: the txmacro macro. */
#include "text.h"

int main(void) {
  /* txmacro runs on the current document. */
  return txFind("txmacro", 0) ? TX_OK : TX_NO;
}
