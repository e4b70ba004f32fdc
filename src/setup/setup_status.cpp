// STAT: what the setup would use, printed to the status log.
#include "setup/setup_status.h"

#include "core/record.h"
#include "core/status.h"

namespace qx {

void print_setup_status(Text* plan, const SetupContext& context) {
  status_print("common: %d\n", record_get_int(plan, QXID("COMMON")));
  status_print("user: %s\n", context.login.c_str());
  status_print("desktop: %s\n", context.desktop.c_str());
  status_print("startmenu: %s\n", context.start_menu.c_str());
  status_print("common-startmenu: %s\n", context.common_start_menu.c_str());
}

}  // namespace qx
