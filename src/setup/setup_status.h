// The status lines of the STAT command: the kind of the plan and the folders shortcuts go to.
#pragma once

#include "core/text.h"
#include "setup/setup_context.h"

namespace qx {

void print_setup_status(Text* plan, const SetupContext& context);

}  // namespace qx
