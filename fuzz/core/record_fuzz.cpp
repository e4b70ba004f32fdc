// Header records and record lists from hostile bytes: every read, write and search must stay
// inside the text and end; a value written reads back as written.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/record.h"
#include "core/record_list.h"
#include "core/text.h"

namespace {

using namespace qx;

// The names every read and write loop below tries: plain identifiers, names built by header_name
// (one from 0), the "ext:" prefix that record_remove_field is given later, a name given as raw
// bytes, and names built by raw_name and long_name.
const FieldName kNames[] = {QXID("A"),
                            QXID("XCDATE"),
                            header_name(QXID("TITLE")),
                            header_name(QXID("XEDATE")),
                            header_name(0),
                            header_name(QXID("MID")),
                            header_name(QXID("CONFIG")),
                            "ext:",
                            "\x95\x5C:",
                            raw_name("a:"),
                            long_name(37)};

// A failed property traps at once, so the fuzzer keeps the input as a crash rather than running
// on.
void check(bool ok) {
  if (!ok) __builtin_trap();
}

// Tries every name with every value kind from 0 up to kValueAttached, each added to the caller's
// options, then the byte, percent and own-id readers; only bounds and termination are checked, not
// the values.
void read_everything(Text* r, uint32_t options) {
  for (const FieldName& name : kNames) {
    for (uint32_t kind = 0; kind <= kValueAttached; ++kind) {
      FieldValue v;
      // An absent field leaves nothing to bound-check or free.
      if (!record_get_field(r, name, options | kind, &v)) continue;
      // A value that points into the record must end no later than the end of its contents; ending
      // exactly at the end is allowed.
      if (v.str) check(v.length >= 0 && v.str + v.length <= text_contents(r) + text_length(r));
      std::free(v.copy);
      std::free(v.wide);
      // Only the text kind hands back a text reference, which must be released here.
      if (kind == kValueText) text_release(v.text);
    }
    unsigned char bytes[16];
    // The result is ignored; the 16-byte buffer checks that no more than sizeof bytes are written.
    record_get_bytes(r, name, bytes, sizeof bytes, options);
    record_has_percent(r, name, options);
  }
  RecordId id;
  record_get_own_id(r, &id, options);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Fewer than two bytes leaves nothing for the control and cursor bytes.
  if (size < 2) return 0;
  const uint8_t control = data[0];
  const uint8_t cursor = data[1];
  data += 2;
  size -= 2;
  Text* r = text_new();
  if (size) text_append_bytes(r, reinterpret_cast<const char*>(data), static_cast<intptr_t>(size));
  // Control bit 0 turns on tab fields, bit 1 the block option and bit 2 continuation; the bits
  // from 3 up choose the written value below.
  if (control & 1) r->flags |= kTextTabFields;
  const uint32_t options = ((control & 2) ? kFieldBlock : 0) | ((control & 4) ? kFieldContinuation : 0);
  // Scales the cursor byte over the text: size 100 with cursor 128 starts at 50, cursor 255 at 99,
  // so the position stays below the length and is 0 for empty text.
  text_set_pos(r, static_cast<intptr_t>(size) * cursor / 256);

  read_everything(r, options);
  record_id_read(reinterpret_cast<const char*>(data), static_cast<intptr_t>(size));

  // Writing: what was written reads back, whatever was there.
  const char* values[] = {"v x", " lead", "\tt", "", "\x95\x5C"};
  // For example control 0x1B gives (0x1B >> 3) % 5 = 3, the empty value.
  const char* value = values[(control >> 3) % 5];
  for (const FieldName& name : kNames) {
    // Only names the record accepts are checked; their value must then read back with exactly
    // strlen(value) bytes.
    if (record_set_string(r, name, value, options)) {
      intptr_t n = 0;
      const char* got = record_get_string(r, name, &n, options);
      check(got && n == static_cast<intptr_t>(std::strlen(value)) && std::memcmp(got, value, n) == 0);
    }
  }
  record_set_int(r, header_name(QXID("XCDATE")), -1, options);
  check(record_get_int(r, header_name(QXID("XCDATE")), options) == -1);
  // A value with a line break under the continuation option.
  record_set_string(r, QXID("A"), "one\ntwo", options | kFieldContinuation);
  record_remove_field(r, "ext:", options);
  record_remove_extension_fields(r, options);
  // Reads again so that the edited, shortened and continued fields are scanned too.
  read_everything(r, options);

  // The same bytes as a record list.
  Text* list = text_new();
  // A second text from the input bytes, so the list searches see the bytes as given, not the
  // edited record.
  if (size) text_append_bytes(list, reinterpret_cast<const char*>(data), static_cast<intptr_t>(size));
  RecordSpan span;
  for (uint32_t find : {0u, kFindRecordId, kFindInList}) {
    if (record_list_find_field(list, QXID("A"), "v x", find, &span)) {
      // A found span must be non-empty and lie wholly inside the list.
      check(span.pos >= 0 && span.length > 0 && span.pos + span.length <= text_length(list));
    }
  }
  text_release(record_list_find(list, RecordId{{1, 2, 3, 4}}));
  text_release(record_list_find(list, config_record_id(QXID("TAGS"))));
  // The edited record goes onto the list before both are released.
  record_list_append(list, r);
  text_release(list);
  text_release(r);
  return 0;
}
