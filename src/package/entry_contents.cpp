// Decoding one entry: a compressed block is decoded straight into the result, in one allocation
// of its decompressed size; plain data is copied.
#include "package/entry_contents.h"

#include "package/codec.h"
#include "package/entry_name.h"

namespace qx {
namespace {

bool stored_bytes(const ArchiveEntry& entry, std::string* out) {
  out->clear();
  if (!entry.complete) return false;
  out->assign(reinterpret_cast<const char*>(entry.data), static_cast<size_t>(entry.size));
  return true;
}

}  // namespace

bool entry_contents(const ArchiveEntry& entry, std::string* out) {
  if (!entry.arc) return stored_bytes(entry, out);
  out->clear();
  if (!entry.complete) return false;
  const size_t size = static_cast<size_t>(entry.size);
  BlockHead head;
  if (!read_block_head(entry.data, size, &head)) return false;
  out->resize(head.decompressed_length);
  if (!decompress_into(entry.data, size, reinterpret_cast<uint8_t*>(out->data()), out->size())) {
    out->clear();
    return false;
  }
  return true;
}

bool entry_file_bytes(const ArchiveEntry& entry, std::string* out) {
  return is_dictionary_entry(entry.name) ? stored_bytes(entry, out) : entry_contents(entry, out);
}

}  // namespace qx
