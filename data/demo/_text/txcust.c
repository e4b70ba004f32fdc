/* txcust.c: the txcust macro. */
#include "text.h"

int main(void) {
  /* txcust runs on the current document. */
  return txFind("txcust", 0) ? TX_OK : TX_NO;
}
