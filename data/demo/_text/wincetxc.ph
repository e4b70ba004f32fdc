/* wincetxc.ph: window functions for macros (wincetxc). */
int wincetxc_version(void);
