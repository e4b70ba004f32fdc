/* wintxc.ph: window functions for macros (wintxc). */
int wintxc_version(void);
