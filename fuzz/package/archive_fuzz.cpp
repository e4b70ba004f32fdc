// Fuzz target of the archive reader: signature validation, the walk, entry headers, dates,
// names and entry contents over hostile bytes. The input is read twice: as a whole image, and
// as the entries behind a signature that claims exactly the input's length, so that the walk
// is reached without the fuzzer having to guess a valid signature.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "package/archive_entry.h"
#include "package/archive_view.h"
#include "package/entry_contents.h"
#include "package/entry_date.h"
#include "package/entry_destination.h"
#include "package/entry_name.h"

namespace {

void walk(const std::vector<uint8_t>& image) {
  qx::ArchiveView view;
  if (!qx::make_archive_view(image.data(), image.size(), &view)) return;
  qx::ArchiveEntry entry;
  std::string contents;
  for (qx::EntryWalk walk(view); walk.next(&entry);) {
    qx::parse_entry_date(entry.date);
    if (qx::is_plain_file_name(entry.name)) {
      qx::EntryDestination destinations[2];
      qx::entry_destinations(entry.name, destinations);
    }
    if (qx::entry_file_bytes(entry, &contents) && !entry.arc && contents.size() != entry.size)
      __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Exactly sized copies: a read past the input is a read past the buffer.
  walk(std::vector<uint8_t>(data, data + size));

  std::vector<uint8_t> image(qx::kSignatureLength + size);
  uint8_t signature[qx::kSignatureLength];
  qx::write_signature(signature, static_cast<uint32_t>(image.size()));
  std::copy(signature, signature + qx::kSignatureLength, image.begin());
  std::copy(data, data + size, image.begin() + qx::kSignatureLength);
  walk(image);
  return 0;
}
