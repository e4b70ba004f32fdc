// Per-user settings files of every profile. The profile component of the current user's
// application-data path is swapped for each profile's name; only files that exist are touched.
#include "setup/profile_markers.h"

#include "core/record.h"
#include "core/status.h"
#include "core/wide.h"
#include "os/files.h"
#include "setup/marker_files.h"
#include "setup/plan.h"
#include "setup/setup_paths.h"

namespace qx {
namespace {

std::string profile_folder(const SetupContext& context) {
  return parent_folder(context.desktop);
}

}  // namespace

std::vector<std::string> list_profiles(const SetupContext& context) {
  std::vector<std::string> names;
  const std::string parent = parent_folder(profile_folder(context));
  std::vector<os::FileInfo> entries;
  if (parent.empty() || !os::list_files(wide_path(join_path(parent, "*.*")).c_str(), &entries)) return names;
  for (const os::FileInfo& e : entries) {
    if (e.is_directory()) names.push_back(utf16_to_internal(e.name));
  }
  return names;
}

std::vector<std::string> profile_settings_files(const SetupContext& context,
                                                const std::vector<std::string>& profiles) {
  std::vector<std::string> files;
  const std::string profile = profile_folder(context);
  const std::string& app_data = context.app_data;
  if (profile.empty() || last_component(profile).empty()) return files;
  // The application data must lie in the current profile, or the swap would name folders that
  // have nothing to do with the profiles.
  if (!is_below_folder(app_data, profile) ||
      (app_data[profile.size()] != '\\' && app_data[profile.size()] != '/'))
    return files;
  const std::string parent = parent_folder(profile);
  const std::string rest = app_data.substr(profile.size());
  for (const std::string& name : profiles) {
    files.push_back(join_path(join_path(parent, name) + rest, "QXSoftware\\QXW2com\\idsystem.sys"));
  }
  return files;
}

int update_profile_markers(Text* plan, const SetupContext& context) {
  const bool repair = record_get_int(plan, QXID("RESCUE")) != 0;
  int updated = 0;
  for (const std::string& file : profile_settings_files(context, list_profiles(context))) {
    if (!file_exists(file) || !update_settings_file(file, plan, repair)) continue;
    status_print("%s\n", file.c_str());
    ++updated;
  }
  return updated;
}

}  // namespace qx
