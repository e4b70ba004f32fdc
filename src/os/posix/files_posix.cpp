// Files and folders on POSIX. Windows semantics are kept where the program relies on them: a
// file without the owner's write permission counts as read-only and is neither opened for
// writing, replaced nor deleted (even for root, whom the system would let through).
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "os/files.h"
#include "os/posix/native_path_posix.h"

namespace qx::os {
using posix::from_native;
using posix::to_native;

namespace {

// Multiplied by 10000000 this is the same span in 100-nanosecond ticks, the unit of every file
// time in this file.
constexpr uint64_t kEpochTo1601 = 11644473600ull;  // seconds from 1601 to 1970

// Counts 100-nanosecond ticks since 1601: 1 second and 250 ns past 1970 gives (1 + 11644473600) *
// 10000000 + 2, with the last 50 ns dropped by the integer division.
uint64_t to_file_time(const timespec& t) {
  return (static_cast<uint64_t>(t.tv_sec) + kEpochTo1601) * 10000000ull +
         static_cast<uint64_t>(t.tv_nsec) / 100;
}

// Only the owner's write bit decides, whatever the group, other or effective-user bits say; a
// directory is never read-only.
bool is_read_only(const struct stat& st) {
  return !S_ISDIR(st.st_mode) && !(st.st_mode & S_IWUSR);
}

// Hidden means the last path component starts with '.', though '.' and '..' are not hidden; for
// '/home/a/.cfg' the last slash is at 7, so the name starts at 8 and is hidden, and a path with no
// slash is all name.
uint32_t attributes_of(const struct stat& st, const std::string& path) {
  uint32_t a = 0;
  if (S_ISDIR(st.st_mode)) a |= kAttrDirectory;
  if (is_read_only(st)) a |= kAttrReadOnly;
  const size_t slash = path.find_last_of('/');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  // The name < path.size() test covers a path ending in '/', whose last component is empty and so
  // not hidden.
  if (name < path.size() && path[name] == '.' && path.compare(name, std::string::npos, ".") != 0 &&
      path.compare(name, std::string::npos, "..") != 0) {
    a |= kAttrHidden;
  }
  return a;
}

// Fills everything but the name; a directory reports size 0, and the write time comes from the
// modification time.
void fill_info(const struct stat& st, const std::string& path, FileInfo* info) {
  info->attributes = attributes_of(st, path);
  info->size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
  info->write_time = to_file_time(st.st_mtim);
}

// Any handle outside 0..INT_MAX maps to -1, which every function below treats as no file, without
// calling the system.
int fd_of(FileHandle file) {
  return file >= 0 && file <= INT_MAX ? static_cast<int>(file) : -1;
}

}  // namespace

// Refuses directories, and read-only files for any mode but kRead, before opening; it then takes
// an advisory flock chosen by the share mode. O_CLOEXEC keeps the descriptor out of child
// processes.
FileHandle open_file(const char16_t* path, FileMode mode, FileShare share, bool sequential) {
  const std::string p = to_native(path);
  if (p.empty()) return kNoFile;
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileMode::kRead:
      flags |= O_RDONLY;
      break;
    case FileMode::kReadWrite:
      flags |= O_RDWR;
      break;
    // kCreate opens without O_TRUNC; the file is cut further down, after the lock.
    case FileMode::kCreate:
      flags |= O_WRONLY | O_CREAT;
      break;
    case FileMode::kCreateNew:
      flags |= O_WRONLY | O_CREAT | O_EXCL;
      break;
    case FileMode::kOpenAlways:
      flags |= O_RDWR | O_CREAT;
      break;
  }
  struct stat st;
  // A missing file passes this check so that the creating modes can make it; only an existing path
  // is tested.
  if (stat(p.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return kNoFile;
    if (mode != FileMode::kRead && is_read_only(st)) return kNoFile;
  }
  int fd;
  // Retries open when a signal interrupts it; the process umask narrows 0666 for a new file.
  do {
    fd = open(p.c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return kNoFile;
  // kAll takes no lock, kExclusive takes LOCK_EX and any other share LOCK_SH; LOCK_NB makes a lock
  // held elsewhere fail at once instead of waiting. flock is advisory, so it only holds back
  // openers that lock too.
  if (share != FileShare::kAll &&
      flock(fd, (share == FileShare::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
    close(fd);
    return kNoFile;
  }
  // Truncate only once the lock is held, so that a refused open changes nothing.
  if (mode == FileMode::kCreate && ftruncate(fd, 0) != 0) {
    close(fd);
    return kNoFile;
  }
  // Only a hint: its result is ignored.
  if (sequential) posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
  return fd;
}

void close_file(FileHandle file) {
  if (fd_of(file) >= 0) close(fd_of(file));
}

// Returns the bytes read, 0 at end of file, or -1 on failure or a negative count; a short read is
// returned as it is.
intptr_t read_file(FileHandle file, void* buf, intptr_t n) {
  if (fd_of(file) < 0 || n < 0) return -1;
  ssize_t r;
  do {
    r = read(fd_of(file), buf, static_cast<size_t>(n));
  } while (r < 0 && errno == EINTR);
  return r;
}

// Loops because write may take fewer bytes than asked. An interrupted write is retried; an error
// or a zero-byte write fails the call, and bytes already written stay in the file.
bool write_file(FileHandle file, const void* data, intptr_t n) {
  if (fd_of(file) < 0 || n < 0) return false;
  const auto* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t w = write(fd_of(file), p, static_cast<size_t>(n));
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= w;
  }
  return true;
}

int64_t file_size(FileHandle file) {
  struct stat st;
  return fd_of(file) >= 0 && fstat(fd_of(file), &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
}

// True only when lseek lands exactly on pos; lseek allows positions past the end.
bool seek_file(FileHandle file, int64_t pos) {
  return fd_of(file) >= 0 && pos >= 0 && lseek(fd_of(file), static_cast<off_t>(pos), SEEK_SET) == pos;
}

// Cuts the file at the current position read with SEEK_CUR, so seek to the wanted length first.
bool truncate_file(FileHandle file) {
  if (fd_of(file) < 0) return false;
  const off_t at = lseek(fd_of(file), 0, SEEK_CUR);
  return at >= 0 && ftruncate(fd_of(file), at) == 0;
}

bool flush_file(FileHandle file) {
  return fd_of(file) >= 0 && fsync(fd_of(file)) == 0;
}

// stat follows symbolic links, so a link reports its target; info may be null to test existence
// only.
bool file_info(const char16_t* path, FileInfo* info) {
  const std::string p = to_native(path);
  struct stat st;
  if (p.empty() || stat(p.c_str(), &st) != 0) return false;
  if (info) fill_info(st, p, info);
  return true;
}

// Only kAttrReadOnly has effect: setting it clears all three write bits, clearing it restores only
// the owner's. For mode 0664 that gives 0444, then 0644. A directory is left untouched yet
// reported as success.
bool set_file_attributes(const char16_t* path, uint32_t attributes) {
  const std::string p = to_native(path);
  struct stat st;
  if (p.empty() || stat(p.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) return true;
  // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits.
  mode_t m = st.st_mode & 07777;
  m = (attributes & kAttrReadOnly) ? (m & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (m | S_IWUSR);
  return chmod(p.c_str(), m) == 0;
}

// Times before 1970 are refused. UTIME_OMIT leaves the access time as it is; ticks split into
// seconds and nanoseconds, so 15 ticks past a second give tv_nsec 1500.
bool set_file_write_time(const char16_t* path, uint64_t write_time) {
  const std::string p = to_native(path);
  if (p.empty() || write_time < kEpochTo1601 * 10000000ull) return false;
  const uint64_t since_epoch = write_time - kEpochTo1601 * 10000000ull;
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(since_epoch / 10000000ull);
  times[1].tv_nsec = static_cast<long>(since_epoch % 10000000ull) * 100;
  return utimensat(AT_FDCWD, p.c_str(), times, 0) == 0;
}

bool rename_file(const char16_t* from, const char16_t* to) {
  const std::string f = to_native(from), t = to_native(to);
  struct stat st;
  // lstat finds anything at the target, a dangling symbolic link included, which rename would
  // otherwise replace.
  if (f.empty() || t.empty() || lstat(t.c_str(), &st) == 0) return false;
  return rename(f.c_str(), t.c_str()) == 0;
}

// Moves from over to, refusing directories and a read-only target, and first gives the source the
// target's permission bits so that the replaced file keeps them; when to is missing it is a plain
// rename.
bool replace_file(const char16_t* from, const char16_t* to) {
  const std::string f = to_native(from), t = to_native(to);
  struct stat src, dst;
  if (f.empty() || t.empty() || stat(f.c_str(), &src) != 0 || S_ISDIR(src.st_mode)) return false;
  if (stat(t.c_str(), &dst) == 0) {
    if (S_ISDIR(dst.st_mode) || is_read_only(dst)) return false;
    if (chmod(f.c_str(), dst.st_mode & 07777) != 0) return false;
  }
  return rename(f.c_str(), t.c_str()) == 0;
}

bool delete_file(const char16_t* path) {
  const std::string p = to_native(path);
  struct stat st;
  // lstat, so a symbolic link is removed itself and never its target; the read-only rule is
  // applied only to regular files.
  if (p.empty() || lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  if (S_ISREG(st.st_mode) && is_read_only(st)) return false;
  return unlink(p.c_str()) == 0;
}

bool create_directory(const char16_t* path) {
  const std::string p = to_native(path);
  // A new directory gets 0777 less the umask.
  return !p.empty() && mkdir(p.c_str(), 0777) == 0;
}

bool remove_directory(const char16_t* path) {
  const std::string p = to_native(path);
  // rmdir removes only an empty directory.
  return !p.empty() && rmdir(p.c_str()) == 0;
}

std::u16string current_directory() {
  char buf[PATH_MAX];
  // Empty when getcwd fails, for example when the path is longer than PATH_MAX.
  return getcwd(buf, sizeof buf) ? from_native(buf) : std::u16string();
}

// Splits pattern at its last '/' or '\' into folder and mask. Entries are kept in readdir order
// when their name matches by wildcard_match and can be stat'ed. For logs\*.txt the folder is logs
// and the mask *.txt; with no separator the folder is '.', and /x lists '/'.
bool list_files(const char16_t* pattern, std::vector<FileInfo>* out) {
  out->clear();
  if (!pattern || !*pattern) return false;
  std::u16string folder(pattern);
  const size_t sep = folder.find_last_of(u"/\\");
  const std::u16string mask = sep == std::u16string::npos ? folder : folder.substr(sep + 1);
  folder = sep == std::u16string::npos ? u"." : sep == 0 ? u"/" : folder.substr(0, sep);
  std::string dir = to_native(folder.c_str());
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  // opendir fails on an empty path, so dir has a last character here; the slash is added once, and
  // '/' itself gets none.
  if (dir.back() != '/') dir += '/';
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    FileInfo info;
    info.name = from_native(name.c_str());
    struct stat st;
    // An entry that cannot be stat'ed, for instance one removed since readdir, is skipped rather
    // than failing the listing.
    if (!wildcard_match(info.name.c_str(), mask.c_str()) || stat((dir + name).c_str(), &st) != 0) continue;
    fill_info(st, dir + name, &info);
    out->push_back(std::move(info));
  }
  closedir(d);
  return true;
}

}  // namespace qx::os
