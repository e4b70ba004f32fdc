// The installation as the setup run performs it once the wizard has finished: the plan
// executed, then the associations, the completion message, the uninstall entry and the offer to
// start the editor.
#pragma once

#include "core/text.h"
#include "package/archive_view.h"
#include "setup/setup_context.h"

namespace qx {

// Clears CANCEL and executes the plan from the archive (null: no archive). On failure the user
// is told (unless CANCEL was set meanwhile) and nothing after it runs; no completion message
// follows a failed installation. On success the association options are applied, the
// completion message shown (a question for a user-only installation), the uninstall entry
// written and, on yes and when start_editor allows, the installed editor started. Returns
// success.
bool run_installation(Text* plan, const ArchiveView* view, const SetupContext& context,
                      bool start_editor = true);

}  // namespace qx
