// The administrator test: outside the program-files folder writing is allowed; inside it, only
// when the test file can be renamed and renamed back, and a refusal can tell the user what to do.
#include "app/shell_win32.h"

#include <gtest/gtest.h>

#include "../ui/gui_driver_win32.h"
#include "app/platform_facts.h"
#include "core/path.h"
#include "os/files.h"

namespace qx {
namespace {

using testing::GuiDriver;
using testing::press;

TEST(AdministratorTest, RenamesTheTestFileThereAndBack) {
  const std::u16string file = resolve_path("qx://idtemp.sys");
  const std::u16string moved = resolve_path("qx://idtemp~~.sys");
  os::delete_file(file.c_str());

  platform_facts().under_program_files = false;
  EXPECT_TRUE(administrator_allowed(false));

  platform_facts().under_program_files = true;
  EXPECT_FALSE(administrator_allowed(false)) << "no test file, yet allowed";
  {
    GuiDriver driver({press(VK_RETURN)});
    EXPECT_FALSE(administrator_allowed(true));
    ASSERT_FALSE(driver.seen().empty()) << "the refusal showed no message";
  }

  ASSERT_TRUE(os::write_whole_file(file.c_str(), "", 0));
  EXPECT_TRUE(administrator_allowed(false));
  EXPECT_TRUE(os::path_exists(file.c_str())) << "the test file was not renamed back";
  EXPECT_FALSE(os::path_exists(moved.c_str()));
  os::delete_file(file.c_str());
  platform_facts().under_program_files = false;
}

}  // namespace
}  // namespace qx
