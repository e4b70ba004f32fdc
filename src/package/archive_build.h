// The developer build of the package archive from the product's fixed folders.
#pragma once

#include <string>

#include "package/archive_writer.h"

namespace qx {

enum class BuildKind {
  kQuick,  // leaves out "winxce.ph", "wincetxc.ph" and the hc*.bmp bitmaps
  kFull,
};

struct BuildOptions {
  BuildKind kind = BuildKind::kQuick;
  std::string root = "c:\\";  // what "c:\" of the fixed folders stands for, ending in a separator
  std::string source;         // the folder of names without one; empty: root + "_text\"
  std::string output;         // the archive; empty: root + "qxr\_qxw2_.pak"
  bool check = false;         // hand text files to review as they are added
  ReviewHook review = nullptr;
  void* review_context = nullptr;
};

// The archive path, source folder and listed paths that a build with these options uses.
std::string build_output_path(const BuildOptions& options);
std::string build_source_folder(const BuildOptions& options);
std::string resolve_listed_path(const BuildOptions& options, const char* listed);

// Builds the archive: the program files, (full build) the bitmaps, the macro headers and the
// macro sources, one status line per file. A file that cannot be added skips the rest of its
// list. Only when every file was added is the archive written (through a temporary file), the
// resource script "text.rc" of the source folder touched so that the program is rebuilt with
// it, and "%sを作成しました\n" printed; otherwise an earlier archive stays as it was.
bool build_package_archive(const BuildOptions& options);

}  // namespace qx
