/* text.ph: prototypes of the editor functions reachable from macros. */
int txGetLine(char* buf, int size);
int txSetLine(const char* text);
int txJump(int line);
