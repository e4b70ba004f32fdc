// The setup window: its start, in steps that the " -debug" option traces, and its command
// handler, which runs the setup, the uninstall and the help texts through the setup engine.
#include "app/setup_window_win32.h"

#include "app/package_mode_win32.h"
#include "app/platform_facts.h"
#include "app/program_win32.h"
#include "app/setup_kind.h"
#include "app/speech_win32.h"
#include "app/start_options.h"
#include "assoc/association_dialogs_win32.h"
#include "assoc/extension_dialogs.h"
#include "core/record.h"
#include "core/status.h"
#include "core/wide.h"
#include "os/module.h"
#include "package/archive_modes.h"
#include "package/archive_open.h"
#include "setup/help_section.h"
#include "setup/plan.h"
#include "setup/run_installation.h"
#include "setup/running_check.h"
#include "setup/setup_status.h"
#include "setup/unattended.h"
#include "setup/uninstall.h"
#include "setup/wizard_win32.h"
#include "ui/frame_win32.h"
#include "ui/message_box_win32.h"
#include "ui/status_window_win32.h"
#include "ui/string_messages.h"
#include "ui/text_viewer_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/view_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

const char kSetupMenu[] =
    "..セットアップ(&F)\n"
    "SET\tセットアップ開始(&S)...\n"
    "HLPSUP\tセットアップについて(&H)\n"
    "--\n"
    "VIEW\t作成ファイル一覧の表示(&V)\n"
    "STAT\tステータス表示(&T)\n"
    "--\n"
    "EXIT\t終了(&C/&X)\n";

constexpr wchar_t kRecordProperty[] = L"qx.setup";

void trace(const SetupWindow* s, int line) {
  if (s->debug) message_box_f(0, "%d@%s", line, "cab");
}

uintptr_t self_of(const SetupWindow* s) {
  return reinterpret_cast<uintptr_t>(s->frame);
}

// An unattended run ends the program with its outcome as the exit code.
void finish_unattended(SetupWindow* s, bool ok) {
  set_exit_code(ok ? 0 : 1);
  PostMessageW(s->frame, WM_CLOSE, 0, 0);
}

// The log of an unattended run: the file named with -log, else "qxsetup.log" beside the program.
std::string unattended_log_path(const SetupWindow* s) {
  if (!s->log_path.empty()) return s->log_path;
  return program_folder_of(s->context) + "\\qxsetup.log";
}

// The release notes of the archive into the status view, kept for the help texts; the images
// of the archive to temporary files.
void load_release_notes(SetupWindow* s) {
  const ArchiveView* view = open_package_archive();
  if (!view || !archive_release_notes(*view, &s->notes)) return;
  text_clear(s->status_text);
  text_insert(s->status_text, s->notes.data(), kInsertLength | static_cast<uint32_t>(s->notes.size()));
  // The notes are read from their first line.
  view_refresh(s->status_view);
  view_scroll_home(s->status_view);
  write_archive_images(*view);
}

// Shows the help section of a help command (HLPSUP and the others) and marks it as shown.
void show_help(SetupWindow* s, Id command) {
  std::string section;
  if (help_section(s->notes, help_section_id(command), &section)) {
    show_text_viewer("QXW2について", section.data(), section.size());
  }
  record_set_int(s->plan, command, 1);
}

// The setup run: running check, wizard, running check, installation; the window closes after it
// whatever the outcome.
void setup_run(SetupWindow* s) {
  platform_facts().setup_running = true;
  if (s->quiet) {
    UnattendedSetup options;
    options.user = s->user;
    options.folder = s->folder;
    options.log_path = unattended_log_path(s);
    options.self_window = self_of(s);
    const bool ok = run_setup_unattended(options, s->context);
    platform_facts().setup_running = false;
    finish_unattended(s, ok);
    return;
  }
  if (running_check(kSetupRunningTexts, self_of(s))) {
    const ArchiveView* view = open_package_archive();
    WizardOptions wizard;
    wizard.context = &s->context;
    wizard.archive_date = view ? archive_program_date(*view) : 0;
    wizard.help = [s](void*) { show_help(s, QXID("HLPSUP")); };
    if (run_setup_wizard(s->frame, s->plan, wizard) && running_check(kSetupRunningTexts, self_of(s))) {
      run_installation(s->plan, view, s->context);
    }
  }
  platform_facts().setup_running = false;
  PostMessageW(s->frame, WM_CLOSE, 0, 0);
}

// The uninstall of the installation the program lies in; the window closes after it.
void uninstall_run(SetupWindow* s) {
  Text* title = text_format("%s アンインストール", kProductTitle);
  set_frame_title(s->frame, title ? text_contents(title) : kProductTitle);
  text_release(title);
  if (s->quiet) {
    UnattendedUninstall options;
    options.log_path = unattended_log_path(s);
    options.self_window = self_of(s);
    finish_unattended(s, run_uninstall_unattended(options, s->context));
    return;
  }
  UninstallOptions options;
  options.self_window = self_of(s);
  uninstall(s->plan, s->context, options);
  PostMessageW(s->frame, WM_CLOSE, 0, 0);
}

// The editor that the association dialogs bind: "qxeditor.exe" beside this program.
AssocTarget editor_beside_program(const SetupWindow* s) {
  return AssocTarget{program_folder_of(s->context) + "\\qxeditor.exe", s->context.nt6};
}

// REGEXT: the list of bound extensions with Add and Remove; the window closes after it.
void extension_list_run(SetupWindow* s) {
  print_association_heading(program_folder_of(s->context));
  if (s->context.nt6) message_box(0, kAssociationNotice);
  run_extension_list(s->frame, s->plan, editor_beside_program(s));
  PostMessageW(s->frame, WM_CLOSE, 0, 0);
}

// REGS: the other associations (the HTML-editor entry); the window closes after it.
void other_associations_run(SetupWindow* s) {
  run_other_associations(s->frame, editor_beside_program(s).editor);
  PostMessageW(s->frame, WM_CLOSE, 0, 0);
}

LRESULT command(SetupWindow* s, Id id, LPARAM value) {
  switch (id) {
    case QXID("START"):
      return 1;
    case QXID("WLIST1"):
      load_release_notes(s);
      return 1;
    case QXID("SHOW"):
      ShowWindow(s->frame, static_cast<int>(value));
      return 1;
    case QXID("STAT"):
      status_window_command(QXID("STATW1"));
      print_setup_status(s->plan, s->context);
      return 1;
    case QXID("EXIT"):
      close_frame(s->frame);
      return 1;
    case QXID("UNINST"):
      // Uninstalling replaces the setup that the timer would start.
      KillTimer(s->frame, kSetupTimer);
      if (s->quiet) {
        // The switches after -uninst on the command line (-log) arrive after it: run once they are in.
        PostMessageW(s->frame, kMsgCommand, QXID("UNINSQ"), 0);
      } else {
        uninstall_run(s);
      }
      return 1;
    case QXID("UNINSQ"):
      uninstall_run(s);
      return 1;
    case QXID("SET"):
      setup_run(s);
      return 1;
    case QXID("HLPSUP"):
    case QXID("UPDATE"):
    case QXID("TXCDEV"):
    case QXID("TXC"):
    case QXID("QX0"):
    case QXID("QX5"):
    case QXID("QX6"):
      show_help(s, id);
      return 1;
    case QXID("VIEW"):
      if (const ArchiveView* view = open_package_archive()) {
        list_archive_destinations(*view, installation_folder(s->plan).c_str());
      }
      return 1;
    case QXID("WAIT"):
      // "-wait": the window waits for its menu instead of starting the setup by itself.
      KillTimer(s->frame, kSetupTimer);
      return 1;
    case QXID("REGEXT"):
      KillTimer(s->frame, kSetupTimer);
      extension_list_run(s);
      return 1;
    case QXID("REGS"):
      KillTimer(s->frame, kSetupTimer);
      other_associations_run(s);
      return 1;
    default:
      return package_command(s, id) ? 1 : 0;
  }
}

LRESULT setup_hook(HWND frame, UINT m, WPARAM wp, LPARAM lp, void* data) {
  auto* s = static_cast<SetupWindow*>(data);
  switch (m) {
    case kMsgCommand: {
      // A run (the setup, the uninstall) keeps this record on its stack while its questions and
      // dialogs dispatch messages: meanwhile no second command may start or close the window.
      if (s->running) return 1;
      s->running = true;
      const LRESULT result = command(s, static_cast<Id>(wp), lp);
      s->running = false;
      return result;
    }
    case WM_CLOSE:
      // The run closes the window itself when it ends.
      return s->running ? 1 : 0;
    case kMsgString:
      if (wp == QXID("EXT")) {
        if (Text* t = claim_string(lp)) {
          // The plan's EXT presets the extension list's Add.
          if (s->plan) record_set_string(s->plan, QXID("EXT"), text_contents(t));
          text_release(s->extension);
          s->extension = t;
        }
        return 1;
      }
      if (wp == QXID("DST") || wp == QXID("LOG")) {
        if (Text* t = claim_string(lp)) {
          (wp == QXID("DST") ? s->folder : s->log_path) = text_contents(t);
          text_release(t);
        }
        return 1;
      }
      return 0;
    case kMsgQuery:
      return wp == QXID("GETAPP") ? static_cast<LRESULT>(QXID("CAB")) : 0;
    case WM_TIMER:
      if (wp != kSetupTimer) return 0;
      KillTimer(frame, kSetupTimer);
      if (s->first_timer) load_speech_module();
      s->first_timer = false;
      PostMessageW(frame, kMsgCommand, QXID("SET"), 0);
      return 1;
    case WM_NCDESTROY:
      RemovePropW(frame, kRecordProperty);
      remove_frame_hook(frame, setup_hook, s);
      text_release(s->status_text);
      text_release(s->plan);
      text_release(s->extension);
      delete s;
      return 0;
    default:
      return 0;
  }
}

void create_plan(SetupWindow* s) {
  s->plan = text_new();
  if (!s->plan) return;
  const std::string program = utf16_to_internal(os::module_path());
  const Id kind = initial_setup_kind(s->user, platform_facts().under_program_files, program.c_str());
  record_set_int(s->plan, QXID("COMMON"), kind == QXID("USER") ? 0 : 1);
  record_set_int(s->plan, kind, 1);
  record_set_int(s->plan, QXID("REGEXE"), 1);
}

}  // namespace

HWND setup_window_start() {
  HWND frame = new_top_level_frame();
  if (!frame) return nullptr;
  if (!main_window()) set_main_window(frame);
  auto* s = new SetupWindow;
  s->frame = frame;
  SetPropW(frame, kRecordProperty, s);
  const StartOptions options = read_start_options(reinterpret_cast<const char16_t*>(GetCommandLineW()));
  s->debug = options.debug;
  s->user = options.user;
  s->quiet = options.quiet;
  s->context = current_setup_context(platform_facts().nt6);
  if (s->quiet) answer_questions_unattended();

  trace(s, 5505);
  Text* menu = text_new();
  text_append(menu, kSetupMenu);
  set_frame_part(frame, QXID("MENU"), menu);
  text_release(menu);
  HINSTANCE inst = toolkit_instance();
  SetClassLongPtrW(frame, GCLP_HICON,
                   reinterpret_cast<LONG_PTR>(
                       LoadImageW(inst, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));

  trace(s, 5512);
  add_frame_hook(frame, setup_hook, s, false);
  pane_of(frame);

  trace(s, 5515);
  s->status_text = text_new();
  ViewSetup view;
  view.kind = ViewKind::kText;
  view.child = kChildMain;
  view.text = s->status_text;
  view.follow_end = true;
  s->status_view = add_frame_view(frame, view, 0);

  trace(s, 5523);
  Text* title = text_format("%s セットアップ", kProductTitle);
  set_frame_title(frame, title ? text_contents(title) : kProductTitle);
  text_release(title);

  trace(s, 5525);
  create_plan(s);

  trace(s, 5539);
  if (s->plan) compute_plan_defaults(s->plan, s->context);

  trace(s, 5544);
  SetWindowPos(frame, nullptr, 0, 0, 640, 440, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(frame, SW_SHOW);
  SetTimer(frame, kSetupTimer, 500, nullptr);
  PostMessageW(frame, kMsgCommand, QXID("WLIST1"), 0);
  return frame;
}

SetupWindow* setup_window(HWND frame) {
  return frame && is_frame(frame) ? static_cast<SetupWindow*>(GetPropW(frame, kRecordProperty)) : nullptr;
}

}  // namespace qx
