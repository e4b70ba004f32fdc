// The developer build's writer: files appended one by one as entries of an archive image that
// is kept in memory until the build has finished.
#pragma once

#include <string>

namespace qx {

// Shows a text file's contents for review while it is added (the setup window's viewer).
using ReviewHook = void (*)(const char* path, const std::string& contents, void* context);

struct ArchiveWriter {
  std::string image;  // the signature and the entries written so far
  bool compress = true;
  bool failed = false;
  bool check = false;  // hand text files to the review hook
  ReviewHook review = nullptr;
  void* review_context = nullptr;
};

// Starts an archive: a signature with the length 0, which no reader accepts.
void begin_archive(ArchiveWriter* writer);

// Adds the file at path (internal encoding) as one entry, printing "add %cs ", "(%d) " and
// " (%d)\n" to the status log; on failure it shows "fail: %s\n" and sets writer->failed.
bool add_file_to_archive(ArchiveWriter* writer, const std::string& path);

// Writes the final length into the signature; false when the archive is too long for it.
bool finish_archive(ArchiveWriter* writer);

}  // namespace qx
