// Loading files into texts: the file is read whole, byte for byte, may be kept open as a lock
// against other programs, and is remembered for saving.
#pragma once

#include <cstdint>

#include "core/text.h"
#include "os/files.h"

namespace qx {

// Flags of text_load.
inline constexpr uint32_t kLoadLockMask = 0x3;        // 0 none, 1 deny writing, 2 (and 3) exclusive
inline constexpr uint32_t kLoadGapAfter = 1u << 2;    // free space after the content, not before
inline constexpr uint32_t kLoadNoFile = 1u << 3;      // open no file: an unnamed or new file
inline constexpr uint32_t kLoadNoFile5 = 1u << 5;     // the same
inline constexpr uint32_t kLoadReportFail = 1u << 4;  // a file that exists but cannot be opened: say so
inline constexpr uint32_t kLoadHeader = 1u << 7;      // a first line "text-header:" starts header mode
inline constexpr uint32_t kLoadCreate = 1u << 8;      // create a missing file (with a lock mode only)
inline constexpr uint32_t kLoadNoName = 1u << 9;      // do not record the file name
inline constexpr uint32_t kLoadWatch = 1u << 14;      // saving checks whether another program changed it
inline constexpr uint32_t kLoadOpenOnly = 1u << 15;   // open (and lock) only, keep the content

// Loads the file named by path (a scheme path or a plain one) into the text. Returns 1 on
// success: the file was read (or, for a missing file, the text is set up as a new file); 0 when
// a file that exists cannot be opened or read, leaving the text empty. A text whose owner takes
// notifications hands the request to it as LOAD (a = the path argument, b = the flags).
//
// Lock modes are share modes of the open handle that the text then keeps: on Windows others may
// then not write (1) or not open the file at all (2). On POSIX they are advisory locks (flock),
// respected only by opens that ask for a lock themselves; an open without one (mode 0) reads a
// file whatever locks others hold.
int text_load(Text* text, TextArg path, uint32_t flags);

// The share mode that a lock mode asks for.
os::FileShare lock_share(int lock_mode);

// Closes the file the text holds open as a lock, if any (the lock mode is kept for reopening).
void text_close_held_file(Text* text);

// Reloads the text from its file with the flags of its last load, converting the content to the
// internal encoding (the view's command REOPEN). Returns 1 on success.
int text_reload(Text* text);

}  // namespace qx
