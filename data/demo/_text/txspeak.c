/* txspeak.c: the txspeak macro. */
#include "text.h"

int main(void) {
  /* txspeak runs on the current document. */
  return txFind("txspeak", 0) ? TX_OK : TX_NO;
}
