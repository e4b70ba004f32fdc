// After a standard installation, the settings file of every user profile that has one is updated
// as the installation's own.
#pragma once

#include <string>
#include <vector>

#include "core/text.h"
#include "setup/setup_context.h"

namespace qx {

// The settings file of each profile below the profiles' parent folder (the folder above the
// current profile, which is the folder above the desktop): the current user's application-data
// path with its profile component replaced by each profile's name, followed by
// "QXSoftware\QXW2com\idsystem.sys". Empty when the application-data folder does not lie in the
// current profile.
std::vector<std::string> profile_settings_files(const SetupContext& context,
                                                const std::vector<std::string>& profiles);

// The profiles' names: the subfolders of the profiles' parent folder.
std::vector<std::string> list_profiles(const SetupContext& context);

// Updates every existing profile settings file as update_settings_file does; returns how many.
int update_profile_markers(Text* plan, const SetupContext& context);

}  // namespace qx
