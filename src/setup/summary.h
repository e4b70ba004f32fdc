// The summary on the wizard's start page: folder, kind, associations, name and options.
#pragma once

#include "core/text.h"

namespace qx {

// The summary of the plan, one TAB-separated line per subject; installed tells an overwrite
// from a new installation. The caller releases it.
Text* setup_summary(Text* plan, bool installed);

}  // namespace qx
