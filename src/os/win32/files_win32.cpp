// Files and folders on Windows: CreateFileW with share modes, ReplaceFileW for replacing in
// one step, FindFirstFileW for enumeration.
#include <windows.h>

#include "os/files.h"
#include "os/win32/wide_win32.h"

namespace qx::os {
using win32::from_wide;
using win32::wide;

namespace {

HANDLE handle_of(FileHandle file) {
  return reinterpret_cast<HANDLE>(file);
}

// Joins the two 32-bit halves into one count of 100-ns intervals: high 1 and low 5 give
// 0x100000005.
uint64_t to_file_time(const FILETIME& t) {
  return static_cast<uint64_t>(t.dwHighDateTime) << 32 | t.dwLowDateTime;
}

// Null and empty paths are refused here, so every path-taking function below fails before reaching
// the system.
bool valid(const char16_t* path) {
  return path && *path;
}

// INVALID_FILE_ATTRIBUTES also stands for "no such file" to open_file and replace_file.
DWORD attributes_of(const char16_t* path) {
  return valid(path) ? GetFileAttributesW(wide(path)) : INVALID_FILE_ATTRIBUTES;
}

}  // namespace

FileHandle open_file(const char16_t* path, FileMode mode, FileShare share, bool sequential) {
  if (!valid(path)) return kNoFile;
  // The defaults are read-write access on an existing file, and each mode overrides only what
  // differs. kOpenAlways keeps read-write access but creates the file when it is missing.
  DWORD access = GENERIC_READ | GENERIC_WRITE, disposition = OPEN_EXISTING;
  switch (mode) {
    case FileMode::kRead:
      access = GENERIC_READ;
      break;
    case FileMode::kReadWrite:
      break;
    case FileMode::kCreate:
      access = GENERIC_WRITE, disposition = CREATE_ALWAYS;
      break;
    case FileMode::kCreateNew:
      access = GENERIC_WRITE, disposition = CREATE_NEW;
      break;
    case FileMode::kOpenAlways:
      disposition = OPEN_ALWAYS;
      break;
  }
  // kAll lets others read, write and delete the file while it is open. kDenyWrite lets them only
  // read. Any other value shares nothing.
  const DWORD share_mode = share == FileShare::kAll ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                           : share == FileShare::kDenyWrite ? FILE_SHARE_READ
                                                            : 0;
  // Windows refuses these itself, but Wine running as root on a Unix file system would not.
  const DWORD existing = attributes_of(path);
  // Any access beyond reading on an existing read-only file fails with ERROR_ACCESS_DENIED.
  // kCreate is included, which would otherwise truncate the file.
  if (existing != INVALID_FILE_ATTRIBUTES && access != GENERIC_READ && (existing & FILE_ATTRIBUTE_READONLY)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return kNoFile;
  }
  // Sequential scan is only a cache hint for reading front to back; it does not change what reads
  // return.
  const DWORD flags = FILE_ATTRIBUTE_NORMAL | (sequential ? FILE_FLAG_SEQUENTIAL_SCAN : 0);
  HANDLE h = CreateFileW(wide(path), access, share_mode, nullptr, disposition, flags, nullptr);
  return h == INVALID_HANDLE_VALUE ? kNoFile : reinterpret_cast<FileHandle>(h);
}

void close_file(FileHandle file) {
  if (file != kNoFile) CloseHandle(handle_of(file));
}

// Returns the bytes read, 0 at end of file, or -1 on failure or negative n. A short read is
// returned as it is, not repeated.
intptr_t read_file(FileHandle file, void* buf, intptr_t n) {
  if (file == kNoFile || n < 0) return -1;
  DWORD got = 0;
  if (!ReadFile(handle_of(file), buf, static_cast<DWORD>(n), &got, nullptr)) return -1;
  return static_cast<intptr_t>(got);
}

bool write_file(FileHandle file, const void* data, intptr_t n) {
  if (file == kNoFile || n < 0) return false;
  const auto* p = static_cast<const char*>(data);
  // Loops until all n bytes are written. A call that reports 0 bytes fails instead of looping
  // again.
  while (n > 0) {
    DWORD done = 0;
    if (!WriteFile(handle_of(file), p, static_cast<DWORD>(n), &done, nullptr) || done == 0) return false;
    p += done;
    n -= static_cast<intptr_t>(done);
  }
  return true;
}

// Returns -1 for no handle or when the system cannot give the size.
int64_t file_size(FileHandle file) {
  LARGE_INTEGER size;
  return file != kNoFile && GetFileSizeEx(handle_of(file), &size) ? size.QuadPart : -1;
}

// Positions count from the start of the file; a negative one fails before the system is asked.
bool seek_file(FileHandle file, int64_t pos) {
  LARGE_INTEGER at;
  at.QuadPart = pos;
  return file != kNoFile && pos >= 0 && SetFilePointerEx(handle_of(file), at, nullptr, FILE_BEGIN);
}

// Cuts the file at the current position, so seek_file first to choose the new length.
bool truncate_file(FileHandle file) {
  return file != kNoFile && SetEndOfFile(handle_of(file));
}

bool flush_file(FileHandle file) {
  return file != kNoFile && FlushFileBuffers(handle_of(file));
}

// info may be null, which makes this a plain check that the path exists.
bool file_info(const char16_t* path, FileInfo* info) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!valid(path) || !GetFileAttributesExW(wide(path), GetFileExInfoStandard, &data)) return false;
  if (info) {
    info->attributes = data.dwFileAttributes;
    // Directories report size 0.
    info->size = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                     ? 0
                     : static_cast<uint64_t>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
    info->write_time = to_file_time(data.ftLastWriteTime);
  }
  return true;
}

bool set_file_attributes(const char16_t* path, uint32_t attributes) {
  // 0 becomes FILE_ATTRIBUTE_NORMAL, so passing 0 clears every attribute that can be cleared.
  return valid(path) && SetFileAttributesW(wide(path), attributes ? attributes : FILE_ATTRIBUTE_NORMAL);
}

bool set_file_write_time(const char16_t* path, uint64_t write_time) {
  if (!valid(path)) return false;
  // Backup semantics let the handle open a directory as well as a file. Only attribute-writing
  // access is requested, and full sharing allows it while others hold the file open.
  HANDLE h =
      CreateFileW(wide(path), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  FILETIME t;
  t.dwLowDateTime = static_cast<DWORD>(write_time);
  t.dwHighDateTime = static_cast<DWORD>(write_time >> 32);
  // Null creation and access times leave those two times unchanged.
  const bool ok = SetFileTime(h, nullptr, nullptr, &t);
  CloseHandle(h);
  return ok;
}

// The move may cross volumes by copying and deleting. Without MOVEFILE_REPLACE_EXISTING, an
// existing target makes it fail.
bool rename_file(const char16_t* from, const char16_t* to) {
  return valid(from) && valid(to) && MoveFileExW(wide(from), wide(to), MOVEFILE_COPY_ALLOWED);
}

bool replace_file(const char16_t* from, const char16_t* to) {
  if (!valid(from) || !valid(to)) return false;
  const DWORD target = attributes_of(to);
  // With no target, a plain move is enough.
  if (target == INVALID_FILE_ATTRIBUTES) return MoveFileExW(wide(from), wide(to), MOVEFILE_COPY_ALLOWED);
  // Read-only targets and directories are refused rather than overwritten.
  if (target & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) return false;
  // ReplaceFileW keeps the target's attributes, security and creation time. Where the system
  // did not keep the attributes (Wine's ReplaceFileW, or the plain move), they are put back.
  if (ReplaceFileW(wide(to), wide(from), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) ||
      MoveFileExW(wide(from), wide(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    // Example: a target that was hidden and archive, replaced by a file that lost those, is set
    // back to hidden and archive. A target with none of these four attributes leaves the result
    // set to normal.
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                            FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD kept = target & kKept;
    if ((attributes_of(to) & kKept) != kept)
      SetFileAttributesW(wide(to), kept ? kept : FILE_ATTRIBUTE_NORMAL);
    return true;
  }
  return false;
}

bool delete_file(const char16_t* path) {
  return valid(path) && DeleteFileW(wide(path));
}

// Creates only the last folder of the path; a missing parent makes it fail.
bool create_directory(const char16_t* path) {
  return valid(path) && CreateDirectoryW(wide(path), nullptr);
}

bool remove_directory(const char16_t* path) {
  return valid(path) && RemoveDirectoryW(wide(path));
}

// The first call gives the size needed, NUL included. The second returns the length without the
// NUL, so got >= n means the folder changed to a longer one between the calls, and the result is
// empty.
std::u16string current_directory() {
  const DWORD n = GetCurrentDirectoryW(0, nullptr);
  if (n == 0) return {};
  std::wstring buf(n, L'\0');
  const DWORD got = GetCurrentDirectoryW(n, buf.data());
  if (got == 0 || got >= n) return {};
  return from_wide(buf.c_str());
}

// out is cleared first, so it is empty on failure. A pattern that matches nothing is success with
// an empty list.
bool list_files(const char16_t* pattern, std::vector<FileInfo>* out) {
  out->clear();
  if (!valid(pattern)) return false;
  std::u16string p(pattern);
  // The mask is the part after the last '/' or '\', used to check each name the system returns
  // once more.
  const size_t sep = p.find_last_of(u"/\\");
  const std::u16string mask = sep == std::u16string::npos ? p : p.substr(sep + 1);
  WIN32_FIND_DATAW fd;
  HANDLE h = FindFirstFileW(wide(pattern), &fd);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    // Only "nothing found" counts as success; other errors, such as a missing folder, return
    // false.
    return e == ERROR_FILE_NOT_FOUND || e == ERROR_NO_MORE_FILES;
  }
  do {
    FileInfo info;
    info.name = from_wide(fd.cFileName);
    // The system also matches short (8.3) names; the filter keeps the rule of list_files.
    if (info.name == u"." || info.name == u".." || !wildcard_match(info.name.c_str(), mask.c_str())) continue;
    info.attributes = fd.dwFileAttributes;
    // Directories get size 0, as in file_info.
    info.size = info.is_directory() ? 0 : static_cast<uint64_t>(fd.nFileSizeHigh) << 32 | fd.nFileSizeLow;
    info.write_time = to_file_time(fd.ftLastWriteTime);
    out->push_back(std::move(info));
  } while (FindNextFileW(h, &fd));
  FindClose(h);
  return true;
}

}  // namespace qx::os
