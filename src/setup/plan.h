// The setup plan: a header record that holds every choice of an installation, keyed by
// identifiers (COMMON, DST, FOLDER, EXE, ICON, REGSM, REGDT, REGTXT, REGEXE, SPEAK, RESCUE,
// CANCEL …), its defaults, the installation folder it names and the rule that folder must obey.
#pragma once

#include <string>

#include "core/identifier.h"
#include "core/text.h"
#include "setup/setup_context.h"

namespace qx {

inline constexpr char kProductName2[] = "QX Writing Editor 2";
inline constexpr char kDefaultFolderName[] = "QX WRITE 2";
inline constexpr char kDefaultShortcutName[] = "QX Write 2";
inline constexpr char kEditorProgram[] = "qxwrite.exe";
inline constexpr char kSettingsFile[] = "idsystem.sys";

// One option of the association table: the plan key, the extension's identifier (TXT for
// ".txt"), the access key and the label.
struct AssociationOption {
  Id key;
  Id extension;
  char access_key;
  const char* label;
};
inline constexpr AssociationOption kAssociationOptions[] = {
    {QXID("REGTXT"), QXID("TXT"), 'T', "テキストファイル"},
};

// A new plan for a standard (user false) or user-only installation: COMMON and the kind's key
// (STD or USER) set, REGEXE on, and the defaults computed. The caller releases it.
Text* new_setup_plan(bool user, const SetupContext& context);

// The installation folder: EXE when the plan has it, else DST, a backslash and FOLDER; never
// with a trailing separator.
std::string installation_folder(Text* plan);

// Sets DST and FOLDER so that they name folder (its parent and its last component).
void set_installation_folder(Text* plan, const std::string& folder);

// Recomputes the defaults after the kind (COMMON) changed: DST and FOLDER (unless the plan has
// EXE), ICON (the installed settings' name wins), SPEAK from the installed settings, REGSM (only
// for a new installation) and REGDT.
void compute_plan_defaults(Text* plan, const SetupContext& context);

// True when path lies below folder: longer, and beginning with it (ASCII letters in either
// case, double-byte characters exact).
bool is_below_folder(const std::string& path, const std::string& folder);

// A standard installation must lie below the program-files folder, a user-only one elsewhere.
bool folder_rule_holds(Text* plan, const SetupContext& context);
// As above; when the rule is broken the user is told (OK box).
bool check_folder_rule(Text* plan, const SetupContext& context);

// A string field of a record as a std::string; empty when missing.
std::string record_string(Text* record, Id name);

}  // namespace qx
