// The package archive image: its 19-byte signature and the view (start, first entry, end) that
// every reader of the archive works through.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

// "qxpak1.0(XXXXXXXX)" and a NUL: the magic, the total length in 8 hexadecimal digits.
inline constexpr size_t kSignatureLength = 19;
inline constexpr char kArchiveMagic[] = "qxpak1.0";

struct ArchiveSignature {
  uint32_t header_length = 0;  // 19 for a valid signature, 0 when the image is not an archive
  uint32_t total_length = 0;   // the archive's length in bytes, signature included
};

// Reads the signature at the start of size bytes (digits in either case).
ArchiveSignature validate_signature(const uint8_t* image, size_t size);

// Writes the signature of an archive of total bytes (upper-case digits) into out.
void write_signature(uint8_t (&out)[kSignatureLength], uint32_t total);

// Where the entries of an archive lie. The image is borrowed and must outlive the view.
struct ArchiveView {
  const uint8_t* start = nullptr;
  const uint8_t* first = nullptr;  // start + 19
  const uint8_t* end = nullptr;    // start + the signature's total length
};

// Sets the view on an image of size bytes; false when the signature is invalid, names a length
// shorter than the signature itself, or a length beyond the image (a cut-off archive).
bool make_archive_view(const uint8_t* image, size_t size, ArchiveView* view);

}  // namespace qx
