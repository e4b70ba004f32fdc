// The user-interface thread: the one thread that may touch shared texts shown in windows (the
// debug log, the status log); other threads hand their output over through pending texts.
#pragma once

namespace qx {

// Registers the calling thread as the user-interface thread (start-up, before the message loop).
void register_ui_thread();
// True on the registered user-interface thread; false everywhere while none is registered.
bool is_ui_thread();

}  // namespace qx
