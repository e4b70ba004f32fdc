// Association options: compared with the extensions bound now, changed only where they differ.
#include "setup/association_options.h"

#include <string>

#include "core/format.h"
#include "core/record.h"
#include "setup/plan.h"

namespace qx {
namespace {

// Rewinds the list on every call, because the same text is searched once per option, then compares
// each whole line byte for byte with the extension, case included; an empty list gives false.
bool listed(Text* list, const std::string& extension) {
  text_rewind(list);
  for (; !text_at_end(list); text_next_line(list)) {
    intptr_t n = 0;
    const char* line = text_line(list, &n);
    if (std::string(line, static_cast<size_t>(n)) == extension) return true;
  }
  return false;
}

}  // namespace

int apply_association_options(Text* plan, const AssocTarget& target) {
  Text* bound = text_new();
  // When the scratch list cannot be made, no option is applied and the result is 0, the same as
  // "nothing changed".
  if (!bound) return 0;
  list_bound_extensions(bound, target);
  int changed = 0;
  for (const AssociationOption& option : kAssociationOptions) {
    char extension[16];
    format_to_buffer(extension, ".%id", option.extension);
    const bool on = record_get_int(plan, option.key) != 0;
    // Only a mismatch leads to a change. For example, REGTXT 0 with the extension bound unbinds
    // both verbs and counts 1, while REGTXT 1 with it already bound is skipped.
    if (on == listed(bound, extension)) continue;
    bind_extension(extension, QXID("EDIT"), on, target);
    bind_extension(extension, QXID("OPEN"), on, target);
    ++changed;
  }
  text_release(bound);
  return changed;
}

}  // namespace qx
