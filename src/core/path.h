// Paths in the internal encoding: scheme paths ("qx://", "qxcfg://", "file://", "mydoc://",
// "home://") resolved to file-system paths, joining and normalising, the parts of a name, and
// questions about a path on disk. Either separator is accepted; new ones follow the first one
// the path holds ('\' when it holds none).
#pragma once

#include <cstdint>
#include <string>

#include "core/identifier.h"
#include "core/text.h"

namespace qx::os {
struct FileInfo;
}

namespace qx {

// The UTF-16 file-system path of the argument's current field, with its scheme resolved; empty
// for a null or empty argument. Every file-system call of the system passes its path here.
std::u16string resolve_path(TextArg path);
// True for paths beginning "file://", "qx://", "qxcfg://" or "mydoc://".
bool is_scheme_path(TextArg path);

// True for "X:\...", "\\server\..." and anything holding "://".
bool path_is_absolute(const char* path);
// Joins other to the path text in place: an absolute other replaces it; "./" or ".\" starts
// from the current directory; a leading separator keeps only the drive; otherwise other
// replaces the file-name part. "." and ".." are then resolved; ".." never climbs above a root.
void path_join(Text* path, TextArg other);
// Resolves "." and ".." components and doubled separators of a path string.
std::string path_normalize(const std::string& path);
// Ensures / removes one trailing separator. Stripping keeps the separator of a root ("C:\",
// "\") and a doubled separator.
void path_add_separator(Text* path);
void path_strip_separator(Text* path);
// The file-name part: after the last separator, a leading "X:" skipped.
const char* path_file_name(TextArg path);
// The extension: from the last '.' that no separator or ':' follows; else the end of the path.
const char* path_extension(Text* path);
// Replaces the extension (or appends one); extension includes its dot, as ".txt".
void path_set_extension(Text* path, const char* extension);

// True when the file or folder exists; "X:" alone counts as an existing folder.
bool path_exists(TextArg path, os::FileInfo* info = nullptr);
// FILEN (empty or missing), MASK (holds '*' or '?'), FOLDER (a drive root, a missing "\\server",
// a folder), FILE, or MBX (a folder whose name ends in ".mbx").
Id classify_path(TextArg path);
// Creates one folder level.
bool create_folder(TextArg path);

}  // namespace qx
