// Loading a file into a text: open it under the asked lock (falling back to a shared read when
// the lock cannot be had), read it whole, keep the handle as the lock, remember the file.
#include "textio/text_load.h"

#include <cstdlib>
#include <string>

#include "core/ask.h"
#include "core/format.h"
#include "core/path.h"
#include "core/wide.h"
#include "textio/file_read.h"
#include "textio/file_state.h"
#include "textio/header_block.h"
#include "textio/text_encoding.h"

namespace qx {
namespace {

constexpr intptr_t kFreshBuffer = 250;

// A text left without a buffer gets a small one, so that it can be edited at once.
void ensure_buffer(Text* text) {
  if (text->buf) return;
  const intptr_t initial = text->initial_size, step = text->growth_step;
  text_reset_buffer(text, kFreshBuffer, step);
  text->initial_size = initial;
}

void keep_lock(Text* text, os::FileHandle file, int lock_mode) {
  text->file_handle = file;
  text->lock_mode = lock_mode;
  text->flags |= kTextOwnsFile;
}

uint64_t write_time_of(const std::u16string& path) {
  os::FileInfo info;
  return os::file_info(path.c_str(), &info) ? info.write_time : 0;
}

void report_open_failure(const std::string& name) {
  char message[600];
  format_to_buffer(
      message,
      "ファイルを開けません\n%cs\n\n他のアプリケーションでファイルを開いていないか、ご確認ください。\n",
      name.c_str());
  ask_user(0, message);
}

}  // namespace

os::FileShare lock_share(int lock_mode) {
  return lock_mode == 0   ? os::FileShare::kAll
         : lock_mode == 1 ? os::FileShare::kDenyWrite
                          : os::FileShare::kExclusive;
}

void text_close_held_file(Text* text) {
  if (!text || text->file_handle == os::kNoFile) return;
  os::close_file(text->file_handle);
  text->file_handle = os::kNoFile;
  text->flags &= ~kTextOwnsFile;
}

int text_load(Text* text, TextArg path, uint32_t flags) {
  if (!text) return 0;
  if (owner_takes(text)) {
    return text->owner_proc(text, QXID("LOAD"), reinterpret_cast<intptr_t>(path.p), flags) ? 1 : 0;
  }
  const bool open_only = flags & kLoadOpenOnly;
  // The held file is closed here rather than by the clearing, which needs a hook to do it.
  text_close_held_file(text);
  text->lock_mode = 0;
  if (!open_only) {
    text_clear(text);
    std::free(text->file_name);
    text->file_name = nullptr;
  }
  text->flags &= ~(kTextNewFile | kTextReadOnly | kTextNoLock | kTextWatchFile);
  text->encoding = 0;
  int lock = static_cast<int>(flags & kLoadLockMask);

  const std::u16string native = resolve_path(path);
  const std::string name = utf16_to_internal(native);
  const bool no_file = flags & (kLoadNoFile | kLoadNoFile5);
  os::FileInfo info;
  const bool exists = !no_file && !native.empty() && os::file_info(native.c_str(), &info);
  os::FileHandle file = os::kNoFile;
  if (exists && !info.is_directory()) {
    if (is_document(text)) {
      // A document that cannot be written is shown read-only, and holds no lock it could not use.
      const os::FileHandle probe = os::open_file(native.c_str(), os::FileMode::kReadWrite, lock_share(lock));
      if (probe == os::kNoFile) {
        text->flags |= kTextReadOnly;
        lock = 0;
      }
      os::close_file(probe);
    }
    file = os::open_file(native.c_str(), os::FileMode::kRead, lock_share(lock), true);
    if (file == os::kNoFile && lock != 0) {
      // The lock is not to be had: read the file shared, and say so.
      file = os::open_file(native.c_str(), os::FileMode::kRead, os::FileShare::kAll, true);
      if (file != os::kNoFile) text->flags |= kTextNoLock;
      lock = 0;
    }
  }

  bool ok = true;
  TextFileState* state = text_file_state(text);
  if (file != os::kNoFile) {
    if (!open_only) {
      ok = read_file_into_text(text, file, 0, os::file_size(file), flags & kLoadGapAfter);
    }
    if (ok && !(flags & kLoadNoName)) text_set_file_name(text, name);
    if (ok && lock != 0) {
      keep_lock(text, file, lock);
    } else {
      os::close_file(file);
    }
    if (state) state->write_time = write_time_of(native);
  } else if (exists || ((flags & kLoadNoName) && !no_file)) {
    if (flags & kLoadReportFail) report_open_failure(name);
    ok = false;
  } else {
    text->flags |= kTextNewFile;
    if (!name.empty() && !(flags & kLoadNoName)) text_set_file_name(text, name);
    if (state) state->write_time = 0;
    if ((flags & kLoadCreate) && !no_file && !name.empty() && lock != 0) {
      os::close_file(os::open_file(native.c_str(), os::FileMode::kCreateNew));
      const os::FileHandle created = os::open_file(native.c_str(), os::FileMode::kRead, lock_share(lock));
      if (created != os::kNoFile) {
        keep_lock(text, created, lock);
        if (state) state->write_time = write_time_of(native);
      }
    }
  }

  if (ok) {
    if (state) {
      state->load_flags = flags;
      state->segment = false;
    }
    if (flags & kLoadWatch) text->flags |= kTextWatchFile;
    text->flags &= ~kTextHeaderMode;
    if (flags & kLoadHeader) recognise_header_block(text);
  } else if (!open_only) {
    text_clear(text);
  }
  ensure_buffer(text);
  if (!open_only) text->flags &= ~kTextModified;
  if (ok && owner_told(text)) text->owner_proc(text, QXID("LOADED"), 0, 0);
  return ok ? 1 : 0;
}

int text_reload(Text* text) {
  if (!text || !text->file_name) return 0;
  const TextFileState* state = text_file_state(text, false);
  const std::string name = text->file_name;
  if (!text_load(text, name.c_str(), state ? state->load_flags : 0)) return 0;
  convert_loaded_text(text);
  return 1;
}

}  // namespace qx
