// The plan's defaults, its installation folder and the folder rule.
#include "setup/plan.h"

#include "core/ask.h"
#include "core/format.h"
#include "core/record.h"
#include "setup/record_file.h"
#include "setup/setup_paths.h"

namespace qx {
namespace {

// Only ASCII a–z are changed. Every other byte, including the bytes of multibyte characters,
// passes through unchanged.
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

void set_string(Text* plan, Id key, const std::string& value) {
  record_set_string(plan, key, value.c_str());
}

}  // namespace

// A null record or a missing field gives an empty string. The length comes from n, not from a
// terminator.
std::string record_string(Text* record, Id name) {
  intptr_t n = 0;
  const char* p = record ? record_get_string(record, name, &n) : nullptr;
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// COMMON is 1 for a standard installation and 0 for user-only, and only one of STD and USER is
// set. Defaults are computed last because they read COMMON.
Text* new_setup_plan(bool user, const SetupContext& context) {
  Text* plan = text_new();
  if (!plan) return nullptr;
  record_set_int(plan, QXID("COMMON"), user ? 0 : 1);
  record_set_int(plan, user ? QXID("USER") : QXID("STD"), 1);
  record_set_int(plan, QXID("REGEXE"), 1);
  compute_plan_defaults(plan, context);
  return plan;
}

// EXE, when set, overrides DST and FOLDER entirely.
std::string installation_folder(Text* plan) {
  std::string folder = record_string(plan, QXID("EXE"));
  if (folder.empty())
    folder = join_path(record_string(plan, QXID("DST")), record_string(plan, QXID("FOLDER")));
  return strip_separators(folder);
}

// Trailing separators are stripped first, so the last component is never empty for a folder such
// as "C:\Apps\QX WRITE 2\".
void set_installation_folder(Text* plan, const std::string& folder) {
  const std::string f = strip_separators(folder);
  set_string(plan, QXID("DST"), parent_folder(f));
  set_string(plan, QXID("FOLDER"), last_component(f));
}

// DST and FOLDER are rewritten only when EXE is empty. A standard installation defaults to the
// program-files folder; a user-only one defaults to app_data\QXSoftware, which is created here.
void compute_plan_defaults(Text* plan, const SetupContext& context) {
  if (!plan) return;
  const bool common = record_get_int(plan, QXID("COMMON")) != 0;
  if (record_string(plan, QXID("EXE")).empty()) {
    std::string dst = context.program_files;
    if (!common) {
      dst = join_path(context.app_data, "QXSoftware");
      ensure_folder(dst);
    }
    set_string(plan, QXID("DST"), dst);
    set_string(plan, QXID("FOLDER"), kDefaultFolderName);
  }
  if (common) {
    set_string(plan, QXID("ICON"), kDefaultShortcutName);
  } else {
    Text* name = text_format("%s (%s)", kDefaultShortcutName, context.login.c_str());
    record_set_string(plan, QXID("ICON"), name);
    text_release(name);
  }
  // The folder is derived after DST and FOLDER are reset, so the settings file is looked up in the
  // new default folder. Its nonempty ICON and its SPEAK override the plan.
  const std::string folder = installation_folder(plan);
  if (Text* installed = load_record_file(join_path(folder, kSettingsFile))) {
    const std::string icon = record_string(installed, QXID("ICON"));
    if (!icon.empty()) set_string(plan, QXID("ICON"), icon);
    record_set_int(plan, QXID("SPEAK"), record_get_int(installed, QXID("SPEAK")));
    text_release(installed);
  }
  // The start-menu entry is offered for a new installation only; an earlier one has its own.
  record_set_int(plan, QXID("REGSM"), file_exists(join_path(folder, kEditorProgram)) ? 0 : 1);
  // REGDT is switched on for every kind and every folder.
  record_set_int(plan, QXID("REGDT"), 1);
}

// The path must be strictly longer than the folder, so equal strings give false. Single bytes are
// compared ignoring ASCII case, and multibyte characters, whose length comes from text_char_len,
// are compared exactly. For example, folder "C:\Program Files" and path "c:\program files\QX" give
// true.
bool is_below_folder(const std::string& path, const std::string& folder) {
  if (folder.empty() || path.size() <= folder.size()) return false;
  for (size_t i = 0; i < folder.size();) {
    const int n = text_char_len(folder.c_str() + i);
    // A length of 0 is handled as a single byte, so the loop always advances.
    if (n <= 1) {
      if (upper(path[i]) != upper(folder[i])) return false;
      ++i;
    } else {
      if (path.compare(i, static_cast<size_t>(n), folder, i, static_cast<size_t>(n)) != 0) return false;
      i += static_cast<size_t>(n);
    }
  }
  return true;
}

// A standard installation must lie below program_files; a user-only one must not. The booleans are
// compared for equality.
bool folder_rule_holds(Text* plan, const SetupContext& context) {
  const bool common = record_get_int(plan, QXID("COMMON")) != 0;
  return is_below_folder(installation_folder(plan), context.program_files) == common;
}

// The message names the program-files folder for both kinds.
bool check_folder_rule(Text* plan, const SetupContext& context) {
  if (folder_rule_holds(plan, context)) return true;
  Text* message = text_format(
      "フォルダの指定が間違っています。\n[標準]セットアップでは%s以下に、\n[ユーザ専用]では%"
      "s以外のフォルダを指定"
      "してください。\n",
      context.program_files.c_str(), context.program_files.c_str());
  ask_user(0, message ? text_contents(message) : "");
  text_release(message);
  return false;
}

}  // namespace qx
