/* txepub.c: the txepub macro. */
#include "text.h"

int main(void) {
  /* txepub runs on the current document. */
  return txFind("txepub", 0) ? TX_OK : TX_NO;
}
