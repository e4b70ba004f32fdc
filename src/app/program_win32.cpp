// Start-up and shut-down of the program. The order of both is fixed: texts exist before any
// window, the toolkit before the first frame, and on the way out each step releases what the
// next ones no longer need.
#include "app/program_win32.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_settings.h"
#include "app/app_windows_win32.h"
#include "app/command_line.h"
#include "app/crash_report.h"
#include "app/message_loop_win32.h"
#include "app/platform_facts.h"
#include "app/report_win32.h"
#include "app/settings_file.h"
#include "app/shell_win32.h"
#include "core/ask.h"
#include "core/debug.h"
#include "core/folders.h"
#include "core/format.h"
#include "core/record.h"
#include "core/status.h"
#include "core/temp_files.h"
#include "core/ui_thread.h"
#include "core/wide.h"
#include "os/module.h"
#include "textio/textio_init.h"
#include "ui/crash_guard_win32.h"
#include "ui/loop_win32.h"
#include "ui/main_timer_win32.h"
#include "ui/message_box_win32.h"
#include "ui/status_message_win32.h"
#include "ui/status_window_win32.h"
#include "ui/string_messages.h"
#include "ui/toolkit_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

Text* g_scratch = nullptr;
Text* g_report = nullptr;
Text* g_settings = nullptr;
bool g_quitting = false;
int g_exit_code = 0;
bool g_started = false;

void record_platform_facts() {
  OSVERSIONINFOW v{};
  v.dwOSVersionInfoSize = sizeof v;
  GetVersionExW(&v);
  PlatformFacts& f = platform_facts();
  // On version 6.0 the default font is "メイリオ" only where the system has that face.
  const bool meiryo =
      v.dwMajorVersion == 6 && v.dwMinorVersion == 0 && font_face_exists(L"\x30E1\x30A4\x30EA\x30AA");
  apply_version(&f, v.dwMajorVersion, v.dwMinorVersion, meiryo);
  f.touch = (GetSystemMetrics(SM_DIGITIZER) & (0x40 | 0x80)) != 0;
}

void record_program_place() {
  Text* pfiles = special_folder(QXID("PFILES"));
  const std::string module = utf16_to_internal(os::module_path());
  platform_facts().under_program_files =
      pfiles &&
      path_under_folder(module.c_str(), std::string(text_contents(pfiles), text_length(pfiles)).c_str());
  text_release(pfiles);
}

void trace_message(const MSG& msg) {
  trace_to_report(g_report, msg);
}

void show_crash_report(const CrashInfo& info) {
  Text* report = crash_report_text(info.code, info.flags, info.address, info.stack);
  message_box(0, report ? text_contents(report) : "");
  text_release(report);
}

// The idle command ends the start-up; an open request names a record with FNAME and ARG.
bool main_timer_message(UINT message, WPARAM wp, LPARAM lp, LRESULT* result) {
  if (message == kMsgNotify && wp == QXID("IDLE")) {
    g_started = true;
    *result = 1;
    return true;
  }
  if (message == kMsgOpen && wp == QXID("OPEN")) {
    // Only a record handed over inside this program is believed.
    if (Text* record = claim_string(lp)) {
      const std::string file = record_get_string_or(record, QXID("FNAME"), "");
      const std::string args = record_get_string_or(record, QXID("ARG"), "");
      text_release(record);
      if (!file.empty()) open_in_editor(file.c_str(), args.c_str());
    }
    *result = 1;
    return true;
  }
  return false;
}

// The settings text: the system settings record of the folders and of the backups, and the
// shell's own settings.
void load_settings() {
  g_settings = load_settings_text(kSettingsTextPath);
  set_system_settings(g_settings);
  textio_init(g_settings);
  read_app_settings(g_settings, &app_settings());
}

void apply_settings() {
  const AppSettings& s = app_settings();
  LoopSettings& loop = loop_settings();
  loop.key_repeat = s.key_repeat;
  loop.repeat_all = s.repeat_all_keys;
  loop.first_delay = s.repeat_first;
  loop.next_delay = s.repeat_next;
  loop.trace = s.trace;
  set_trace_sink(trace_message);
  set_crash_guard_enabled(s.crash_guard);
  set_message_sounds(s.sounds);
}

BOOL CALLBACK count_frame(HWND w, LPARAM count) {
  if (has_class(w, kClassFrame)) ++*reinterpret_cast<int*>(count);
  return TRUE;
}

// The resident icon is a separate instance: it is started or closed to match the setting, unless
// another instance of the program is already running.
void resident_icon_rule() {
  int frames = 0;
  EnumWindows(count_frame, reinterpret_cast<LPARAM>(&frames));
  if (frames > 0) return;
  HWND icon = find_application_window(QXID("QXICON"));
  if (app_settings().resident_icon && !icon) {
    run_in_instance("", "", QXID("QXICON"));
  } else if (!app_settings().resident_icon && icon) {
    PostMessageW(icon, WM_CLOSE, 0, 0);
  }
}

// A file that mirrors the status log, for watching a run from outside (QX_STATUS_LOG).
void status_mirror_from_environment() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetEnvironmentVariableW(L"QX_STATUS_LOG", path, MAX_PATH);
  if (n > 0 && n < MAX_PATH) set_status_mirror(std::u16string(reinterpret_cast<const char16_t*>(path), n));
}

// The command list of the settings' stored command line ("@qx ..."), else of the process's own.
Text* command_list(int show) {
  AppSettings& s = app_settings();
  std::string line = s.qx_name.substr(0, 80);
  if (line.compare(0, 4, "@qx ") != 0)
    line = utf16_to_internal(reinterpret_cast<const char16_t*>(GetCommandLineW()));
  unsigned options = kCommandDefaultGroup | kCommandSkipProgram;
  if (s.files_open_editor) options |= kCommandFileEditor;
  ParsedCommandLine parsed = parse_command_line(line.c_str(), show, options, command_line_env());
  if (parsed.zero_selector) s.zero_selector = true;
  return parsed.list;
}

void start_up() {
  text_pool_init();
  char_class_table();
  g_scratch = text_new();
  record_platform_facts();
  record_program_place();
  install_thread_hooks();
  register_toolkit_classes();
  status_log();
  g_report = text_new();
  if (g_report) {
    static const char kReport[] = "qxcfg://idREPORT.txt";
    g_report->file_name = static_cast<char*>(std::malloc(sizeof kReport));
    if (g_report->file_name) std::memcpy(g_report->file_name, kReport, sizeof kReport);
  }
  register_ui_thread();
  create_main_timer_window();
  set_main_timer_handler(main_timer_message);
  install_status_window();
  install_message_boxes();
  set_crash_handler(show_crash_report);
  status_mirror_from_environment();
  load_settings();
  apply_settings();
  resident_icon_rule();
}

void shut_down() {
  g_quitting = true;
  text_release(g_scratch);
  g_scratch = nullptr;
  release_status_bar();
  debug_queue(QXID("DELETE"));
  status_release();
  release_toolkit_font();
  drop_unclaimed_strings();
  destroy_main_timer_window();
  release_status_window();
  delete_temp_copies();
  set_ask_handler(nullptr, nullptr);
  text_release(g_report);
  g_report = nullptr;
  debug_log_close();
  set_system_settings(nullptr);
  textio_init(nullptr);
  text_release(g_settings);
  g_settings = nullptr;
}

}  // namespace

int run_program(int show) {
  start_up();
  Text* list = command_list(show);
  HWND window = run_commands(list, false);
  text_release(list);
  if (window) {
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS);
    PostMessageW(main_timer_window(), kMsgNotify, QXID("IDLE"), 0);
    message_loop();
    SetErrorMode(previous);
  }
  shut_down();
  return g_exit_code;
}

void set_exit_code(int code) {
  g_exit_code = code;
}

Text* scratch_text() {
  return g_scratch;
}
Text* settings_text() {
  return g_settings;
}
Text* report_text() {
  return g_report;
}
bool quitting() {
  return g_quitting;
}

}  // namespace qx
