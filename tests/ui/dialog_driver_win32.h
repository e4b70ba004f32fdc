// Drives the platform's modal dialogs from inside their own loop: a thread timer waits for a
// shown dialog of this thread and posts one step at a time to the control with the focus, as
// the keyboard would deliver it.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace qx::testing {

// One posted message: a key going down or up (WM_KEYDOWN, WM_KEYUP) or a typed character.
struct DialogStep {
  UINT message;
  WPARAM code;
};
inline DialogStep key(WPARAM vk) {
  return {WM_KEYDOWN, vk};
}
inline DialogStep key_up(WPARAM vk) {
  return {WM_KEYUP, vk};
}
inline std::vector<DialogStep> typed(const wchar_t* s) {
  std::vector<DialogStep> out;
  for (; *s; ++s) out.push_back({WM_CHAR, static_cast<WPARAM>(*s)});
  return out;
}

class DialogDriver {
 public:
  explicit DialogDriver(std::vector<DialogStep> steps) : steps_(std::move(steps)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 40, tick);
  }
  ~DialogDriver() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  DialogDriver(const DialogDriver&) = delete;
  DialogDriver& operator=(const DialogDriver&) = delete;

  // The caption of the dialog the first step went to.
  const std::wstring& title() const { return title_; }
  bool finished() const { return next_ >= steps_.size(); }

 private:
  static HWND shown_dialog() {
    HWND active = GetActiveWindow();
    wchar_t cls[16] = {};
    if (!active || !IsWindowVisible(active) || !GetClassNameW(active, cls, 16) ||
        lstrcmpW(cls, L"#32770") != 0)
      return nullptr;
    return active;
  }

  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    DialogDriver* d = current_;
    if (!d) return;
    HWND dialog = shown_dialog();
    if (++d->ticks_ > 250) {
      // Stuck: cancel whatever is open so that the test ends and fails.
      if (dialog) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    if (!dialog || d->finished()) return;
    if (d->title_.empty()) {
      wchar_t title[128] = {};
      GetWindowTextW(dialog, title, 128);
      d->title_ = title;
    }
    const DialogStep step = d->steps_[d->next_++];
    const LPARAM bits = step.message == WM_KEYDOWN ? 1
                        : step.message == WM_KEYUP ? static_cast<LPARAM>(0xC0000001)
                                                   : 0;
    PostMessageW(GetFocus(), step.message, step.code, bits);
  }

  static inline DialogDriver* current_ = nullptr;
  std::vector<DialogStep> steps_;
  size_t next_ = 0;
  int ticks_ = 0;
  UINT_PTR timer_ = 0;
  std::wstring title_;
};

}  // namespace qx::testing
