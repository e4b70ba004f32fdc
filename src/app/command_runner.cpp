// The command-list runner.
#include "app/command_runner.h"

#include <cstring>
#include <vector>

#include "app/command_list.h"

namespace qx {

namespace {

class Group {
 public:
  Group(AppWindows& windows, Id app) : windows_(windows), app_(app) {
    // The editor's own applications are one application here.
    if (app_ == QXID("EDITOR") || app_ == QXID("EDMDI1")) app_ = QXID("EDMDI");
    if (app_ == QXID("ICON") || app_ == QXID("MAILER")) window_ = windows_.find_window(app_);
  }

  // Handles one line of the group; false once the group has failed.
  bool take(const Command& c) {
    switch (c.kind) {
      case CommandKind::kShow:
        show_ = c.value;
        return true;
      case CommandKind::kSwitch:
      case CommandKind::kSwitchString:
        if (!target()) return false;
        if (c.kind == CommandKind::kSwitch) {
          windows_.command(window_, c.id, c.value);
        } else {
          windows_.string_command(window_, c.id, c.str.c_str());
        }
        return true;
      case CommandKind::kFile:
        windows_.open_file(window_, app_, c.str.c_str());
        return true;
      case CommandKind::kApp:
        break;
    }
    return true;
  }

  // Ends the group: an application without a window yet gets one now.
  void* finish() {
    if (!window_) window_ = windows_.open_window(app_, show_);
    if (window_ && started_) windows_.command(window_, QXID("START"), 0);
    return window_;
  }

 private:
  bool target() {
    if (started_) return true;
    if (window_) {
      windows_.command(window_, QXID("START"), 1);
    } else {
      window_ = windows_.open_window(app_, show_);
      if (!window_) return false;
    }
    started_ = true;
    return true;
  }

  AppWindows& windows_;
  Id app_;
  void* window_ = nullptr;
  int32_t show_ = 1;
  bool started_ = false;  // the window received commands (START 1 has gone out)
};

}  // namespace

void* run_command_list(const Text* list, AppWindows& windows) {
  if (!list) return nullptr;
  // Read the lines first: the windows may run code that touches texts.
  std::vector<Command> commands;
  const char* p = text_contents(const_cast<Text*>(list));
  while (*p) {
    const char* end = std::strchr(p, '\n');
    const char* next = end ? end + 1 : p + std::strlen(p);
    if (!end) end = next;
    if (end > p && end[-1] == '\r') --end;
    Command c;
    if (read_command(p, end - p, &c)) commands.push_back(std::move(c));
    p = next;
  }
  void* result = nullptr;
  for (size_t i = 0; i < commands.size();) {
    if (commands[i].kind != CommandKind::kApp) {
      ++i;  // lines before the first group have no window to go to
      continue;
    }
    Group group(windows, commands[i].id);
    bool failed = false;
    for (++i; i < commands.size() && commands[i].kind != CommandKind::kApp; ++i) {
      if (!failed && !group.take(commands[i])) failed = true;
    }
    if (failed) continue;
    if (void* window = group.finish()) result = window;
  }
  return result;
}

}  // namespace qx
