// Lines, blocks and fields of header records, read from a text's bytes with every scan bounded
// by the content's length (the bytes come from files and other programs).
#include "core/record_scan.h"

#include <algorithm>
#include <cstring>

namespace qx::record_impl {

Bytes bytes_of(Text* text) {
  if (!text) return {};
  return Bytes{text_contents(text), text_length(text)};
}

intptr_t line_end(Bytes b, intptr_t pos) {
  while (pos < b.n && b.s[pos] != '\r' && b.s[pos] != '\n') ++pos;
  return pos;
}

intptr_t next_line(Bytes b, intptr_t pos) {
  if (pos >= b.n) return b.n;
  const auto* lf = static_cast<const char*>(std::memchr(b.s + pos, '\n', static_cast<size_t>(b.n - pos)));
  return lf ? lf - b.s + 1 : b.n;
}

bool is_separator(Bytes b, intptr_t pos) {
  return pos >= 0 && b.n - pos >= kSeparatorMark && std::memcmp(b.s + pos, kSeparator, kSeparatorMark) == 0;
}

namespace {

intptr_t line_start(Bytes b, intptr_t pos) {
  while (pos > 0 && b.s[pos - 1] != '\n') --pos;
  return pos;
}

}  // namespace

intptr_t record_start(Bytes b, intptr_t pos) {
  pos = line_start(b, std::clamp<intptr_t>(pos, 0, b.n));
  if (is_separator(b, pos)) return next_line(b, pos);
  // Back line by line to the separator that introduces this record, or to the start.
  while (pos > 0) {
    const intptr_t prev = line_start(b, pos - 1);
    if (is_separator(b, prev)) return pos;
    pos = prev;
  }
  return 0;
}

intptr_t block_end(Bytes b, intptr_t pos) {
  while (pos < b.n && b.s[pos] != '\r' && b.s[pos] != '\n' && !is_separator(b, pos)) pos = next_line(b, pos);
  return std::min(pos, b.n);
}

Scope scope_of(Text* record, Bytes b, uint32_t options) {
  if (!(options & kFieldBlock)) return Scope{0, false};
  return Scope{record_start(b, std::max<intptr_t>(text_pos(record), 0)), true};
}

intptr_t append_point(Bytes b, const Scope& scope, uint32_t options) {
  if (options & kFieldBlock) return block_end(b, scope.from);
  return block_end(b, is_separator(b, 0) ? next_line(b, 0) : 0);
}

intptr_t char_len(const char* p, const char* end) {
  if (p >= end) return 0;
  if (static_cast<unsigned char>(*p) < 0x80 && *p != '\r') return 1;
  return std::clamp<intptr_t>(text_char_len(p), 1, end - p);
}

bool begins_with_name(Bytes b, intptr_t pos, intptr_t limit, const char* name, intptr_t n) {
  limit = std::min(limit, b.n);
  if (limit - pos < n) return false;
  const char* line = b.s + pos;
  const auto fold = [](unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
  };
  for (intptr_t i = 0; i < n;) {
    const intptr_t len = char_len(name + i, name + n);
    if (len == 1) {
      if (fold(static_cast<unsigned char>(name[i])) != fold(static_cast<unsigned char>(line[i])))
        return false;
    } else if (std::memcmp(name + i, line + i, static_cast<size_t>(len)) != 0) {
      return false;
    }
    i += len;
  }
  return true;
}

namespace {

// Fills in the value and the end of a field whose name ends at name_end.
void finish_span(Bytes b, intptr_t line, intptr_t name_end, bool tab_mode, bool continuation,
                 FieldSpan* out) {
  intptr_t value = name_end;
  // One TAB, or any run of blanks, separates name and value. In a TAB-separated text the name
  // already ends with its TAB and the value begins right after it.
  if (!tab_mode) {
    if (value < b.n && b.s[value] == '\t') {
      ++value;
    } else {
      while (value < b.n && b.s[value] == ' ') ++value;
    }
  }
  intptr_t end = line_end(b, value);
  intptr_t next = next_line(b, end);
  while (continuation && next < b.n && (b.s[next] == ' ' || b.s[next] == '\t')) {
    end = line_end(b, next);
    next = next_line(b, end);
  }
  *out = FieldSpan{line, name_end, value, end, next};
}

}  // namespace

bool find_field(Bytes b, const Scope& scope, const WrittenName& name, bool tab_mode, bool continuation,
                FieldSpan* out) {
  for (intptr_t pos = scope.from; pos < b.n; pos = next_line(b, pos)) {
    if (scope.header_only && (b.s[pos] == '\r' || b.s[pos] == '\n' || is_separator(b, pos))) break;
    if (!begins_with_name(b, pos, b.n, name.s, name.n)) continue;
    intptr_t name_end = pos + name.n;
    if (tab_mode && !name.ends_with_tab) {
      if (name_end >= b.n || b.s[name_end] != '\t') continue;
      ++name_end;
    }
    finish_span(b, pos, name_end, tab_mode, continuation, out);
    return true;
  }
  return false;
}

bool find_named_field(Text* record, const FieldName& name, uint32_t options, Bytes* b, FieldSpan* out) {
  WrittenName written;
  if (!write_name(name, tab_mode(record), &written)) return false;
  *b = bytes_of(record);
  return find_field(*b, scope_of(record, *b, options), written, tab_mode(record),
                    options & kFieldContinuation, out);
}

bool field_at(Bytes b, intptr_t pos, bool tab_mode, bool continuation, FieldSpan* out) {
  const intptr_t end = line_end(b, pos);
  intptr_t stop = -1;
  for (intptr_t i = pos; i < end; ++i) {
    if (b.s[i] != (tab_mode ? '\t' : ':')) continue;
    if (stop < 0) stop = i;
    // A name may hold colons itself (x:cdate:): the name's own colon is the first one that a
    // blank, a TAB or the line end follows.
    if (tab_mode || i + 1 == end || b.s[i + 1] == ' ' || b.s[i + 1] == '\t') {
      stop = i;
      break;
    }
  }
  if (stop < 0) return false;
  finish_span(b, pos, stop + 1, tab_mode, continuation, out);
  return true;
}

bool append_field_line(Text* out, const char* name, intptr_t n, bool add_colon, bool tab_mode,
                       const char* value, intptr_t vn) {
  const auto put = [out](const char* p, intptr_t k) { return k == 0 || text_append_bytes(out, p, k) == k; };
  const char* separator = " ";
  if (tab_mode) {
    separator = n > 0 && name[n - 1] == '\t' ? "" : "\t";
  } else if (vn > 0 && value[0] == ' ') {
    separator = "\t";
  }
  return put(name, n) && (!add_colon || tab_mode || put(":", 1)) &&
         put(separator, static_cast<intptr_t>(std::strlen(separator))) && put(value, vn) && put("\r\n", 2);
}

bool splice(Text* text, intptr_t pos, intptr_t n_old, const Text* source) {
  intptr_t saved = std::max<intptr_t>(text_pos(text), 0);
  const intptr_t n_new = source ? text_length(source) : 0;
  if (!text_set_pos(text, pos)) return false;
  // Insert first and delete after, so that a failed insertion leaves the text as it was.
  if (n_new > 0 && text_insert(text, source, kInsertText) != n_new) {
    text_set_pos(text, saved);
    return false;
  }
  if (n_old > 0 && !(text_set_pos(text, pos + n_new) && text_delete(text, n_old) == n_old)) {
    if (n_new > 0 && text_set_pos(text, pos)) text_delete(text, n_new);
    text_set_pos(text, saved);
    return false;
  }
  if (saved >= pos + n_old) {
    saved += n_new - n_old;
  } else if (saved > pos) {
    saved = pos;
  }
  text_set_pos(text, saved);
  return true;
}

}  // namespace qx::record_impl
