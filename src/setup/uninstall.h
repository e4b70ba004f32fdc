// Uninstalling: the installation in which the running utility lies loses its shortcuts, its
// uninstall and HTML-editor entries and its files, by fixed lists of names and patterns. The
// folder itself and files the user put there under other names stay.
#pragma once

#include <cstdint>
#include <string>

#include "core/text.h"
#include "setup/setup_context.h"

namespace qx {

// Mode bits of delete_by_pattern.
inline constexpr unsigned kDeleteSelective = 1;  // keep files that still carry the samples' time
inline constexpr unsigned kDeleteDescend = 2;    // clear subfolders too

struct DeletePattern {
  const char* pattern;  // relative to the installation folder; wild cards in the last component
  unsigned mode;
};
// The program files, then the settings and user data, in the order they are deleted.
extern const DeletePattern kUninstallPatterns[];
extern const int kUninstallPatternCount;

// Deletes what pattern matches in folder, echoing "del: path" for every file (also for one that
// could not be deleted). Selective mode deletes a file only when its name ends ".txp" or its
// time differs from the samples' time. A pattern whose last component is "*.*" then removes the
// folder holding it when it is empty ("rmdir: path").
void delete_by_pattern(const std::string& folder, const char* pattern, unsigned mode);

// True when folder holds an installation's settings file "idsystem.sys".
bool is_installation_folder(const std::string& folder);

// The removal proper, in the folder of the running program: shortcuts, uninstall entry,
// HTML-editor entry, then the files by the pattern lists. The plan's EXE becomes that folder.
void remove_installation(Text* plan, const SetupContext& context);

struct UninstallOptions {
  uintptr_t self_window = 0;     // the setup window, which the running check passes over
  bool confirm = true;           // ask first (No is the default answer)
  int running_check_rounds = 0;  // see running_check
};

// The uninstall command: refuses a folder that is not an installation (telling the user, and
// deleting nothing), asks for confirmation, runs the running check, removes the installation
// and says so. True when it was removed.
bool uninstall(Text* plan, const SetupContext& context, const UninstallOptions& options = {});

}  // namespace qx
