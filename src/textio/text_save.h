// Saving texts to their files: the whole text is written in its recorded encoding, after a
// backup of the old file when the backup setting asks for one. The old file is replaced only
// once the new content is completely on disk.
#pragma once

#include "core/text.h"

namespace qx {

// Writes the text back to its file (the name recorded when it was loaded). Returns 1 on
// success: the modified and new-file flags are cleared and the file's time recorded. 0 when the
// text has no file name, the character dialog stopped the save, or the file cannot be written;
// the text then stays modified and the file on disk as it was. A lock the text holds is let go
// for the write and taken again afterwards. A text whose owner takes saves hands it over as SAVE.
int text_save(Text* text);

// Writes the text to path in its recorded encoding (after the character dialog), replacing the
// file there; the text's own file name and flags stay as they are. Returns 1 on success. A text
// whose owner takes saves hands it over as SAVETO (a = the path argument).
int text_save_as(Text* text, TextArg path);

}  // namespace qx
