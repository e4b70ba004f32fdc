// The record of a frame, shared by the files that make up frames.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/frame_win32.h"
#include "ui/key_map.h"
#include "ui/string_messages.h"

namespace qx::frame_impl {

struct HookNode {
  FrameHookProc proc = nullptr;  // null once removed while the list was being walked
  void* data = nullptr;
  bool declining = false;
  HookNode* prev = nullptr;
  HookNode* next = nullptr;
};

struct Part {
  HWND view = nullptr;
  Id placement = 0;  // TOP, BOTTOM, LEFT or 0 (fill); menu bars go first whatever it says
};

// One per frame, made zero at creation and freed when the window is gone and no call into the
// frame is still running.
struct Frame {
  HWND hwnd = nullptr;
  uint8_t flags = 0;
  uint32_t created_tick = 0;
  Id result = 0;  // of the modal run; 0 while none
  HWND owner = nullptr;
  HookNode* first_hook = nullptr;
  HookNode* last_hook = nullptr;
  uint32_t activated_tick = 0;
  HWND pane = nullptr;
  std::vector<Part> parts;
  HWND focus = nullptr;  // the view that had the focus last
  int next_high_id = 31000;
  int next_low_id = 3024;
  bool hook_result_set = false;
  LRESULT hook_result = 0;
  StringAssembler incoming;
  bool skip_start = false;
  bool alt_tap = false;  // Alt went down alone and nothing else happened since
  std::string keys;      // the frame's key map (KEYS); empty: none
  KeyStrokes strokes;    // a first stroke of the key map waiting for its second
  int busy = 0;          // calls into the frame in progress
  bool dead = false;     // the window is gone; the record goes when busy drops to 0
  int walking = 0;       // hook walks in progress
};

Frame* frame_of(HWND window);

// Runs the hooks; true when one answered (its answer in *result).
bool run_hooks(Frame* f, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
void free_hooks(Frame* f);
// Unlinks the hooks removed during a walk.
void purge_hooks(Frame* f);

// The hook every frame gets first: window commands and the end of modal runs.
LRESULT default_dialog_hook(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, void* data);
// Window commands (CLOSE, STATW, WINDOW ...): true when id is one and was carried out.
bool window_command(HWND frame, Id id, LPARAM value);

// The keyboard handler of frames.
bool frame_keyboard(Frame* f, MSG* msg);

}  // namespace qx::frame_impl
