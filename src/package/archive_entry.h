// The entries of a package archive: each a 4-byte header length, a header of "NAME: value"
// lines (FNAME, DATE, ARC, SIZE) and its stored data; walked in order, read in place.
#pragma once

#include <cstdint>
#include <string_view>

#include "package/archive_view.h"

namespace qx {

struct ArchiveEntry {
  std::string_view header;  // the header lines as stored (CR LF, "FNAME: …" …)
  std::string_view name;    // FNAME; empty when missing
  std::string_view date;    // DATE as written ("14 Nov 2023 18:43:58 +0900"); empty when missing
  uint32_t arc = 0;         // ARC: non-zero for a compressed block (but see dictionary entries)
  uint64_t size = 0;        // SIZE: the stored data's length
  const uint8_t* data = nullptr;
  bool complete = false;  // the stored data lies wholly inside the archive
};

// Reads the four fields from header bytes. A field is found on a line that begins with its name
// (letters in either case) and a colon; one TAB or any run of blanks before the value is
// skipped; ARC and SIZE read their leading decimal digits (none: 0; too many: the largest
// value, which no archive can hold).
void parse_entry_header(std::string_view header, ArchiveEntry* entry);

// Walks the entries in stored order: for (EntryWalk walk(view); walk.next(&entry);) …
// The walk ends at the first header that does not fit before the archive's end; an entry whose
// data does not fit is still yielded (incomplete), and it is the last one.
class EntryWalk {
 public:
  explicit EntryWalk(const ArchiveView& view) : pos_(view.first), end_(view.end) {}
  bool next(ArchiveEntry* entry);
  // True when the entries walked so far fill the archive exactly, every one of them complete:
  // after the last entry, the sign of an undamaged archive.
  bool at_clean_end() const { return pos_ == end_ && !cut_; }

 private:
  const uint8_t* pos_;
  const uint8_t* end_;
  bool cut_ = false;  // an entry's data ran past the end
};

// Finds the first entry whose FNAME equals name exactly.
bool find_entry(const ArchiveView& view, std::string_view name, ArchiveEntry* entry);

}  // namespace qx
