// Small archives made byte by byte for the reader's tests: the exact bytes a test wants,
// including ones no writer would produce.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "package/codec.h"

namespace qx::test {

// "\r\nFNAME: name\r\n…SIZE: n\r\n" with the fields in the writer's order; arc < 0 leaves ARC out.
inline std::string entry_header(const std::string& name, uint64_t size, int arc = -1,
                                const std::string& date = "") {
  std::string h = "\r\nFNAME: " + name + "\r\n";
  if (!date.empty()) h += "DATE: " + date + "\r\n";
  if (arc >= 0) h += "ARC: " + std::to_string(arc) + "\r\n";
  return h + "SIZE: " + std::to_string(size) + "\r\n";
}

// The 4-byte header length, the header and the stored data.
inline std::string entry_bytes(const std::string& header, const std::string& data) {
  const uint32_t n = static_cast<uint32_t>(header.size());
  std::string out{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                  static_cast<char>(n >> 24)};
  return out + header + data;
}

inline std::string plain_entry(const std::string& name, const std::string& data) {
  return entry_bytes(entry_header(name, data.size()), data);
}

inline std::string compressed_entry(const std::string& name, const std::string& data) {
  std::vector<uint8_t> block;
  compress(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &block);
  return entry_bytes(entry_header(name, block.size(), 1), std::string(block.begin(), block.end()));
}

// The signature for a total length (given, or the true one) followed by the entries.
inline std::string archive_of(const std::string& entries, long total = -1) {
  char sig[20];
  std::snprintf(sig, sizeof sig, "qxpak1.0(%08lX)",
                total < 0 ? static_cast<long>(19 + entries.size()) : total);
  return std::string(sig, 19) + entries;
}

inline const uint8_t* bytes(const std::string& s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}

}  // namespace qx::test
