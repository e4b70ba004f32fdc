/* txtool.c: the txtool macro. */
#include "text.h"

int main(void) {
  /* txtool runs on the current document. */
  return txFind("txtool", 0) ? TX_OK : TX_NO;
}
