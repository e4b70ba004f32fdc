// The package mode of the setup window: the developer menu and the builds of the package
// archive from the fixed folders of the build machine.
#pragma once

#include "app/setup_window_win32.h"
#include "core/identifier.h"

namespace qx {

// Carries out a command of the package mode (CAB, CABEXE, NEW, NEWNE, NEWSS, NEWS, CHECK);
// false when id is none of them.
bool package_command(SetupWindow* s, Id id);

}  // namespace qx
