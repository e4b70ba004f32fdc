// Wires loading and saving into the rest of the system: the text hooks that save a text on its
// release and close the file a text holds, and the system settings record that holds the backup
// setting. Start-up calls it once, before texts are shared between threads; tests call it too.
#pragma once

#include "core/text.h"

namespace qx {

// Installs the hooks and takes the system settings record (borrowed; it must outlive its use
// here; null: no settings, so no backups).
void textio_init(Text* system_settings);

// The system settings record given to textio_init, or null.
Text* textio_system_settings();

}  // namespace qx
