// The running program's own file.
#pragma once

#include <string>

namespace qx::os {

// The full path of the running executable; empty when the system cannot tell.
std::u16string module_path();

}  // namespace qx::os
