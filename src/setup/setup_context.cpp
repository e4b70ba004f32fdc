// The machine's folders through the core's special folders, read once per setup run.
#include "setup/setup_context.h"

#include "core/folders.h"
#include "setup/setup_paths.h"

namespace qx {
namespace {

// Copies the folder text by its length. An unknown folder yields an empty string, which later code
// such as shortcut_files treats as no folder.
std::string folder(Id id) {
  Text* t = special_folder(id);
  if (!t) return {};
  std::string s(text_contents(t), static_cast<size_t>(text_length(t)));
  text_release(t);
  return s;
}

}  // namespace

SetupContext current_setup_context(bool nt6) {
  SetupContext c;
  c.program_files = folder(QXID("PFILES"));
  c.app_data = folder(QXID("APDAT"));
  c.desktop = folder(QXID("DESK"));
  c.start_menu = folder(QXID("STARTP"));
  c.common_start_menu = folder(QXID("STARTC"));
  c.login = folder(QXID("LOGIN"));
  // If there is no program path, program stays empty, and program_folder_of then returns an empty
  // folder.
  Text* program = program_folder();
  if (program) {
    c.program.assign(text_contents(program), static_cast<size_t>(text_length(program)));
    text_release(program);
  }
  c.nt6 = nt6;
  return c;
}

std::string program_folder_of(const SetupContext& context) {
  return parent_folder(context.program);
}

}  // namespace qx
