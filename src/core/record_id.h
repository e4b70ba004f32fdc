// Record ids: the 128-bit names of records, written "<w0-w1-w2-w3>" with each word in base 36.
#pragma once

#include <cstdint>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// Four unsigned words. A configuration id has words 0 and 1 zero, word 2 CONFIG and in word 3
// the identifier that names the configuration.
struct RecordId {
  uint32_t w[4] = {0, 0, 0, 0};
  friend bool operator==(const RecordId&, const RecordId&) = default;
};

inline constexpr Id kConfigWord = QXID("CONFIG");

// A fresh id from the local time, a process-wide counter, the thread, the tick count and a
// per-process constant (see record_id.cpp). Word 0 of ids made after 2000 is 2,000,000,000 or
// more, which keeps them apart from hashed foreign ids.
RecordId record_id_new();

RecordId config_record_id(Id name);
bool is_config_record_id(const RecordId& id);

// Inserts "<w0-w1-w2-w3>" at the text's cursor and moves past it; returns the bytes inserted.
intptr_t record_id_print(Text* text, const RecordId& id);

// Reads an id from n bytes (the value of a field; it ends at n, a CR, an LF or a '>'). Never
// fails: the written form and the dotted decimal form give their words, an empty value the
// zero id, anything else (a foreign mail message id) a stable hash.
RecordId record_id_read(const char* p, intptr_t n);

}  // namespace qx
