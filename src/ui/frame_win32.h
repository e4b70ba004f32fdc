// Frames (class TextWPP2): the popup windows of dialogs and of top-level windows. A frame holds
// one pane with text views along its edges, a list of hooks that take part in its message
// handling, and, for dialogs, a modal run on the shared dialog stack.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "core/identifier.h"
#include "core/text.h"
#include "ui/view_win32.h"

namespace qx {

// Bits of a frame's flag byte.
inline constexpr uint8_t kFrameCreated = 0x01;
inline constexpr uint8_t kFrameDialog = 0x08;
inline constexpr uint8_t kFrameTopLevel = 0x10;
inline constexpr uint8_t kFrameRunning = 0x80;

// The deepest nesting of modal dialogs.
inline constexpr int kMaxDialogDepth = 20;

// A hook sees every message of its frame before the frame does; non-zero ends the handling and
// is the frame's answer (or the value set with set_hook_result during the call).
using FrameHookProc = LRESULT (*)(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, void* data);

// Creation: hidden, at the top-left of the owner's work area, with the default dialog hook.
// A dialog frame is owned by the given window or the active one; a top-level frame by the
// program's main window when there is one, else the active window.
HWND new_dialog_frame(HWND owner = nullptr);
HWND new_top_level_frame();
bool is_frame(HWND window);
uint8_t frame_flags(HWND frame);
// The number of frames alive.
int frame_count();

// Parts. The pane is made on first use.
HWND pane_of(HWND frame);
bool set_frame_title(HWND frame, const char* title);  // TITLE (internal encoding)
// MENU, MENUC, BUTTON, BTN2, BTN3: makes or replaces the part's view; null removes it. Returns
// the view, or null.
HWND set_frame_part(HWND frame, Id part, Text* description);
// KEYS: the frame's key map ("{Enter}\tExit\n"). A key it binds fires its command at the frame
// (message 1924) before the frame's own keys see it; the frame keeps a copy; null removes it.
void set_frame_keys(HWND frame, const char* map);
// A view placed by the caller: TOP, BOTTOM, LEFT, or 0 to fill what the others leave.
HWND add_frame_view(HWND frame, const ViewSetup& setup, Id placement);
HWND frame_part(HWND frame, int child);
// The views of the frame in the order they take the focus (menu bars left out).
std::vector<HWND> frame_views(HWND frame);
void layout_frame(HWND frame);
// Sizes the frame to its parts' content, within the given client widths and the work area.
void fit_frame(HWND frame, int min_width, int max_width);
void center_frame(HWND frame);  // CENTER

// Hooks: HOOK puts one in front of the list, HOOKT at its end; a declining hook is called for
// nothing. REL removes one. HOOKR sets the answer of the message being handled.
bool add_frame_hook(HWND frame, FrameHookProc proc, void* data, bool at_end, bool declining = false);
bool remove_frame_hook(HWND frame, FrameHookProc proc, void* data);
void set_hook_result(HWND frame, LRESULT result);

// Private child identifiers: 31000-31999 (high) or 3024-4023, ascending, never reused; 0 when
// the range is used up.
int frame_private_id(HWND frame, bool high_range);

// Modal runs. run_modal returns the identifier that ended the run: CANCEL when the dialog stack
// is full or the message loop ends, 0 when the frame is already running or no frame.
Id run_modal(HWND frame);
// Ends the run of the frame on top of the stack; any other frame gets the order message.
bool end_modal(HWND frame, Id id);
int dialog_depth();

// Destroys the frame (or posts a close request while a modal owner is set) and repaints its
// owner.
void close_frame(HWND frame);
// A window that runs its own modal loop (a property sheet): frames are then closed by request.
void set_modal_owner(HWND window);

// The toolkit's look at a message before it is dispatched: tips, pop-ups and the keyboard of
// frames. True when the message was used up.
bool toolkit_pretranslate(MSG* msg);

// Told by views.
void frame_view_focused(HWND frame, HWND view);
// The Enter key of a frame: fires the default button of its button row.
bool frame_enter(HWND frame);

// A frame whose next START and SHOW are to be skipped once (the command runner's skip mark).
void set_frame_skip_start(HWND frame, bool skip);
bool take_frame_skip_start(HWND frame);

}  // namespace qx
