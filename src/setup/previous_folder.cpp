// The previous folder's registry value. "Software" must exist; the two levels below it are
// created when missing.
#include "setup/previous_folder.h"

#include "core/record.h"
#include "core/wide.h"
#include "os/registry.h"
#include "setup/plan.h"
#include "setup/setup_paths.h"

namespace qx {
namespace {

// COMMON selects the machine root or the user's root. "Software" is only opened; if it is missing
// the key returned is invalid, so later reads and writes fail.
os::RegistryKey product_key(Text* plan) {
  const os::RegistryRoot root =
      record_get_int(plan, QXID("COMMON")) ? os::RegistryRoot::kLocalMachine : os::RegistryRoot::kCurrentUser;
  const os::RegistryKey software = os::RegistryKey(root).open(u"Software");
  return software.valid() ? software.create(u"QXSoftware\\QXW2") : os::RegistryKey();
}

}  // namespace

bool read_previous_folder(Text* plan) {
  std::u16string folder;
  // If the value is missing or unreadable, HIST keeps its old contents and the result is false.
  if (!product_key(plan).get_string(u"folder", &folder)) return false;
  return record_set_string(plan, QXID("HIST"), utf16_to_internal(folder).c_str());
}

bool use_previous_folder(Text* plan) {
  if (!read_previous_folder(plan)) return false;
  const std::string previous = record_string(plan, QXID("HIST"));
  // An empty HIST leaves DST and FOLDER untouched and reports no change.
  if (previous.empty()) return false;
  set_installation_folder(plan, previous);
  return true;
}

bool write_previous_folder(Text* plan) {
  // The value stored is DST joined with FOLDER, taken from those fields rather than from EXE.
  const std::string folder = join_path(record_string(plan, QXID("DST")), record_string(plan, QXID("FOLDER")));
  return product_key(plan).set_string(u"folder", wide_path(folder));
}

}  // namespace qx
