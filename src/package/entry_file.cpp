// One entry to one file. The contents are decoded before the destination is touched, and the
// file is replaced in one step, so a damaged entry or a full disk never leaves a truncated file
// where an installed one was.
#include "package/entry_file.h"

#include <string>

#include "core/ask.h"
#include "core/format.h"
#include "core/path.h"
#include "core/status.h"
#include "os/files.h"
#include "package/entry_contents.h"
#include "package/entry_name.h"

namespace qx {
namespace {

void report_cannot_create(const char* path) {
  Text* message = text_format(ends_with_folded(path, ".pdf")
                                  ? "%s が作成できません。\nPDFのReaderで開いている場合は、閉じてください。"
                                  : "%s が作成できません。\n",
                              path);
  if (!message) return;
  ask_user(0, text_contents(message));
  text_release(message);
}

}  // namespace

bool write_entry_to_file(const char* path, const ArchiveEntry& entry, uint64_t file_time) {
  std::string bytes;
  if (!entry_file_bytes(entry, &bytes)) return false;
  const std::u16string wide = resolve_path(path);
  if (!os::write_whole_file(wide.c_str(), bytes.data(), static_cast<intptr_t>(bytes.size()))) {
    report_cannot_create(path);
    return false;
  }
  if (file_time && !os::set_file_write_time(wide.c_str(), file_time)) return false;
  status_print("%s\n", path);
  return true;
}

}  // namespace qx
