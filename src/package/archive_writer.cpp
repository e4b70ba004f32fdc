// Adding one file: read it whole, compress it unless it is a dictionary or empty, and append
// the 4-byte header length, the header (FNAME, DATE, ARC, SIZE) and the stored data.
#include "package/archive_writer.h"

#include <vector>

#include "core/ask.h"
#include "core/format.h"
#include "core/path.h"
#include "core/status.h"
#include "os/files.h"
#include "package/archive_view.h"
#include "package/build_lists.h"
#include "package/codec.h"
#include "package/non_text_extensions.h"

namespace qx {
namespace {

// Low byte first: 300 (0x12C) is appended as 2C 01 00 00, the order in which EntryWalk reads a
// header length back.
void append_u32(std::string* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<char>(v >> (8 * i)));
}

// Only the file-name part is searched, so a dot in a folder name is ignored; the result keeps the
// dot and its case, e.g. ".TXT".
std::string extension_of(const std::string& path) {
  const std::string_view name = path_file_name(path.c_str());
  const size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot));
}

// The header lines of an entry, each ending in CR LF after a leading CR LF.
std::string entry_header(const std::string& name, const uint64_t* date, bool arc, size_t size) {
  // When the formatter gives no text, the header comes back empty, which append_entry treats as a
  // failure.
  Text* header = text_format("\nFNAME: %s\n", name.c_str());
  if (!header) return {};
  text_to_end(header);
  if (date) text_print(header, "DATE: %t\n", date);
  // ARC follows arc, not stored_raw: a dictionary read while compressing is headed "ARC: 1" though
  // its data are stored as read.
  if (arc) text_print(header, "ARC: 1\n");
  text_print(header, "SIZE: %u\n", static_cast<uint32_t>(size));
  std::string out(text_contents(header), static_cast<size_t>(text_length(header)));
  text_release(header);
  return out;
}

// Reads, encodes and appends one file; false when it cannot be read or compressed.
bool append_entry(ArchiveWriter* writer, const std::string& path) {
  const std::string_view listed_name = path_file_name(path.c_str());
  bool dictionary = false;
  // The folder part of the listed path is kept and only the file name is swapped, e.g.
  // "c:\x\dic1a.ime" is read from "c:\x\dic1.ime".
  const std::string contents_path = path.substr(0, path.size() - listed_name.size()) +
                                    std::string(contents_file_name(listed_name, &dictionary));
  const std::u16string wide = resolve_path(contents_path.c_str());

  std::string contents;
  if (!os::read_whole_file(wide.c_str(), &contents)) return false;
  // Empty files, and every file when compress is off, are stored as read.
  const bool arc = writer->compress && !contents.empty();
  std::vector<uint8_t> block;
  if (arc && !dictionary &&
      !compress(reinterpret_cast<const uint8_t*>(contents.data()), contents.size(), &block))
    return false;
  status_print("(%d) ", static_cast<int>(contents.size()));

  const std::string extension = extension_of(path);
  // Review skips dictionaries, ".png" files and the extensions that is_non_text_extension names.
  if (writer->check && writer->review && !dictionary && extension != ".png" &&
      !is_non_text_extension(extension))
    writer->review(path.c_str(), contents, writer->review_context);

  os::FileInfo info;
  // The date comes from the file actually read; when it cannot be had, the DATE line is left out.
  const bool dated = os::file_info(wide.c_str(), &info);
  const bool stored_raw = !arc || dictionary;
  const size_t size = stored_raw ? contents.size() : block.size();
  // SIZE and the header length are both written as 32 bits.
  if (size > UINT32_MAX) return false;
  // FNAME comes from the listed path, so "dic1a.ime" keeps that name though its bytes come from
  // "dic1.ime".
  const std::string header = entry_header(std::string(stored_entry_name(path.c_str())),
                                          dated ? &info.write_time : nullptr, arc, size);
  if (header.empty()) return false;
  // Every earlier return leaves image untouched, so a file that fails adds no partial entry.
  append_u32(&writer->image, static_cast<uint32_t>(header.size()));
  writer->image += header;
  if (stored_raw) {
    writer->image += contents;
  } else {
    writer->image.append(reinterpret_cast<const char*>(block.data()), block.size());
  }
  return true;
}

}  // namespace

void begin_archive(ArchiveWriter* writer) {
  uint8_t signature[kSignatureLength];
  // A zero length makes make_archive_view reject the image until finish_archive writes the real
  // one.
  write_signature(signature, 0);
  writer->image.assign(reinterpret_cast<const char*>(signature), kSignatureLength);
  writer->failed = false;
}

bool add_file_to_archive(ArchiveWriter* writer, const std::string& path) {
  status_print("add %cs ", path.c_str());
  const bool ok = append_entry(writer, path);
  status_print(" (%d)\n", ok ? 1 : 0);
  // This only records and reports the failure; the image stays as it was before the call.
  if (!ok) {
    writer->failed = true;
    Text* message = text_format("fail: %s\n", path.c_str());
    if (message) {
      ask_user(0, text_contents(message));
      text_release(message);
    }
  }
  return ok;
}

bool finish_archive(ArchiveWriter* writer) {
  // The length counts the signature too and must fit its eight hexadecimal digits.
  if (writer->image.size() > UINT32_MAX) return false;
  uint8_t signature[kSignatureLength];
  write_signature(signature, static_cast<uint32_t>(writer->image.size()));
  // Overwrites the placeholder at the front, so begin_archive must have run first.
  writer->image.replace(0, kSignatureLength, reinterpret_cast<const char*>(signature), kSignatureLength);
  return true;
}

}  // namespace qx
