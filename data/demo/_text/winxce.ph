/* winxce.ph: window functions for macros (winxce). */
int winxce_version(void);
