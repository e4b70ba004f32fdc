/* txtag.c: the txtag macro. */
#include "text.h"

int main(void) {
  /* txtag runs on the current document. */
  return txFind("txtag", 0) ? TX_OK : TX_NO;
}
