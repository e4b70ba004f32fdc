// Tips (class TEXTTIPBASE): one shared pop-up with a read-only view, placed by the switches at
// the start of its text, or a completion list that takes Up, Down and Enter.
#pragma once

#include <windows.h>

namespace qx {

// Shows the tip, replacing the one shown; an empty or null text hides it.
void show_tip(const char* tip);
void hide_tip();
// The tip pop-up while it is shown, else null.
HWND tip_window();
// The keys a shown tip takes; true when the key was used up.
bool tip_key(const MSG* msg);

}  // namespace qx
