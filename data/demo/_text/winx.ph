/* winx.ph: window functions for macros (winx). */
int winx_version(void);
