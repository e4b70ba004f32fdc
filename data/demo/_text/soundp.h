/* soundp.h: the optional speech module. */
int SoundMessage(const char* text);
int SoundStatus(void);
