// The setup window: its start, in steps that the " -debug" option traces, and its command
// handler. The setup run itself belongs to the setup plan; until it is there, the commands that
// would start it answer with a line in the status window.
#include "app/setup_window_win32.h"

#include "app/platform_facts.h"
#include "app/setup_kind.h"
#include "app/speech_win32.h"
#include "app/start_options.h"
#include "core/record.h"
#include "core/status.h"
#include "core/wide.h"
#include "os/module.h"
#include "ui/frame_win32.h"
#include "ui/message_box_win32.h"
#include "ui/status_window_win32.h"
#include "ui/string_messages.h"
#include "ui/toolkit_win32.h"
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

void not_yet(Id command) {
  status_print("%ID: この版のセットアップではまだ実行できません\n", command);
}

LRESULT command(SetupWindow* s, Id id, LPARAM value) {
  switch (id) {
    case QXID("START"):
    case QXID("WLIST1"):
      return 1;
    case QXID("SHOW"):
      ShowWindow(s->frame, static_cast<int>(value));
      return 1;
    case QXID("STAT"):
      status_window_command(QXID("STATW1"));
      return 1;
    case QXID("EXIT"):
      close_frame(s->frame);
      return 1;
    case QXID("UNINST"):
      // Uninstalling replaces the setup that the timer would start.
      KillTimer(s->frame, kSetupTimer);
      not_yet(id);
      return 1;
    case QXID("SET"):
    case QXID("HLPSUP"):
    case QXID("VIEW"):
    case QXID("REGEXT"):
    case QXID("REGS"):
      not_yet(id);
      return 1;
    default:
      return 0;
  }
}

LRESULT setup_hook(HWND frame, UINT m, WPARAM wp, LPARAM lp, void* data) {
  auto* s = static_cast<SetupWindow*>(data);
  switch (m) {
    case kMsgCommand:
      return command(s, static_cast<Id>(wp), lp);
    case kMsgString:
      if (wp == QXID("EXT")) {
        if (Text* t = claim_string(lp)) {
          text_release(s->extension);
          s->extension = t;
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
  if (kind == QXID("USER")) record_set_int(s->plan, QXID("COMMON"), 0);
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
  // The plan's defaults (folder, name, options) are filled by the setup plan.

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
