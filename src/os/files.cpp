// The portable part of the file functions: wildcard matching and the whole-file operations,
// built on the primitives of each system.
#include "os/files.h"

#include <memory>

#include "os/temp.h"

namespace qx::os {
namespace {

char16_t fold(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// The folder part of a path with its separator ("" for a bare name), where temporary files for
// it are made, so that the final rename stays within one file system.
std::u16string folder_of(const char16_t* path) {
  const std::u16string p(path);
  const size_t sep = p.find_last_of(u"/\\");
  return sep == std::u16string::npos ? std::u16string(u".") : p.substr(0, sep + 1);
}

// Writes the data to a new temporary file beside `target`, with the given write time (0: now);
// returns its path, or empty (and no file left) on failure.
std::u16string write_temp_beside(const char16_t* target, const void* data, intptr_t n, uint64_t write_time) {
  std::u16string tmp = create_temp_file(folder_of(target), u"txo");
  if (tmp.empty()) return tmp;
  const FileHandle f = open_file(tmp.c_str(), FileMode::kCreate, FileShare::kExclusive);
  bool ok = f != kNoFile && write_file(f, data, n) && flush_file(f);
  close_file(f);
  if (ok && write_time) ok = set_file_write_time(tmp.c_str(), write_time);
  if (!ok) {
    delete_file(tmp.c_str());
    tmp.clear();
  }
  return tmp;
}

}  // namespace

bool wildcard_match(const char16_t* name, const char16_t* pattern) {
  if (!name || !pattern) return false;
  if (std::u16string_view(pattern) == u"*.*") pattern = u"*";
  // Greedy match with one backtrack point: the last '*' seen.
  const char16_t* star = nullptr;
  const char16_t* resume = nullptr;
  while (*name) {
    if (*pattern == u'*') {
      star = ++pattern;
      resume = name;
    } else if (*pattern == u'?' || (*pattern && fold(*pattern) == fold(*name))) {
      ++pattern;
      ++name;
    } else if (star) {
      pattern = star;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == u'*') ++pattern;
  return !*pattern;
}

bool path_exists(const char16_t* path) {
  return file_info(path, nullptr);
}

bool read_whole_file(const char16_t* path, std::string* out) {
  out->clear();
  const FileHandle f = open_file(path, FileMode::kRead, FileShare::kAll, true);
  if (f == kNoFile) return false;
  const int64_t size = file_size(f);
  bool ok = size >= 0 && static_cast<uint64_t>(size) < SIZE_MAX / 2;
  if (ok) {
    out->resize(static_cast<size_t>(size));
    intptr_t done = 0;
    while (ok && done < size) {
      const intptr_t r = read_file(f, out->data() + done, static_cast<intptr_t>(size - done));
      ok = r > 0;
      done += r > 0 ? r : 0;
    }
  }
  close_file(f);
  if (!ok) out->clear();
  return ok;
}

bool write_whole_file(const char16_t* path, const void* data, intptr_t n) {
  if (!path || !*path || n < 0) return false;
  const std::u16string tmp = write_temp_beside(path, data, n, 0);
  if (tmp.empty()) return false;
  if (replace_file(tmp.c_str(), path)) return true;
  delete_file(tmp.c_str());
  return false;
}

bool copy_file(const char16_t* from, const char16_t* to, bool overwrite) {
  if (!from || !to || !*to) return false;
  FileInfo info;
  if (!file_info(from, &info) || info.is_directory()) return false;
  if (!overwrite && path_exists(to)) return false;
  std::string data;
  if (!read_whole_file(from, &data)) return false;
  const std::u16string tmp =
      write_temp_beside(to, data.data(), static_cast<intptr_t>(data.size()), info.write_time);
  if (tmp.empty()) return false;
  if (overwrite ? replace_file(tmp.c_str(), to) : rename_file(tmp.c_str(), to)) return true;
  delete_file(tmp.c_str());
  return false;
}

}  // namespace qx::os
