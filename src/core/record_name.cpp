// Field names in their written forms: identifiers, literal and raw strings, 64-bit identifiers
// and the names of mail headers.
#include <cstring>

#include "core/record_scan.h"

namespace qx::record_impl {
namespace {

struct HeaderName {
  Id id;
  const char* name;
};

// Mail headers whose names do not follow from the identifier.
constexpr HeaderName kHeaderNames[] = {
    {QXID("MID"), "Message-Id:"},
    {QXID("MIME"), "MIME-Version:"},
    {QXID("CTYPE"), "Content-Type:"},
    {QXID("REFER"), "References:"},
    {QXID("REPLY"), "In-reply-to:"},
    {QXID("RPLTO"), "Reply-To:"},
    {QXID("TEMPL"), "Template:"},
    {QXID("TITLE"), "Subject:"},
    {QXID("CDISPO"), "Content-Disposition:"},
    {QXID("CENCOD"), "Content-Transfer-Encoding:"},
    {QXID("NWSGRP"), "Newsgroups:"},
};

// Longest string name: what fits the record's 80-byte name area.
constexpr intptr_t kMaxStringName = 80;

void put(WrittenName* out, const char* s, intptr_t n) {
  std::memcpy(out->s + out->n, s, static_cast<size_t>(n));
  out->n += n;
}

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// An identifier's name as a mail header: "Date:", "x:cdate:" for names beginning with X.
void write_header(Id id, WrittenName* out) {
  if (id == 0) return put(out, ":", 1);
  for (const HeaderName& h : kHeaderNames) {
    if (h.id == id) return put(out, h.name, static_cast<intptr_t>(std::strlen(h.name)));
  }
  char name[8];
  identifier_to_name(id, name);
  const char* rest = name + 1;
  if (name[0] == 'X') {
    put(out, "x:", 2);
  } else {
    put(out, name, 1);
  }
  for (; *rest; ++rest) out->s[out->n++] = lower(*rest);
  put(out, ":", 1);
}

// A string name: the literal form takes it whole (and refuses what cannot be a name); the raw
// form cuts it at 80 bytes, on a whole character, or at a line end.
bool write_string(const char* s, bool raw, WrittenName* out) {
  if (!s) return false;
  const char* const end = s + std::strlen(s);
  intptr_t n = 0;
  while (s + n < end && s[n] != '\r' && s[n] != '\n') {
    const intptr_t len = char_len(s + n, end);
    if (n + len > kMaxStringName) {
      if (!raw) return false;
      break;
    }
    n += len;
  }
  if (!raw && s + n != end) return false;
  if (n == 0) return false;
  put(out, s, n);
  return true;
}

}  // namespace

bool write_name(const FieldName& name, bool tab_mode, WrittenName* out) {
  out->n = 0;
  out->ends_with_tab = false;
  char buf[16];
  switch (name.form) {
    case NameForm::kIdentifier:
      if (static_cast<Id>(name.id) == 0 || name.id > UINT32_MAX) return false;
      identifier_to_name(static_cast<Id>(name.id), buf);
      put(out, buf, static_cast<intptr_t>(std::strlen(buf)));
      // In a TAB-separated text the identifier's name ends with its TAB instead of a colon.
      out->ends_with_tab = tab_mode;
      put(out, tab_mode ? "\t" : ":", 1);
      break;
    case NameForm::kLong:
      if (name.id == 0) return false;
      wide_identifier_to_name(name.id, buf);
      put(out, buf, static_cast<intptr_t>(std::strlen(buf)));
      put(out, ":", 1);
      break;
    case NameForm::kHeader:
      if (name.id > UINT32_MAX) return false;
      write_header(static_cast<Id>(name.id), out);
      break;
    case NameForm::kLiteral:
    case NameForm::kRaw:
      if (!write_string(name.str, name.form == NameForm::kRaw, out)) return false;
      break;
  }
  out->s[out->n] = 0;
  return true;
}

}  // namespace qx::record_impl
