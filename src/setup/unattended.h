// Unattended runs (the " -quiet" switch): the standard choice with its defaults, every question
// answered with its default button, the status log written to a file, success as the result.
#pragma once

#include <cstdint>
#include <string>

#include "package/archive_view.h"
#include "setup/setup_context.h"

namespace qx {

struct UnattendedSetup {
  bool user = false;     // " -user": a user-only installation
  std::string folder;    // "-dst(folder)": the installation folder; empty: the default
  std::string log_path;  // where the status log is written at the end; empty: nowhere
  // Start the editor when the completion message says so. Off by default: nobody is there to
  // use it, and a running editor would stop the next unattended run at its running check.
  bool start_editor = false;
  const ArchiveView* archive = nullptr;  // null: the archive the program carries
  uintptr_t self_window = 0;             // the setup window, which the running check passes over
};

// Installs as the plan's defaults say (the folder rule still applies). An editor that is running
// stops the run after one round of the running check. Returns success.
bool run_setup_unattended(const UnattendedSetup& options, const SetupContext& context);

struct UnattendedUninstall {
  std::string log_path;
  uintptr_t self_window = 0;  // the setup window, which the running check passes over
};

// Uninstalls the installation the running program lies in; being unattended is the
// confirmation. A folder that is not an installation is left alone. Returns success.
bool run_uninstall_unattended(const UnattendedUninstall& options, const SetupContext& context);

// Makes every question answer with its default button and copies each message into the status
// log, so that the log file shows what a person would have seen.
void answer_questions_unattended();

// Writes the status log (pending lines moved in first, on the user-interface thread) to path
// through a temporary file; true for an empty path.
bool write_status_log(const std::string& path);

}  // namespace qx
