// Records in the form of mail messages: a new message's fields, the charset parameter of its
// Content-Type, and the record's own id (Message-Id, or Config for configuration records).
#include "core/attributes.h"
#include "core/format.h"
#include "core/record.h"
#include "core/timestamp.h"
#include "os/ticks.h"

namespace qx {
namespace {

constexpr FieldName kMessageId = header_name(QXID("MID"));
constexpr FieldName kConfig = header_name(QXID("CONFIG"));
constexpr FieldName kContentType = header_name(QXID("CTYPE"));

const char* charset_name(Id encoding) {
  switch (encoding) {
    case QXID("EUC"):
      return "euc";
    case QXID("JIS"):
      return "ISO-2022-JP";
    case QXID("UTF"):
      return "utf-8";
    case QXID("SJIS"):
      return "Shift-JIS";
    case QXID("ASCII"):
      return "us-ascii";
    case QXID("SJISEX"):
      return "Shift-JISex";
    default:
      return "";
  }
}

}  // namespace

// Clears the record and gives up before writing anything if clearing left content. The fields go
// in through a chain that stops at the first failing write, so a failure leaves the fields written
// before it in place.
bool record_new(Text* record) {
  if (!record) return false;
  text_clear(record);
  if (text_length(record) != 0) return false;
  const uint64_t now = os::file_time_now();
  Text* date = text_format("%t", &now);
  // The charset comes last: no Content-Type exists yet, so record_set_charset starts from
  // "text/plain" and adds the charset parameter to it.
  const bool ok =
      date && record_set_record_id(record, kMessageId, record_id_new()) &&
      record_set_string(record, header_name(QXID("DATE")), date) &&
      record_set_int(record, header_name(QXID("XCDATE")), static_cast<int32_t>(timestamp_now())) &&
      record_set_int(record, header_name(QXID("XEDATE")), 0) &&
      record_set_int(record, header_name(QXID("XYDATE")), 0) &&
      record_set_string(record, header_name(QXID("TITLE")), "") && record_set_charset(record, QXID("SJISEX"));
  text_release(date);
  return ok;
}

bool record_set_charset(Text* record, Id encoding) {
  if (!record) return false;
  intptr_t n = 0;
  // An existing Content-Type value is copied exactly as it stands; without one, "text/plain" is
  // the base. The value is split into a parameter record, its charset entry is set, and it is
  // joined back into one line.
  const char* current = record_get_string(record, kContentType, &n);
  Text* value = text_new();
  if (!value) return false;
  const bool filled =
      current ? text_append_bytes(value, current, n) == n : text_append(value, "text/plain") > 0;
  Text* params = filled ? attributes_to_record(value, kAttrParameters) : nullptr;
  Text* rewritten = nullptr;
  // An encoding without a name in charset_name still writes a charset parameter, with an empty
  // value.
  const bool ok = params && record_set_string(params, "charset:", charset_name(encoding)) &&
                  (rewritten = record_to_attributes(params, kAttrParameters)) != nullptr &&
                  record_set_string(record, kContentType, rewritten);
  text_release(rewritten);
  text_release(params);
  text_release(value);
  return ok;
}

bool record_get_own_id(Text* record, RecordId* out, uint32_t options) {
  if (!out) return false;
  // A Config field wins over Message-Id, so a record holding both reports its configuration id.
  if (const Id name = record_get_id(record, kConfig, options)) {
    *out = config_record_id(name);
    return true;
  }
  return record_get_record_id(record, kMessageId, out, options);
}

bool record_set_own_id(Text* record, const RecordId& id, uint32_t options) {
  // Only word w[3] of a configuration id is stored. The other id field is removed without checking
  // the result, because it may be absent; this keeps a record to one id form.
  if (is_config_record_id(id)) {
    if (!record_set_id(record, kConfig, id.w[3], options)) return false;
    record_remove_field(record, kMessageId, options);
    return true;
  }
  if (!record_set_record_id(record, kMessageId, id, options)) return false;
  record_remove_field(record, kConfig, options);
  return true;
}

}  // namespace qx
