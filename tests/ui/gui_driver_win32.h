// Drives the toolkit's windows from inside their own modal loops, as a person at the keyboard
// would: a thread timer posts one key message at a time to the window that has the focus, once
// a frame of the program is active, and notes every frame it saw.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/frame_win32.h"

namespace qx::testing {

struct Key {
  UINT message;
  WPARAM vk;
  LPARAM lparam;
};

inline Key press(WPARAM vk) {
  return {WM_KEYDOWN, vk, 1};
}
// A key with Alt held: a system key with the context bit set.
inline Key alt(WPARAM vk) {
  return {WM_SYSKEYDOWN, vk, 1 | (1 << 29)};
}
// A close request to the frame, as its caption's close box sends it.
inline Key close_request() {
  return {WM_CLOSE, 0, 0};
}

// A step that runs code instead of posting a key (it may open windows of its own).
struct Step {
  Step(Key k) : key(k) {}                               // NOLINT: implicit, for lists of keys
  Step(std::function<void()> f) : run(std::move(f)) {}  // NOLINT
  Key key{};
  std::function<void()> run;
};

class GuiDriver {
 public:
  // Starts taking the steps once a frame has the focus.
  explicit GuiDriver(std::vector<Step> steps) : steps_(std::move(steps)) { start(); }
  ~GuiDriver() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

  // Titles of the frames that had the focus when a step went out, in order.
  const std::vector<std::wstring>& seen() const { return seen_; }
  bool finished() const { return next_ >= steps_.size(); }

  static HWND focused_frame() {
    HWND focus = GetFocus();
    HWND root = focus ? GetAncestor(focus, GA_ROOT) : GetActiveWindow();
    wchar_t cls[32] = {};
    if (!root || !GetClassNameW(root, cls, 32) || lstrcmpW(cls, L"TextWPP2") != 0 || !IsWindowVisible(root)) {
      return nullptr;
    }
    return root;
  }

 private:
  void start() {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 40, tick);
  }

  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    GuiDriver* d = current_;
    if (!d) return;
    if (++d->ticks_ > 400) {
      // Something is stuck: close whatever is open so that the test ends and fails.
      if (HWND f = focused_frame()) PostMessageW(f, WM_CLOSE, 0, 0);
      return;
    }
    if (d->finished()) return;
    HWND frame = focused_frame();
    if (!frame) return;
    wchar_t title[128] = {};
    GetWindowTextW(frame, title, 128);
    d->seen_.push_back(title);
    const Step step = d->steps_[d->next_++];
    if (step.run) {
      step.run();
      return;
    }
    if (step.key.message == WM_CLOSE) {
      PostMessageW(frame, WM_CLOSE, 0, 0);
    } else {
      PostMessageW(GetFocus(), step.key.message, step.key.vk, step.key.lparam);
    }
  }

  static inline GuiDriver* current_ = nullptr;
  std::vector<Step> steps_;
  size_t next_ = 0;
  int ticks_ = 0;
  UINT_PTR timer_ = 0;
  std::vector<std::wstring> seen_;
};

// Runs the thread's messages, through the toolkit as the program's loop would, until done()
// holds or ms milliseconds have passed; returns done().
template <class F>
bool pump_until(F done, DWORD ms = 10000) {
  const DWORD until = GetTickCount() + ms;
  MSG msg;
  while (!done() && GetTickCount() < until) {
    if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (toolkit_pretranslate(&msg)) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    } else {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
  }
  return done();
}

}  // namespace qx::testing
