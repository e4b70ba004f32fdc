// Loading, reading and saving the settings text.
#include "app/settings_file.h"

#include <string>

#include "core/path.h"
#include "core/record.h"
#include "os/files.h"

namespace qx {

namespace {

// The length of the longest prefix of s, at most max bytes, that ends between characters
// (a lead byte takes its trail byte along, an extended unit its two further bytes).
size_t cut_at_character(const char* s, size_t n, size_t max) {
  size_t at = 0;
  while (at < n) {
    const uint16_t c = char_class(static_cast<unsigned char>(s[at]));
    const size_t size = (c & kClassExtLead) ? 3 : (c & kClassLead) ? 2 : 1;
    if (at + size > max || at + size > n) break;
    at += size;
  }
  return at;
}

// Reads an integer field without writing a default into the record (the "_or" readers would).
bool read_int(Text* record, Id name, int32_t* out) {
  FieldValue field;
  if (!record_get_field(record, name, 0, &field)) return false;
  *out = record_get_int(record, name);
  return true;
}

}  // namespace

Text* load_settings_text(const char* path) {
  Text* settings = text_new();
  if (!settings) return nullptr;
  std::string bytes;
  if (os::read_whole_file(resolve_path(path).c_str(), &bytes) && !bytes.empty() &&
      text_append_bytes(settings, bytes.data(), static_cast<intptr_t>(bytes.size())) == 0) {
    // A file too large for a text is as good as none.
    text_clear(settings);
  }
  return settings;
}

bool save_settings_text(Text* settings, const char* path) {
  if (!settings) return false;
  return os::write_whole_file(resolve_path(path).c_str(), text_contents(settings), text_length(settings));
}

void read_app_settings(Text* record, AppSettings* out) {
  if (!record) return;
  intptr_t n = 0;
  if (const char* name = record_get_string(record, QXID("QXNAME"), &n)) {
    out->qx_name.assign(name, cut_at_character(name, static_cast<size_t>(n), kStoredCommandLineMax));
  }
  int32_t v = 0;
  if (read_int(record, QXID("QXICON"), &v)) out->resident_icon = v != 0;
  if (read_int(record, QXID("TRACE"), &v)) out->trace = v != 0;
  if (read_int(record, QXID("KEYREP"), &v)) {
    out->key_repeat = v != 0;
    out->repeat_all_keys = v == 2;
  }
  if (read_int(record, QXID("KEYDL1"), &v) && v > 0) out->repeat_first = static_cast<unsigned>(v);
  if (read_int(record, QXID("KEYDL2"), &v) && v > 0) out->repeat_next = static_cast<unsigned>(v);
}

int toggle_setting(Text* settings, Id name, const char* path, bool* saved) {
  const int value = record_get_int(settings, name) ? 0 : 1;
  record_set_int(settings, name, value);
  const bool ok = save_settings_text(settings, path);
  if (saved) *saved = ok;
  return value;
}

}  // namespace qx
