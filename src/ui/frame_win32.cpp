// Frames: creation, the record, the window procedure and the end of a frame's life.

// The system's headers need <windows.h> first.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "ui/crash_guard_win32.h"
#include "ui/frame_internal_win32.h"
#include "ui/popup_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"
#include "ui/window_procs_win32.h"

namespace qx {

using frame_impl::Frame;

namespace frame_impl {

Frame* frame_of(HWND window) {
  if (!has_class(window, kClassFrame) || !is_own_window(window)) return nullptr;
  auto* f = reinterpret_cast<Frame*>(GetWindowLongPtrW(window, 0));
  return f && !f->dead ? f : nullptr;
}

}  // namespace frame_impl

namespace {

using frame_impl::frame_of;

constexpr UINT_PTR kFrameTimer = 1;  // the 500 ms timer every frame starts

struct CreateParams {
  uint8_t flags;
  HWND owner;
};
int g_frame_count = 0;
HWND g_modal_owner = nullptr;

struct Call {
  Frame* f;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// A string from another process is complete: it goes to the hooks as a string message, and is
// released here when none of them claimed it.
void hand_string_to_hooks(Frame* f, Id id, const std::string& bytes) {
  Text* t = text_new();
  if (!t) return;
  text_append_bytes(t, bytes.c_str(), static_cast<intptr_t>(bytes.size()));
  const intptr_t token = hand_off_string(t);
  SendMessageW(f->hwnd, kMsgString, id, token);
  text_release(claim_string(token));
}

LRESULT answer_query(Frame* f, WPARAM what, LPARAM app) {
  if (what != QXID("ISAPP")) return 0;
  LRESULT own = 0;
  if (!frame_impl::run_hooks(f, kMsgQuery, QXID("GETAPP"), 0, &own)) return 0;
  auto editor = [](Id id) {
    return id == QXID("EDMDI") || id == QXID("EDMDI1") || id == QXID("EDITOR") ? QXID("EDITOR") : id;
  };
  return editor(static_cast<Id>(own)) == editor(static_cast<Id>(app)) ? kIsAppAnswer : 0;
}

LRESULT frame_default(Frame* f, UINT m, WPARAM wp, LPARAM lp) {
  HWND w = f->hwnd;
  switch (m) {
    case WM_SIZE:
      if (f->pane) {
        RECT rc;
        GetClientRect(w, &rc);
        MoveWindow(f->pane, 0, 0, rc.right, rc.bottom, TRUE);
      }
      return 0;
    case WM_CLOSE:
      // A running dialog ends with CANCEL; destroying it would pull the window out from under
      // its modal loop.
      if (f->flags & kFrameRunning) {
        end_modal(w, QXID("CANCEL"));
        return 0;
      }
      DestroyWindow(w);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE) {
        f->activated_tick = GetTickCount();
        if (!HIWORD(wp)) {
          HWND focus = f->focus && IsWindow(f->focus) ? f->focus : nullptr;
          if (!focus) {
            const auto views = frame_views(w);
            if (!views.empty()) focus = views.front();
          }
          SetFocus(focus ? focus : w);
        }
      }
      return 0;
    case WM_SYSCOMMAND:
      // The frame has no menu of the system's: a lone Alt belongs to the toolkit's menu bar.
      if ((wp & 0xFFF0) == SC_KEYMENU && lp != ' ') return 0;
      break;
    case WM_COMMAND:
      // Classic child controls name their command by their control identifier.
      PostMessageW(w, kMsgCommand, LOWORD(wp), 0);
      return 0;
    case WM_TIMER:
      if (wp == kFrameTimer) KillTimer(w, kFrameTimer);
      return 0;
    case WM_DROPFILES:
      DragFinish(reinterpret_cast<HDROP>(wp));
      return 0;
    case kMsgStringStart:
    case kMsgStringPart: {
      Id id = 0;
      std::string bytes;
      if (f->incoming.feed(m, static_cast<uint32_t>(wp), static_cast<uint32_t>(lp), &id, &bytes)) {
        hand_string_to_hooks(f, id, bytes);
      }
      return 0;
    }
    case kMsgString:
      // Nobody took the string: it is released, whoever sent the token.
      text_release(claim_string(lp));
      return 0;
    case kMsgQuery:
      return answer_query(f, wp, lp);
    case WM_DESTROY:
      if (main_window() == w) set_main_window(nullptr);
      if (HWND popup = current_popup(); popup && GetWindow(popup, GW_OWNER) == w) close_popup(popup);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(w, m, wp, lp);
}

LRESULT dispatch(void* arg) {
  const Call* c = static_cast<const Call*>(arg);
  LRESULT result = 0;
  if (frame_impl::run_hooks(c->f, c->message, c->wparam, c->lparam, &result)) return result;
  if (c->f->dead) return DefWindowProcW(c->f->hwnd, c->message, c->wparam, c->lparam);
  return frame_default(c->f, c->message, c->wparam, c->lparam);
}

// The hooks stay until the record goes: a walk of the list may still be under way.
void end_of_frame(HWND w, Frame* f) {
  f->dead = true;
  SetWindowLongPtrW(w, 0, 0);
  --g_frame_count;
  // The last frame closes the program, unless it was a dialog (a message box of a program
  // that has no window of its own).
  if (g_frame_count == 0 && (f->flags & kFrameTopLevel)) PostQuitMessage(0);
}

Frame* make_record(HWND w, uint8_t flags, HWND owner) {
  auto* f = new Frame;
  f->hwnd = w;
  f->flags = static_cast<uint8_t>(flags | kFrameCreated);
  f->created_tick = GetTickCount();
  f->owner = owner;
  SetWindowLongPtrW(w, 0, reinterpret_cast<LONG_PTR>(f));
  ++g_frame_count;
  add_frame_hook(w, frame_impl::default_dialog_hook, nullptr, false);
  return f;
}

HWND create_frame(uint8_t flags, HWND owner) {
  if (!register_toolkit_classes()) return nullptr;
  RECT work{0, 0, 800, 600};
  HMONITOR mon = MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  if (GetMonitorInfoW(mon, &mi)) work = mi.rcWork;
  CreateParams params{flags, owner};
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
  if (flags & kFrameTopLevel) style |= WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  HWND w = CreateWindowExW(WS_EX_ACCEPTFILES, kClassFrame, L"", style, work.left, work.top, 400, 300, owner,
                           nullptr, toolkit_instance(), &params);
  if (!w) return nullptr;
  PostMessageW(w, kMsgCreate, 0, 0);
  SetTimer(w, kFrameTimer, 500, nullptr);
  return w;
}

}  // namespace

LRESULT CALLBACK frame_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_NCCREATE) {
    const auto* p = static_cast<const CreateParams*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    make_record(w, p->flags, p->owner);
    return DefWindowProcW(w, m, wp, lp);
  }
  auto* f = reinterpret_cast<Frame*>(GetWindowLongPtrW(w, 0));
  if (!f) return DefWindowProcW(w, m, wp, lp);
  ++f->busy;
  Call call{f, m, wp, lp};
  LRESULT result = 0;
  CrashInfo info;
  if (!crash_guard_enabled()) {
    result = dispatch(&call);
  } else if (!run_guarded(dispatch, &call, &result, &info)) {
    if (CrashHandler handler = crash_handler()) handler(info);
    PostQuitMessage(0);
    result = 0;
  }
  if (m == WM_NCDESTROY && !f->dead) end_of_frame(w, f);
  if (--f->busy == 0 && f->dead) {
    frame_impl::free_hooks(f);
    delete f;
  }
  return result;
}

HWND new_dialog_frame(HWND owner) {
  if (!owner) owner = GetActiveWindow();
  return create_frame(kFrameDialog, owner);
}

HWND new_top_level_frame() {
  HWND owner = main_window();
  if (!owner) owner = GetActiveWindow();
  return create_frame(kFrameDialog | kFrameTopLevel, owner);
}

bool is_frame(HWND window) {
  return frame_of(window) != nullptr;
}

uint8_t frame_flags(HWND frame) {
  Frame* f = frame_of(frame);
  return f ? f->flags : 0;
}

int frame_count() {
  return g_frame_count;
}

bool set_frame_title(HWND frame, const char* title) {
  return frame_of(frame) && SetWindowTextW(frame, wide_text(title ? title : "").c_str());
}

void set_modal_owner(HWND window) {
  g_modal_owner = window;
}

void close_frame(HWND frame) {
  if (!frame_of(frame)) return;
  HWND owner = GetWindow(frame, GW_OWNER);
  if (g_modal_owner && IsWindow(g_modal_owner)) {
    PostMessageW(frame, WM_CLOSE, 0, 0);
  } else {
    DestroyWindow(frame);
  }
  if (owner) InvalidateRect(owner, nullptr, TRUE);
}

int frame_private_id(HWND frame, bool high_range) {
  Frame* f = frame_of(frame);
  if (!f) return 0;
  int& next = high_range ? f->next_high_id : f->next_low_id;
  const int last = high_range ? 31999 : 4023;
  return next <= last ? next++ : 0;
}

void frame_view_focused(HWND frame, HWND view) {
  if (Frame* f = frame_of(frame)) f->focus = view;
}

void set_frame_skip_start(HWND frame, bool skip) {
  if (Frame* f = frame_of(frame)) f->skip_start = skip;
}

bool take_frame_skip_start(HWND frame) {
  Frame* f = frame_of(frame);
  if (!f || !f->skip_start) return false;
  f->skip_start = false;
  return true;
}

}  // namespace qx
