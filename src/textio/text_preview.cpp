// Previews read a bounded head of the file, so that a huge file shows at once.
#include "textio/text_preview.h"

#include <string>

#include "core/path.h"
#include "os/files.h"
#include "textio/file_read.h"
#include "textio/file_state.h"
#include "textio/header_block.h"
#include "textio/text_encoding.h"

namespace qx {
namespace {

void show_line(Text* view, const char* line) {
  text_append(view, line);
  text_rewind(view);
}

}  // namespace

Id text_preview(Text* view, TextArg path, Id kind) {
  if (!view) return 0;
  text_clear(view);
  view->flags &= ~kTextHeaderMode;
  const std::u16string native = resolve_path(path);
  intptr_t n = 0;
  const char* name = text_field(path, &n);
  text_set_file_name(view, name ? std::string(name, static_cast<size_t>(n)) : std::string());
  if (kind == QXID("BINARY")) {
    show_line(view, ".（バイナリファイル）\n");
    return QXID("TEXT");
  }
  os::FileInfo info;
  const bool exists = os::file_info(native.c_str(), &info) && !info.is_directory();
  if (kind == QXID("IMAGE")) {
    if (exists && info.size < static_cast<uint64_t>(kPreviewImageLimit)) return QXID("IMAGE");
    show_line(view, ".（イメージファイル）\n");
    return QXID("TEXT");
  }
  const os::FileHandle f = os::open_file(native.c_str(), os::FileMode::kRead, os::FileShare::kAll, true);
  if (f == os::kNoFile) return 0;
  const int64_t size = os::file_size(f);
  const bool cut = size > kPreviewLimit;
  const bool ok = size >= 0 && read_file_into_text(view, f, 0, cut ? kPreviewLimit : size, true);
  os::close_file(f);
  if (!ok) return 0;
  convert_loaded_text(view);
  if (cut) {
    // The last line may end in the middle of a character: it goes, and the cut is said.
    text_to_end(view);
    text_line_start(view);
    text_delete(view, text_length(view) - text_pos(view));
    text_append(view, "(以降省略)\n");
  }
  text_rewind(view);
  recognise_header_block(view);
  view->flags &= ~kTextModified;
  return QXID("TEXT");
}

}  // namespace qx
