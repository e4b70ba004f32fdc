// The plan's association options after an installation: bound where asked, unbound where left
// at 0, untouched where they already agree.
#include "setup/association_options.h"

#include <gtest/gtest.h>

#include "assoc/association.h"
#include "core/record.h"
#include "os/registry.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

TEST(AssociationOptions, ChangeOnlyWhatDiffersFromTheRegistry) {
  register_ui_thread();
  const os::RegistryKey root(os::RegistryRoot::kClassesRoot);
  std::u16string earlier;
  const bool had_txt = root.open(u".txt").get_string(nullptr, &earlier);
  const AssocTarget editor{"C:\\QX WRITE 2\\qxwrite.exe", true};
  Text* plan = text_new();
  // Under Wine the class registry is shared with the other tests: start from ".txt" unbound.
  bind_extension(".txt", QXID("EDIT"), false, editor);
  bind_extension(".txt", QXID("OPEN"), false, editor);

  record_set_int(plan, QXID("REGTXT"), 1);
  EXPECT_EQ(apply_association_options(plan, editor), 1);
  EXPECT_TRUE(is_bound(".txt", QXID("EDIT"), editor));
  EXPECT_TRUE(is_bound(".txt", QXID("OPEN"), editor));
  EXPECT_EQ(apply_association_options(plan, editor), 0);  // already bound

  record_set_int(plan, QXID("REGTXT"), 0);
  EXPECT_EQ(apply_association_options(plan, editor), 1);
  EXPECT_FALSE(is_bound(".txt", QXID("EDIT"), editor));
  EXPECT_FALSE(is_bound(".txt", QXID("OPEN"), editor));

  if (had_txt) root.open(u".txt").set_string(nullptr, earlier);
  text_release(plan);
}

}  // namespace
}  // namespace qx::test
