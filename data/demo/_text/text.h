/* text.h: declarations shared by every macro. */
#ifndef TEXT_H
#define TEXT_H
#define TX_OK 6
#define TX_NO 7
#define TX_CANCEL 2
int txOpen(const char* path);
int txSave(void);
int txFind(const char* pattern, int flags);
#endif
