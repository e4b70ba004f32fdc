/* wininet.ph: window functions for macros (wininet). */
int wininet_version(void);
