/* txhtml.c: the txhtml macro. */
#include "text.h"

int main(void) {
  /* txhtml runs on the current document. */
  return txFind("txhtml", 0) ? TX_OK : TX_NO;
}
