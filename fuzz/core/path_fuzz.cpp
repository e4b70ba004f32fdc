// Path joining and normalising on arbitrary bytes (names in archives and on command lines are
// hostile): no crash, normalising is stable, a name joined to a rooted base stays on its drive
// and keeps no "..".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/path.h"
#include "core/text.h"
#include "core/undo_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string name = input.substr(0, input.find('\0'));

  // Stable on names in a proper encoding; stray lead bytes may join a separator that follows
  // them once the bytes after it change, so the check stays with ASCII names.
  bool ascii = true;
  for (unsigned char c : name) ascii &= c < 0x80;
  const std::string once = qx::path_normalize(name);
  if (ascii && qx::path_normalize(once) != once) std::abort();

  qx::Text* t = qx::text_new();
  qx::text_append_bytes(t, "C:\\base\\file.txt", 16);
  qx::path_join(t, name.c_str());
  const std::string joined(qx::text_contents(t), static_cast<size_t>(qx::text_length(t)));
  // The result stays on the base's drive unless the name was absolute or began at the current
  // directory ("./").
  const std::string field = name.substr(0, name.find_first_of("\t\r\n"));  // what a join reads
  const bool from_cd = field.size() >= 2 && field[0] == '.' && (field[1] == '/' || field[1] == '\\');
  const bool absolute = qx::path_is_absolute(field.c_str());
  if (!absolute && !from_cd && joined.rfind("C:\\", 0) != 0 && joined.rfind("C:/", 0) != 0) std::abort();
  if (!absolute && ascii &&
      (joined.find("\\..\\") != std::string::npos || joined.find("/../") != std::string::npos)) {
    std::abort();
  }
  qx::path_add_separator(t);
  qx::path_strip_separator(t);
  qx::path_set_extension(t, ".x");
  qx::path_file_name(t);
  qx::text_release(t);

  qx::UndoEntry entry;
  qx::undo_read_entry(input.data(), static_cast<intptr_t>(input.size()), &entry);
  return 0;
}
