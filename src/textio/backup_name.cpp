// Names of backups: ".bak" beside the file, the file's own name in the backup folder, or a name
// dated with the file's last-write time, numbered "~1" to "~999" when that is taken.
#include "core/format.h"
#include "core/path.h"
#include "os/files.h"
#include "os/time_zone.h"
#include "textio/backup.h"

namespace qx {
namespace {

constexpr uint64_t kTicksPerSecond = 10000000;
constexpr int64_t kDaysFrom1601To1970 = 134774;
constexpr int kMaxNumber = 999;

// The year, month and day of a day count since 1970-01-01 (proleptic Gregorian calendar).
void civil_from_days(int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

std::string folder_of(const std::string& path) {
  return path.substr(0, static_cast<size_t>(path_file_name(path.c_str()) - path.c_str()));
}

bool exists(const std::string& path) {
  return os::path_exists(resolve_path(path.c_str()).c_str());
}

// Whether two paths name the same file: ASCII case and the kind of separator do not matter.
bool same_path(const std::string& a, const std::string& b) {
  auto fold = [](char16_t c) -> char16_t {
    if (c == u'/') return u'\\';
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
  };
  const std::u16string x = resolve_path(a.c_str()), y = resolve_path(b.c_str());
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i) {
    if (fold(x[i]) != fold(y[i])) return false;
  }
  return true;
}

// The backup folder with a trailing separator: the setting's folder when it is (or can be made)
// a folder, else "bak" in the file's folder, made when missing. Empty when none can be had.
std::string backup_folder(const std::string& file, const std::string& setting) {
  auto usable = [](const std::string& folder) {
    os::FileInfo info;
    const std::u16string native = resolve_path(folder.c_str());
    if (os::file_info(native.c_str(), &info)) return info.is_directory();
    return create_folder(folder.c_str());
  };
  auto with_separator = [](std::string folder) {
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/') folder += '\\';
    return folder;
  };
  if (!setting.empty()) {
    Text* joined = text_copy(file.c_str());
    path_join(joined, setting.c_str());
    const std::string folder(text_contents(joined), static_cast<size_t>(text_length(joined)));
    text_release(joined);
    if (usable(folder)) return with_separator(folder);
  }
  const std::string bak = folder_of(file) + "bak";
  return usable(bak) ? with_separator(bak) : std::string();
}

}  // namespace

NameParts split_extension(const std::string& path) {
  // No trail byte of code page 932 is a dot, so a byte search is safe.
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < folder_of(path).size()) return {path, ""};
  return {path.substr(0, dot), path.substr(dot)};
}

os::SystemTime local_time_of(uint64_t file_time) {
  const int64_t seconds =
      static_cast<int64_t>(file_time / kTicksPerSecond) - int64_t{60} * os::time_zone_bias_minutes();
  const int64_t days = seconds / 86400 - kDaysFrom1601To1970;
  const int64_t in_day = seconds % 86400;
  os::SystemTime t{};
  civil_from_days(days, &t.year, &t.month, &t.day);
  t.hour = static_cast<int>(in_day / 3600);
  t.minute = static_cast<int>(in_day / 60 % 60);
  t.second = static_cast<int>(in_day % 60);
  return t;
}

std::string dated_name(const std::string& file, const os::SystemTime& t) {
  const NameParts parts = split_extension(file);
  char stamp[40];
  format_to_buffer(stamp, "_%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return parts.stem + stamp + parts.extension;
}

std::string backup_path(const std::string& file, const BackupSetting& setting, uint64_t write_time) {
  const int value = setting.value & 0xF;
  if (value == 0 || file.empty()) return {};
  const std::string name = file.substr(folder_of(file).size());
  std::string path;
  if (value == 2) {
    path = split_extension(file).stem + ".bak";
  } else if (!(value & 1)) {
    // 10, and the even values that name no scheme: ".bak" appended, never the file itself.
    path = file + ".bak";
  } else {
    const std::string folder = backup_folder(file, setting.folder);
    if (folder.empty()) return {};
    if (value != 5) {
      path = folder + name;
    } else {
      prune_dated_backups(folder, name, kDatedBackupsKept);
      path = folder + dated_name(name, local_time_of(write_time));
      const NameParts parts = split_extension(path);
      for (int n = 1; exists(path); ++n) {
        if (n > kMaxNumber) return {};
        char suffix[8];
        format_to_buffer(suffix, "~%d", n);
        path = parts.stem + suffix + parts.extension;
      }
    }
  }
  // A backup folder that is the file's own folder would make the backup the file itself.
  if (same_path(path, file)) return {};
  return path;
}

}  // namespace qx
