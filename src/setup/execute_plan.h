// Executing the setup plan: the folders, the extraction, and the steps that follow a complete
// extraction (shortcuts, registry, marker files, application entries, profile markers).
#pragma once

#include "core/text.h"
#include "package/archive_view.h"
#include "setup/setup_context.h"

namespace qx {

// Installs from the archive as the plan says. False when the folder cannot be made or any file
// was not written (the steps after the extraction are then skipped, so the earlier
// "idsystem.sys" stays as it was) or the settings file cannot be written.
bool execute_plan(Text* plan, const ArchiveView& view, const SetupContext& context);

}  // namespace qx
