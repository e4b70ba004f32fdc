// Writing and reading undo log lines.
//
// Line forms: "[#]<pos>,<len>" for insertions, "[#]<kind><pos>,<len>,<payload>" for the others.
// A payload that holds LF is folded: "[" the offsets of each LF (the first from the start, the
// others from the LF before), each followed by 'c' when a CR stands before that LF, "]", then the
// bytes with each such LF and CR turned into a blank. A payload that begins with '[' but holds no
// LF is written as "[]" and the bytes, so that reading it back cannot mistake its first bytes for
// an offset list.
#include "core/undo_entry.h"

#include <cstring>
#include <vector>

#include "core/format.h"

namespace qx {
namespace {

void fold_payload(const char* p, uint32_t n, std::string* out) {
  const bool has_lf = std::memchr(p, '\n', n) != nullptr;
  if (!has_lf && !(n > 0 && p[0] == '[')) {
    out->append(p, n);
    return;
  }
  out->push_back('[');
  uint32_t previous = 0;
  bool first = true;
  for (uint32_t i = 0; i < n; ++i) {
    if (p[i] != '\n') continue;
    char number[16];
    const bool cr = i > 0 && p[i - 1] == '\r';
    format_to_buffer(number, first ? "%u%s" : ",%u%s", i - previous, cr ? "c" : "");
    out->append(number);
    previous = i;
    first = false;
  }
  out->push_back(']');
  const size_t start = out->size();
  out->append(p, n);
  char* folded = out->data() + start;
  for (uint32_t i = 0; i < n; ++i) {
    if (folded[i] != '\n') continue;
    folded[i] = ' ';
    if (i > 0 && folded[i - 1] == '\r') folded[i - 1] = ' ';
  }
}

// Reads an unsigned decimal at *p (advancing it); false when there is none or it overflows.
bool read_number(const char*& p, const char* end, uint32_t* value) {
  if (p == end || *p < '0' || *p > '9') return false;
  uint64_t v = 0;
  while (p != end && *p >= '0' && *p <= '9') {
    v = v * 10 + static_cast<uint64_t>(*p++ - '0');
    if (v > UINT32_MAX) return false;
  }
  *value = static_cast<uint32_t>(v);
  return true;
}

bool unfold_payload(const char* p, const char* end, uint32_t length, std::string* out) {
  if (p == end || *p != '[') {
    out->assign(p, end);
    return out->size() == length;
  }
  struct LineEnd {
    uint32_t at;
    bool cr;
  };
  ++p;
  uint32_t at = 0;
  bool first = true;
  std::vector<LineEnd> ends;  // applied once the bytes are known
  while (p != end && *p != ']') {
    if (!first && *p++ != ',') return false;
    uint32_t offset = 0;
    if (!read_number(p, end, &offset)) return false;
    if (!first && offset == 0) return false;
    at = first ? offset : at + offset;
    if (at < offset) return false;  // wrapped
    const bool cr = p != end && *p == 'c';
    if (cr) ++p;
    ends.push_back({at, cr});
    first = false;
  }
  if (p == end) return false;
  out->assign(p + 1, end);
  if (out->size() != length) return false;
  uint32_t previous = 0;
  for (size_t k = 0; k < ends.size(); ++k) {
    const LineEnd e = ends[k];
    if (e.at >= length || (*out)[e.at] != ' ') return false;
    if (e.cr) {
      if (e.at == 0 || (k > 0 && e.at - 1 <= previous) || (*out)[e.at - 1] != ' ') return false;
      (*out)[e.at - 1] = '\r';
    }
    (*out)[e.at] = '\n';
    previous = e.at;
  }
  return true;
}

}  // namespace

bool undo_write_entry(Text* log, char kind, bool odd, uint32_t pos, uint32_t length, const char* payload) {
  char head[40];
  if (kind == kUndoInsert) {
    format_to_buffer(head, "%s%u,%u", odd ? "#" : "", pos, length);
  } else {
    format_to_buffer(head, "%s%c%u,%u,", odd ? "#" : "", kind, pos, length);
  }
  std::string line(head);
  if (kind != kUndoInsert) fold_payload(payload, length, &line);
  line += "\r\n";
  text_to_end(log);
  const auto n = static_cast<intptr_t>(line.size());
  return text_append_bytes(log, line.data(), n) == n;
}

bool undo_read_entry(const char* line, intptr_t n, UndoEntry* entry) {
  const char* p = line;
  const char* end = line + n;
  *entry = UndoEntry{};
  if (p != end && *p == '#') {
    entry->odd = true;
    ++p;
  }
  if (p == end) return false;
  if (*p >= '0' && *p <= '9') {
    entry->kind = kUndoInsert;
  } else if (*p == kUndoDelete || *p == kUndoBackDelete || *p == kUndoCaller) {
    entry->kind = *p++;
  } else {
    return false;
  }
  if (!read_number(p, end, &entry->pos) || p == end || *p++ != ',') return false;
  if (!read_number(p, end, &entry->length)) return false;
  if (entry->kind == kUndoInsert) return p == end && entry->length > 0;
  if (p == end || *p++ != ',') return false;
  return unfold_payload(p, end, entry->length, &entry->payload);
}

}  // namespace qx
