// The shell's settings, held once for the process.
#include "app/app_settings.h"

namespace qx {

AppSettings& app_settings() {
  static AppSettings settings;
  return settings;
}

}  // namespace qx
