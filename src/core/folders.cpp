// The program folder, the user configuration folder (decided once, from where the program
// lies) and the special folders by identifier.
#include "core/folders.h"

#include <mutex>

#include "core/path_internal.h"
#include "core/record.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/module.h"
#include "os/special_folders.h"

namespace qx {
using namespace path_impl;

namespace {

// Borrowed settings record, null until set_system_settings is called. While it is null,
// settings_folder is empty, so STD gives null and TEXT falls back to the documents folder.
Text* system_settings = nullptr;

// Shared by folders_init and both getters, always under lock. decided is set only once folder and
// per_user are filled, so a getter never returns a half-decided folder.
struct ConfigFolder {
  std::mutex lock;
  bool decided = false;
  bool per_user = false;
  std::string folder;  // with a trailing separator
};

// A function-local static, so the mutex and state exist at the first call whatever the order of
// static initialisation.
ConfigFolder& config() {
  static ConfigFolder c;
  return c;
}

const std::string& program_path() {
  // Asked of the system once; later calls reuse the converted path.
  static const std::string path = utf16_to_internal(os::module_path());
  return path;
}

// The program's folder with its trailing separator.
std::string program_dir() {
  return program_path().substr(0, file_name_offset(program_path()));
}

Text* new_text(const std::string& s) {
  Text* t = text_new();
  if (t) assign(t, s);
  return t;
}

Text* text_or_null(const std::u16string& s) {
  // The system functions report a missing folder as an empty string, which becomes null here
  // rather than an empty text.
  return s.empty() ? nullptr : new_text(utf16_to_internal(s));
}

std::string settings_folder() {
  intptr_t n = 0;
  // The string is built from the length n that record_get_string reports, not from a terminating
  // NUL.
  const char* p = system_settings ? record_get_string(system_settings, QXID("FOLDER"), &n) : nullptr;
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// Folds only ASCII a–z to upper case; every other code unit is compared exactly.
char16_t fold(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}
bool is_sep16(char16_t c) {
  return c == u'\\' || c == u'/';
}

void decide(ConfigFolder& c) {
  const std::u16string program = internal_to_utf16(program_dir().c_str());
  const std::u16string program_files = os::shell_folder(os::ShellFolder::kProgramFiles);
  const std::u16string app_data = os::shell_folder(os::ShellFolder::kAppData);
  // Per-user needs both folders to be known. If either query returns empty, or the program lies
  // elsewhere, the program folder is used.
  c.per_user = !program_files.empty() && !app_data.empty() && path_is_inside(program, program_files);
  c.folder = c.per_user ? utf16_to_internal(app_data) : program_dir();
  if (c.per_user) {
    const char sep = separator_for(c.folder);
    for (const char* level : {"QXSoftware", "QXW2com"}) {
      if (!ends_with_sep(c.folder)) c.folder += sep;
      c.folder += level;
      os::create_directory(internal_to_utf16(c.folder.c_str()).c_str());
    }
    // Gives the per-user folder the same trailing separator that program_dir already carries.
    c.folder += sep;
  }
  c.decided = true;
}

}  // namespace

Text* program_folder() {
  return new_text(program_path());
}

void set_system_settings(Text* record) {
  system_settings = record;
}

void folders_init() {
  ConfigFolder& c = config();
  std::lock_guard<std::mutex> g(c.lock);
  // Unlike the getters below, this decides again even when a folder was already decided, replacing
  // both values.
  decide(c);
}

std::string user_config_folder() {
  ConfigFolder& c = config();
  std::lock_guard<std::mutex> g(c.lock);
  // Lazy path: the first getter to run without folders_init decides here, under the same lock.
  if (!c.decided) decide(c);
  return c.folder;
}

bool user_config_is_per_user() {
  ConfigFolder& c = config();
  std::lock_guard<std::mutex> g(c.lock);
  if (!c.decided) decide(c);
  return c.per_user;
}

// Folder "C:\Program Files\" is trimmed to n = 16. Path "C:\Program Files (x86)\QX" matches those
// 16 units, but path[16] is ' ', not a separator, so the result is false. '/' and '\' count as
// equal.
bool path_is_inside(const std::u16string& path, const std::u16string& folder) {
  size_t n = folder.size();
  while (n > 0 && is_sep16(folder[n - 1])) --n;
  // An empty folder, or one made only of separators, contains nothing.
  if (n == 0 || path.size() < n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (fold(path[i]) != fold(folder[i]) && !(is_sep16(path[i]) && is_sep16(folder[i]))) return false;
  }
  return path.size() == n || is_sep16(path[n]);
}

Text* special_folder(Id id) {
  switch (id) {
    case QXID("CD"):
      return text_or_null(os::current_directory());
    case QXID("QX"):
      // A non-empty QX folder ends with its separator, because it is cut just before the program's
      // file name.
      return program_path().empty() ? nullptr : new_text(program_dir());
    case QXID("STD"): {
      const std::string folder = settings_folder();
      return folder.empty() ? nullptr : new_text(folder);
    }
    case QXID("TEXT"): {
      const std::string folder = settings_folder();
      // TEXT without a configured folder recurses once to the documents folder, and may still
      // return null.
      return folder.empty() ? special_folder(QXID("MYDOC")) : new_text(folder);
    }
    case QXID("USER"):
      return new_text(user_config_folder());
    case QXID("DESK"):
      return text_or_null(os::shell_folder(os::ShellFolder::kDesktop));
    case QXID("MYDOC"):
      return text_or_null(os::shell_folder(os::ShellFolder::kDocuments));
    case QXID("APDAT"):
      return text_or_null(os::shell_folder(os::ShellFolder::kAppData));
    case QXID("APDATC"):
      return text_or_null(os::shell_folder(os::ShellFolder::kCommonAppData));
    case QXID("PFILES"):
      return text_or_null(os::shell_folder(os::ShellFolder::kProgramFiles));
    case QXID("STARTP"):
      return text_or_null(os::shell_folder(os::ShellFolder::kPrograms));
    case QXID("STARTC"):
      return text_or_null(os::shell_folder(os::ShellFolder::kCommonPrograms));
    case QXID("LOGIN"):
      return text_or_null(os::login_name());
    default:
      return nullptr;
  }
}

}  // namespace qx
