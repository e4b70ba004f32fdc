// What the developer build puts into the package archive: three fixed lists of source files,
// the bitmaps of a full build, and the rules that turn a listed file into an entry.
#pragma once

#include <string_view>

namespace qx {

// Null-terminated lists, added in this order. Names without a folder are read from the source
// folder; names with one ("c:\…") stand as they are.
extern const char* const kProgramFiles[];
extern const char* const kMacroHeaders[];
extern const char* const kMacroSources[];

// The pattern of the bitmaps that a full build adds between the first and second list.
inline constexpr char kBitmapPattern[] = "c:\\hc*.bmp";

// Names that only a full build adds ("winxce.ph", "wincetxc.ph").
bool full_build_only(std::string_view name);

// The file an entry's contents are read from: "dic1a.ime" … "dic4a.ime" come from "dic1.ime" …
// "dic4.ime" beside them and are dictionaries (stored uncompressed); other names are read as
// they stand.
std::string_view contents_file_name(std::string_view name, bool* dictionary);

// The entry name (FNAME) of a listed path: its file-name part, with "text.exe" stored as
// "qxeditor.exe" and the utility's names ("qxutl.exe" and one per product edition) as
// "qxsetup.exe".
std::string_view stored_entry_name(const char* path);

}  // namespace qx
