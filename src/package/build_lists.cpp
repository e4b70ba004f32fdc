// The fixed contents of the package archive and the renames applied while it is built.
#include "package/build_lists.h"

#include "core/path.h"

namespace qx {

// Paths beginning "c:\" are used as written, and the others are read from the source folder; each
// list ends at its nullptr.
const char* const kProgramFiles[] = {"c:\\qxr\\qxw2\\qxwrite.exe",
                                     "c:\\qxr\\qxw2\\qxwutl.exe",
                                     "qxw2.txt",
                                     "cmdw.txt",
                                     "ZDll.dll",
                                     "dic3a.ime",
                                     "uninst.bat",
                                     nullptr};
// full_build_only picks out "wincetxc.ph" and "winxce.ph" from this list.
const char* const kMacroHeaders[] = {"text.h",     "text.ph",    "spell.dic",   "soundp.h",
                                     "wintxc.ph",  "winx.ph",    "wincetxc.ph", "winxce.ph",
                                     "wininet.ph", "textc8.txt", nullptr};
const char* const kMacroSources[] = {"txtool.c",  "txmacro.c", "txcust.c",  "txcalc.c", "txiface.c",
                                     "txproof.c", "txtag.c",   "txspeak.c", "txlib.c",  "txhtml.c",
                                     "txqxw1.c",  "txepub.c",  "txfiler.c", nullptr};

// The bare name is compared exactly, letter case included.
bool full_build_only(std::string_view name) {
  return name == "winxce.ph" || name == "wincetxc.ph";
}

std::string_view contents_file_name(std::string_view name, bool* dictionary) {
  // Only these four listed names are redirected; "dic3a.ime" from kProgramFiles is read from
  // "dic3.ime" and marked as a dictionary.
  static constexpr std::string_view kDictionaries[][2] = {{"dic1a.ime", "dic1.ime"},
                                                          {"dic2a.ime", "dic2.ime"},
                                                          {"dic3a.ime", "dic3.ime"},
                                                          {"dic4a.ime", "dic4.ime"}};
  for (const auto& pair : kDictionaries) {
    if (name == pair[0]) {
      *dictionary = true;
      return pair[1];
    }
  }
  *dictionary = false;
  // *dictionary is set on both paths, so callers need not clear it first.
  return name;
}

std::string_view stored_entry_name(const char* path) {
  // The utility goes out under one name whatever edition built it.
  static constexpr std::string_view kUtilityNames[] = {"qxutl.exe",  "qxwutl.exe", "qxputl.exe", "qxsutl.exe",
                                                       "qxeutl.exe", "qxjutl.exe", "qxlutl.exe"};
  // Works on the file-name part only, so "c:\qxr\qxw2\qxwutl.exe" is stored as "qxsetup.exe".
  const std::string_view name = path_file_name(path);
  // Matches are exact and case-sensitive, so "Text.exe" keeps its name.
  if (name == "text.exe") return "qxeditor.exe";
  for (const std::string_view utility : kUtilityNames) {
    if (name == utility) return "qxsetup.exe";
  }
  // Any other name, e.g. "qxw2.txt", is stored unchanged.
  return name;
}

}  // namespace qx
