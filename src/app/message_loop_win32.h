// The program's message loop, and the two hooks it installs on the user-interface thread.
#pragma once

namespace qx {

// Runs until the loop is told to end (the last top-level frame is gone); returns 1. When no
// frame is open at entry it ends at once.
int message_loop();

// The keyboard hook and the message hook of the calling thread.
void install_thread_hooks();

}  // namespace qx
