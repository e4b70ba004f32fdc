// The start options of the setup window.
#include "app/start_options.h"

namespace qx {

StartOptions read_start_options(std::u16string_view command_line) {
  StartOptions o;
  o.debug = command_line.find(u" -debug") != std::u16string_view::npos;
  o.user = command_line.find(u" -user") != std::u16string_view::npos;
  o.quiet = command_line.find(u" -quiet") != std::u16string_view::npos;
  return o;
}

}  // namespace qx
