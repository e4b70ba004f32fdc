// Validating and writing the archive signature, and setting a view on a valid image.
#include "package/archive_view.h"

#include <cstring>

#include "core/format.h"

namespace qx {
namespace {

int hex_digit(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

ArchiveSignature validate_signature(const uint8_t* image, size_t size) {
  ArchiveSignature sig;
  if (!image || size < kSignatureLength) return sig;
  if (std::memcmp(image, kArchiveMagic, 8) != 0 || image[8] != '(' || image[17] != ')' || image[18] != 0)
    return sig;
  uint32_t total = 0;
  for (int i = 9; i < 17; ++i) {
    const int d = hex_digit(image[i]);
    if (d < 0) return sig;
    total = total << 4 | static_cast<uint32_t>(d);
  }
  sig.header_length = kSignatureLength;
  sig.total_length = total;
  return sig;
}

void write_signature(uint8_t (&out)[kSignatureLength], uint32_t total) {
  char buf[kSignatureLength + 1];
  format_to_buffer(buf, "%s(%08X)", kArchiveMagic, total);
  std::memcpy(out, buf, kSignatureLength);  // the formatter's NUL is the signature's last byte
}

bool make_archive_view(const uint8_t* image, size_t size, ArchiveView* view) {
  const ArchiveSignature sig = validate_signature(image, size);
  // An interrupted build leaves a zero length; a length past the image would send readers
  // beyond the memory they were given.
  if (!sig.header_length || sig.total_length < kSignatureLength || sig.total_length > size) return false;
  view->start = image;
  view->first = image + kSignatureLength;
  view->end = image + sig.total_length;
  return true;
}

}  // namespace qx
