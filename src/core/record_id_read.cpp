// Reading record ids from field values: the written base-36 form, the dotted decimal form, the
// empty id, and a stable hash for the message ids of foreign mail.
#include "core/record_id.h"

namespace qx {
namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

int digit36(char c) {
  if (is_digit(c)) return c - '0';
  if (is_letter(c)) return lower(c) - 'a' + 10;
  return -1;
}

// One number of 1 or more digits in the base at p[*i]; false when there is none or it passes
// 32 bits.
bool read_word(const char* p, intptr_t end, intptr_t* i, unsigned base, uint32_t* out) {
  uint64_t v = 0;
  const intptr_t start = *i;
  for (; *i < end; ++*i) {
    const int d = base == 36 ? digit36(p[*i]) : (is_digit(p[*i]) ? p[*i] - '0' : -1);
    if (d < 0) break;
    v = v * base + static_cast<unsigned>(d);
    if (v > UINT32_MAX) return false;
  }
  *out = static_cast<uint32_t>(v);
  return *i > start;
}

// "w0-w1-w2-w3" in base 36, letters in either case.
bool read_written(const char* p, intptr_t i, intptr_t end, RecordId* id) {
  for (int k = 0; k < 4; ++k) {
    if (k > 0 && (i >= end || p[i++] != '-')) return false;
    if (!read_word(p, end, &i, 36, &id->w[k])) return false;
  }
  return i == end;
}

// ".w0.w1.w2.w3" in decimal, after two letters when a '.' follows them.
bool read_dotted(const char* p, intptr_t i, intptr_t end, RecordId* id) {
  if (end - i >= 3 && is_letter(p[i]) && is_letter(p[i + 1]) && p[i + 2] == '.') i += 2;
  for (int k = 0; k < 4; ++k) {
    if (i >= end || p[i++] != '.') return false;
    if (!read_word(p, end, &i, 10, &id->w[k])) return false;
  }
  return i == end;
}

// A foreign message id "local@domain": the digits of the local part fill the words in groups of
// ten, its letters (base 26) the words after them in groups of six; the domain is hashed
// (FNV-1a, letters in either case) into word 3. Word 0 is kept below 2,000,000,000, where no
// id made here lies, and word 1 is never 0, so that the hash is never a configuration id.
RecordId hashed(const char* p, intptr_t i, intptr_t end) {
  RecordId id;
  intptr_t at = i;
  while (at < end && p[at] != '@') ++at;
  int word = 0;
  int count = 0;
  for (intptr_t k = i; k < at; ++k) {
    if (!is_digit(p[k])) continue;
    id.w[word % 3] = id.w[word % 3] * 10 + static_cast<uint32_t>(p[k] - '0');
    if (++count == 10) {
      count = 0;
      ++word;
    }
  }
  if (count > 0) ++word;
  count = 0;
  for (intptr_t k = i; k < at; ++k) {
    if (!is_letter(p[k])) continue;
    id.w[word % 3] = id.w[word % 3] * 26 + static_cast<uint32_t>(lower(p[k]) - 'a');
    if (++count == 6) {
      count = 0;
      ++word;
    }
  }
  uint32_t h = 2166136261u;
  for (intptr_t k = at + 1; k < end; ++k) h = (h ^ static_cast<unsigned char>(lower(p[k]))) * 16777619u;
  if (at < end) id.w[3] = h;
  id.w[0] %= 2000000000u;
  if (id.w[0] == 0) id.w[0] = 1999999999u;
  if (id.w[1] == 0) id.w[1] = 1999999999u;
  return id;
}

}  // namespace

RecordId record_id_read(const char* p, intptr_t n) {
  RecordId id;
  if (!p || n <= 0) return id;
  intptr_t i = p[0] == '<' ? 1 : 0;
  intptr_t end = i;
  while (end < n && p[end] != '\r' && p[end] != '\n' && p[end] != '>') ++end;
  while (end > i && (p[end - 1] == ' ' || p[end - 1] == '\t')) --end;
  // The empty-id class: nothing, or a blank or control character where the id should begin.
  if (end == i || static_cast<unsigned char>(p[i]) <= 0x20) return id;
  if (digit36(p[i]) >= 0 && read_written(p, i, end, &id)) return id;
  id = RecordId{};
  if (read_dotted(p, i, end, &id)) return id;
  return hashed(p, i, end);
}

}  // namespace qx
