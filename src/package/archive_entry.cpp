// Parsing entry headers in place and stepping from entry to entry. Every length read from the
// archive is checked against the bytes that remain before it is used, so a damaged or hostile
// archive ends the walk instead of sending a read outside the image.
#include "package/archive_entry.h"

namespace qx {
namespace {

bool same_name(std::string_view line, std::string_view name) {
  if (line.size() <= name.size() || line[name.size()] != ':') return false;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = line[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c != name[i]) return false;
  }
  return true;
}

// The value of the first line named name (upper case), or an empty view.
std::string_view field(std::string_view header, std::string_view name) {
  size_t pos = 0;
  while (pos < header.size()) {
    size_t eol = header.find_first_of("\r\n", pos);
    if (eol == std::string_view::npos) eol = header.size();
    const std::string_view line = header.substr(pos, eol - pos);
    if (same_name(line, name)) {
      std::string_view value = line.substr(name.size() + 1);
      if (!value.empty() && value[0] == '\t') {
        value.remove_prefix(1);
      } else {
        while (!value.empty() && value[0] == ' ') value.remove_prefix(1);
      }
      return value;
    }
    pos = eol + 1;
  }
  return {};
}

uint64_t decimal(std::string_view value) {
  uint64_t n = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') break;
    if (n > (UINT64_MAX - 9) / 10) return UINT64_MAX;
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  return n;
}

}  // namespace

void parse_entry_header(std::string_view header, ArchiveEntry* entry) {
  entry->header = header;
  entry->name = field(header, "FNAME");
  entry->date = field(header, "DATE");
  const uint64_t arc = decimal(field(header, "ARC"));
  entry->arc = arc > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(arc);
  entry->size = decimal(field(header, "SIZE"));
}

bool EntryWalk::next(ArchiveEntry* entry) {
  if (pos_ >= end_ || static_cast<size_t>(end_ - pos_) < 4) return false;
  const uint32_t header_length = static_cast<uint32_t>(pos_[0]) | static_cast<uint32_t>(pos_[1]) << 8 |
                                 static_cast<uint32_t>(pos_[2]) << 16 | static_cast<uint32_t>(pos_[3]) << 24;
  const size_t left = static_cast<size_t>(end_ - pos_) - 4;
  if (header_length > left) return false;
  const uint8_t* header = pos_ + 4;
  *entry = ArchiveEntry{};
  parse_entry_header(std::string_view(reinterpret_cast<const char*>(header), header_length), entry);
  entry->data = header + header_length;
  const size_t room = left - header_length;
  entry->complete = entry->size <= room;
  cut_ = !entry->complete;
  pos_ = entry->complete ? entry->data + entry->size : end_;
  return true;
}

bool find_entry(const ArchiveView& view, std::string_view name, ArchiveEntry* entry) {
  for (EntryWalk walk(view); walk.next(entry);) {
    if (entry->name == name) return true;
  }
  return false;
}

}  // namespace qx
