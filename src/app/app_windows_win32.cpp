// Application windows and the command traffic between windows and instances.
#include "app/app_windows_win32.h"

#include <cstring>
#include <string>

#include "app/app_settings.h"
#include "app/command_runner.h"
#include "app/setup_window_win32.h"
#include "core/folders.h"
#include "core/format.h"
#include "core/path.h"
#include "ui/frame_win32.h"
#include "ui/string_messages.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

// The window told with JMPAPP before run_in_instance runs its commands; set by set_jump_target,
// null for none.
HWND g_jump_target = nullptr;

// Adapts the command runner's application calls to this file's functions, with one send-or-post
// choice for the whole run.
class ShellApps final : public AppWindows {
 public:
  explicit ShellApps(bool send) : send_(send) {}
  void* find_window(Id app) override { return find_application_window(app); }
  void* open_window(Id app, int32_t show) override { return open_application_window(app, show, send_); }
  void command(void* window, Id id, int32_t value) override {
    deliver_command(static_cast<HWND>(window), id, value, send_);
  }
  void string_command(void* window, Id id, const char* value) override {
    deliver_string(static_cast<HWND>(window), id, value, send_);
  }
  // No application of this program takes files.
  void open_file(void*, Id, const char*) override {}

 private:
  // True sends and waits for each window to handle the message; false posts and returns at once.
  bool send_;
};

// Passed to ask_window through the LPARAM of EnumWindows; found stays null when no frame answers.
struct Search {
  Id app;
  HWND found = nullptr;
};

// Skips windows without the frame class and asks each frame; returning FALSE stops the enumeration
// at the first window that answers.
BOOL CALLBACK ask_window(HWND w, LPARAM arg) {
  auto* s = reinterpret_cast<Search*>(arg);
  if (!has_class(w, kClassFrame)) return TRUE;
  DWORD_PTR answer = 0;
  // The 500 ms timeout and SMTO_ABORTIFHUNG keep a hung frame, even one of another instance, from
  // stalling the search; only the exact kIsAppAnswer counts as a match.
  if (SendMessageTimeoutW(w, kMsgQuery, QXID("ISAPP"), static_cast<LPARAM>(s->app), SMTO_ABORTIFHUNG, 500,
                          &answer) &&
      answer == static_cast<DWORD_PTR>(kIsAppAnswer)) {
    s->found = w;
    return FALSE;
  }
  return TRUE;
}

// File-existence and normalising callbacks with the signatures CommandLineEnv expects; the context
// argument is not used.
bool file_exists(const char* path, void*) {
  return path_exists(path);
}

// Replaces the text's contents with the normalised path.
void normalise(Text* path, void*) {
  const std::string n =
      path_normalize(std::string(text_contents(path), static_cast<size_t>(text_length(path))));
  text_clear(path);
  text_append_bytes(path, n.data(), static_cast<intptr_t>(n.size()));
}

}  // namespace

HWND open_application_window(Id app, int32_t show, bool send) {
  // CAB is the only application with a window here; every other one gets null.
  if (app != QXID("CAB")) return nullptr;
  HWND w = setup_window_start();
  if (!w) return nullptr;
  // A frame that asks to skip the start is returned without START or SHOW.
  if (take_frame_skip_start(w)) return w;
  deliver_command(w, QXID("START"), 1, send);
  // Compares with the NOSHOW identifier itself, the value the parser writes into the show line for
  // -NOSHOW.
  if (show != static_cast<int32_t>(QXID("NOSHOW"))) deliver_command(w, QXID("SHOW"), show, send);
  return w;
}

HWND run_commands(const Text* list, bool send) {
  ShellApps apps(send);
  return static_cast<HWND>(run_command_list(list, apps));
}

HWND find_application_window(Id app) {
  // The editor's applications are all asked as EDITOR.
  if (app == QXID("EDMDI") || app == QXID("EDMDI1")) app = QXID("EDITOR");
  Search s{app};
  EnumWindows(ask_window, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

void deliver_command(HWND window, Id id, int32_t value, bool send) {
  if (send) {
    SendMessageW(window, kMsgCommand, id, value);
  } else {
    PostMessageW(window, kMsgCommand, id, value);
  }
}

void deliver_string(HWND window, Id id, const char* value, bool send) {
  if (!value) value = "";
  // Windows of this process receive a token for a copied text; windows of other processes get the
  // string split into part messages instead.
  if (is_own_window(window)) {
    const intptr_t token = hand_off_string(text_copy(value));
    if (send) {
      SendMessageW(window, kMsgString, id, token);
    } else if (PostMessageW(window, kMsgString, id, token)) {
      return;
    }
    text_release(claim_string(token));  // not taken (sent) or never sent (post failed)
    return;
  }
  // The length comes from strlen, so value must be NUL-terminated; parts are posted whatever send
  // says.
  for (const StringPartMessage& m : string_part_messages(id, value, strlen(value))) {
    PostMessageW(window, m.message, m.wparam, static_cast<LPARAM>(m.lparam));
  }
}

CommandLineEnv command_line_env() {
  CommandLineEnv env;
  env.file_exists = file_exists;
  env.normalise_path = normalise;
  env.scroll_to_jump = app_settings().scroll_to_jump;
  return env;
}

// The file is joined to the CD folder after a separator; a null file joins an empty name.
HWND run_in_instance(const char* file, const char* extra, Id app) {
  Text* absolute = special_folder(QXID("CD"));
  if (!absolute) return nullptr;
  path_add_separator(absolute);
  path_join(absolute, file ? file : "");
  const std::string path(text_contents(absolute), static_cast<size_t>(text_length(absolute)));
  text_release(absolute);
  Text* line = text_format("@%id \"%cs\" %s", app, path.c_str(), extra ? extra : "");
  if (!line) return nullptr;
  // With the default group, a line whose commands come out empty still yields the default
  // application and its show line.
  ParsedCommandLine parsed =
      parse_command_line(text_contents(line), SW_SHOWNORMAL, kCommandDefaultGroup, command_line_env());
  text_release(line);
  // The jump target is told before the commands run, and only while its handle still names a
  // window.
  if (g_jump_target && IsWindow(g_jump_target)) SendMessageW(g_jump_target, kMsgNotify, QXID("JMPAPP"), 0);
  // Sending makes this return only after the receiving windows have handled each command, so the
  // list can be released next.
  HWND w = run_commands(parsed.list, true);
  text_release(parsed.list);
  return w;
}

void set_jump_target(HWND window) {
  g_jump_target = window;
}

}  // namespace qx
