// Temporary names and copies. A copy is written to a name made unique by the system, with the
// source's extension put in place of ".tmp"; since that name was not reserved, it is created
// only when it does not exist yet, so an older file of the same name is never overwritten.
#include "core/temp_files.h"

#include <cstring>

#include "core/format.h"
#include "core/path.h"
#include "core/path_internal.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/temp.h"

namespace qx {
using namespace path_impl;

namespace {

constexpr int kCopyAttempts = 8;

}  // namespace

Text* temp_file_name(const char* extension) {
  const std::u16string folder = os::temp_folder();
  const std::u16string file = folder.empty() ? folder : os::create_temp_file(folder, u"txo");
  if (file.empty()) return nullptr;
  Text* t = text_new();
  if (!t) {
    os::delete_file(file.c_str());
    return nullptr;
  }
  std::string name = utf16_to_internal(file);
  if (extension && std::strcmp(extension, ".tmp") != 0) name += extension;
  assign(t, name);
  return t;
}

Text* write_temp_copy(TextArg name, const void* bytes, intptr_t count) {
  if (!name.p || (!bytes && count > 0) || count < 0) return nullptr;
  Text* source = text_new();
  assign(source, field(name));
  const std::string extension = path_extension(source);
  text_release(source);
  for (int attempt = 0; attempt < kCopyAttempts; ++attempt) {
    Text* t = temp_file_name(nullptr);
    if (!t) return nullptr;
    std::u16string path = internal_to_utf16(whole(t).c_str());
    os::delete_file(path.c_str());
    path_set_extension(t, extension.c_str());
    path = internal_to_utf16(whole(t).c_str());
    const os::FileHandle f = os::open_file(path.c_str(), os::FileMode::kCreateNew, os::FileShare::kAll, true);
    if (f == os::kNoFile) {
      text_release(t);
      continue;
    }
    const bool ok = os::write_file(f, bytes, count);
    os::close_file(f);
    if (!ok) {
      os::delete_file(path.c_str());
      text_release(t);
      return nullptr;
    }
    Text* list = temp_copies();
    text_to_end(list);
    text_rewind(t);
    text_print(list, "%cs\t%cs\n", name, t);
    return t;
  }
  return nullptr;
}

Text* temp_copies() {
  static Text* const list = text_new();
  return list;
}

void delete_temp_copies() {
  Text* list = temp_copies();
  for (text_rewind(list); !text_at_end(list); text_next_line(list)) {
    intptr_t n = 0;
    const char* line = text_line(list, &n);
    const char* tab = static_cast<const char*>(std::memchr(line, '\t', static_cast<size_t>(n)));
    if (tab) os::delete_file(internal_to_utf16(tab + 1, line + n - tab - 1).c_str());
  }
  text_clear(list);
}

}  // namespace qx
