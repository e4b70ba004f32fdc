// Segments of large files. Saving one rebuilds the file beside the old one (the bytes before the
// segment, the segment, the bytes after it) instead of moving the rest of the file in place: a
// move in place that fails half way would leave the file neither old nor new.
#include "textio/segment.h"

#include <memory>
#include <new>

#include "core/format.h"
#include "core/path.h"
#include "core/wide.h"
#include "os/files.h"
#include "textio/file_read.h"
#include "textio/file_state.h"
#include "textio/file_write.h"
#include "textio/save_ui.h"

namespace qx {
namespace {

constexpr intptr_t kBlock = 1048576;

// Copies n bytes from the current position of from to to through buf, reporting the percent
// done on the status bar when progress is set.
bool copy_range(os::FileHandle from, os::FileHandle to, int64_t n, char* buf, bool progress) {
  const int64_t total = n;
  int last = -1;
  while (n > 0) {
    const intptr_t want = n < kBlock ? static_cast<intptr_t>(n) : kBlock;
    const intptr_t got = os::read_file(from, buf, want);
    if (got <= 0 || !write_bytes(to, buf, got)) return false;
    n -= got;
    const int percent = static_cast<int>((total - n) * 100 / total);
    if (progress && percent != last) {
      char line[16];
      format_to_buffer(line, "%d%%", percent);
      save_status(line);
      last = percent;
    }
  }
  return true;
}

}  // namespace

int text_load_segment(Text* text, TextArg path, int64_t offset, int64_t length) {
  if (!text || offset < 0 || length < 0) return 0;
  const std::u16string native = resolve_path(path);
  const os::FileHandle f = os::open_file(native.c_str(), os::FileMode::kRead, os::FileShare::kAll, true);
  if (f == os::kNoFile) return 0;
  const int64_t size = os::file_size(f);
  bool ok = size >= 0 && offset <= size && length <= size - offset;
  if (ok) ok = read_file_into_text(text, f, offset, length, false);
  os::close_file(f);
  TextFileState* state = ok ? text_file_state(text) : nullptr;
  if (!state) return 0;
  text_set_file_name(text, utf16_to_internal(native));
  os::FileInfo info;
  state->write_time = os::file_info(native.c_str(), &info) ? info.write_time : 0;
  state->segment = true;
  state->segment_start = offset;
  state->segment_length = length;
  text->encoding = 0;
  text->flags &= ~(kTextModified | kTextNewFile);
  return 1;
}

bool save_segment(Text* text, const std::u16string& path, const FileBytes& bytes) {
  TextFileState* state = text_file_state(text, false);
  if (!state || !state->segment) return false;
  os::FileHandle old = os::open_file(path.c_str(), os::FileMode::kRead, os::FileShare::kAll, true);
  if (old == os::kNoFile) return false;
  const int64_t size = os::file_size(old);
  const int64_t start = state->segment_start, end = start + state->segment_length;
  const std::unique_ptr<char[]> buf(new (std::nothrow) char[kBlock]);
  bool ok = buf && size >= end;
  ok = ok && write_file_safely(path.c_str(), [&](os::FileHandle out) {
         const bool copied = copy_range(old, out, start, buf.get(), false) && write_file_bytes(out, bytes) &&
                             os::seek_file(old, end) && copy_range(old, out, size - end, buf.get(), true);
         // Windows does not replace a file that is still open.
         os::close_file(old);
         old = os::kNoFile;
         return copied;
       });
  os::close_file(old);
  if (ok) state->segment_length = bytes.size();
  return ok;
}

}  // namespace qx
