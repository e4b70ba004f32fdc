// The package mode of the setup window. Any of its commands stops the setup timer and puts the
// developer menu in place of the setup menu, so that a build started from the command line is
// never followed by the setup; the builds run on the window's thread, and with the setting CHECK
// every text file is shown for review as it is added.
#include "app/package_mode_win32.h"

#include <string>

#include "app/program_win32.h"
#include "app/settings_file.h"
#include "core/record.h"
#include "core/status.h"
#include "package/archive_build.h"
#include "textio/decode.h"
#include "textio/detect.h"
#include "ui/frame_win32.h"
#include "ui/text_viewer_win32.h"
#include "ui/window_messages.h"

namespace qx {

namespace {

const char kPackageMenu[] =
    "..メニュー(&F)\n"
    "NEWNE\tCAB(必要セット)の作成(&2)\n"
    "--\n"
    "CHECK\tファイル内容の確認(&H)\n"
    "VIEW\t作成ファイル一覧の表示(&V)\n"
    "STATW\tステータスウィンドウ(&S)\n"
    "EXIT\t終了(&C/&X)\n";

void enter_package_mode(SetupWindow* s) {
  KillTimer(s->frame, kSetupTimer);
  Text* menu = text_new();
  text_append(menu, kPackageMenu);
  set_frame_part(s->frame, QXID("MENU"), menu);
  text_release(menu);
  Text* title = text_format("%s CAB作成", kProductTitle);
  set_frame_title(s->frame, title ? text_contents(title) : kProductTitle);
  text_release(title);
}

// A file under review, converted from the encoding it was found to have.
void review_file(const char* path, const std::string& contents, void*) {
  std::string shown;
  if (!decode_bytes(contents.data(), contents.size(), detect_encoding(contents.data(), contents.size()),
                    shown))
    shown = contents;
  show_text_viewer(path, shown.data(), shown.size());
}

bool build(BuildKind kind) {
  BuildOptions options;
  options.kind = kind;
  options.check = record_get_int(settings_text(), QXID("CHECK")) != 0;
  options.review = review_file;
  return build_package_archive(options);
}

}  // namespace

bool package_command(SetupWindow* s, Id id) {
  switch (id) {
    case QXID("CAB"):
      enter_package_mode(s);
      return true;
    case QXID("CABEXE"):
      // The unattended build: the status window shows its progress, NEWS ends the program.
      enter_package_mode(s);
      ShowWindow(s->frame, SW_SHOW);
      PostMessageW(s->frame, kMsgCommand, QXID("STATW"), 0);
      PostMessageW(s->frame, kMsgCommand, QXID("NEWS"), 0);
      return true;
    case QXID("NEW"):
    case QXID("NEWNE"):
      enter_package_mode(s);
      build(BuildKind::kQuick);
      return true;
    case QXID("NEWSS"):
      enter_package_mode(s);
      build(BuildKind::kFull);
      return true;
    case QXID("NEWS"):
      // The exit code tells a calling script whether the archive was made.
      enter_package_mode(s);
      set_exit_code(build(BuildKind::kQuick) ? 0 : 1);
      PostMessageW(s->frame, WM_CLOSE, 0, 0);
      return true;
    case QXID("CHECK"): {
      bool saved = false;
      const int on = toggle_setting(settings_text(), QXID("CHECK"), kSettingsTextPath, &saved);
      status_print(on ? "ファイル内容の確認: する\n" : "ファイル内容の確認: しない\n");
      if (!saved) status_print("%sに保存できませんでした\n", kSettingsTextPath);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace qx
