// Files and folders: open, read, write, rename, replace, delete, attributes, times, existence
// and enumeration with wildcards. Paths are UTF-16 as the core resolves them; either separator
// may be used. Every failure is a return value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx::os {

// An open file; kNoFile when a file could not be opened.
using FileHandle = intptr_t;
inline constexpr FileHandle kNoFile = -1;

enum class FileMode {
  kRead,        // reading an existing file
  kReadWrite,   // reading and writing an existing file
  kCreate,      // writing a new or emptied file (created when missing, truncated otherwise)
  kCreateNew,   // writing a file that must not exist yet
  kOpenAlways,  // reading and writing, created when missing
};

// What other opens of the same file may do while this one is open. On Windows these are the
// share modes; on POSIX they are advisory locks that only this program's opens respect.
enum class FileShare { kAll, kDenyWrite, kExclusive };

// Attribute bits, with the values of the Windows file attributes. On POSIX, read-only means
// the owner may not write, and hidden means the name begins with a dot (read only).
enum FileAttribute : uint32_t {
  kAttrReadOnly = 0x01,
  kAttrHidden = 0x02,
  kAttrSystem = 0x04,
  kAttrDirectory = 0x10,
  kAttrArchive = 0x20,
  kAttrNormal = 0x80,  // no other attribute (only for setting)
};

// File times are 100-ns intervals since 1601-01-01 UTC.
struct FileInfo {
  std::u16string name;  // the last component (enumeration only)
  uint32_t attributes = 0;
  uint64_t size = 0;
  uint64_t write_time = 0;
  bool is_directory() const { return attributes & kAttrDirectory; }
};

// Opening and handles. A file that is read-only cannot be opened for writing, on both systems.
FileHandle open_file(const char16_t* path, FileMode mode, FileShare share = FileShare::kAll,
                     bool sequential = false);
void close_file(FileHandle file);
// Bytes read (0 at the end), or -1 on failure.
intptr_t read_file(FileHandle file, void* buf, intptr_t n);
// True when all n bytes were written.
bool write_file(FileHandle file, const void* data, intptr_t n);
// The size in bytes, or -1.
int64_t file_size(FileHandle file);
bool seek_file(FileHandle file, int64_t pos);
// Cuts the file at the current position.
bool truncate_file(FileHandle file);
// Pushes written data to the disk.
bool flush_file(FileHandle file);

// Whole files. Writing goes to a temporary file in the same folder that then replaces the
// target, so a failed write never leaves the target half-written.
bool read_whole_file(const char16_t* path, std::string* out);
bool write_whole_file(const char16_t* path, const void* data, intptr_t n);

// Information about a file or folder without opening it; false when it does not exist.
bool file_info(const char16_t* path, FileInfo* info);
bool path_exists(const char16_t* path);
bool set_file_attributes(const char16_t* path, uint32_t attributes);
bool set_file_write_time(const char16_t* path, uint64_t write_time);

// Renames or moves a file or folder; fails when the target exists.
bool rename_file(const char16_t* from, const char16_t* to);
// Moves `from` over `to` in one step, keeping the attributes of `to` (Windows: ReplaceFileW,
// else MoveFileExW); `to` may be missing. Fails, changing nothing, when `to` is read-only.
bool replace_file(const char16_t* from, const char16_t* to);
// Copies content and write time through a temporary file beside `to`; with overwrite false it
// fails when `to` exists.
bool copy_file(const char16_t* from, const char16_t* to, bool overwrite);
// Deletes a file; a read-only file is not deleted.
bool delete_file(const char16_t* path);

// Creates one folder level; false when it exists or cannot be made.
bool create_directory(const char16_t* path);
// Removes an empty folder.
bool remove_directory(const char16_t* path);
// The current directory, without a trailing separator (except for a root); empty on failure.
std::u16string current_directory();

// Files and folders whose names match the last component of pattern ('*' any run, '?' one
// character, without regard to ASCII case; "*.*" matches every name), without "." and "..".
// False when the folder cannot be read; a pattern that matches nothing gives true and no entries.
bool list_files(const char16_t* pattern, std::vector<FileInfo>* out);
// Whether a name matches a pattern as list_files matches it.
bool wildcard_match(const char16_t* name, const char16_t* pattern);

}  // namespace qx::os
