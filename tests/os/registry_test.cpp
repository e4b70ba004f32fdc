// The registry seam: the same behaviour from the in-memory registry natively and from advapi32
// under Wine.
#include "os/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qx::os {
namespace {

// Every key the tests make lies below this one under the current user.
constexpr char16_t kBase[] = u"Software\\QXRegistryTest";

class Registry : public ::testing::Test {
 protected:
  RegistryKey user{RegistryRoot::kCurrentUser};
  // Deepest first, because a key with subkeys refuses deletion (OnlyKeysWithoutSubkeysAreDeleted).
  // Results are ignored, so keys a test never made do no harm.
  void TearDown() override {
    for (const char16_t* k : {u"Software\\QXRegistryTest\\a\\b\\c", u"Software\\QXRegistryTest\\a\\b",
                              u"Software\\QXRegistryTest\\a\\d", u"Software\\QXRegistryTest\\a", kBase}) {
      user.delete_subkey(k);
    }
  }
};

TEST_F(Registry, KeysAreCreatedLevelByLevelAndOpenedWithoutRegardToCase) {
  EXPECT_FALSE(user.open(u"Software\\QXRegistryTest\\a").valid());
  // create makes every missing level in one call, whereas open needs them all to exist.
  RegistryKey c = user.create(u"Software\\QXRegistryTest\\a\\b\\c");
  ASSERT_TRUE(c.valid());
  EXPECT_TRUE(user.open(u"software\\qxregistrytest\\A\\B").valid());
  const RegistryKey a = user.open(u"Software\\QXRegistryTest\\a");
  EXPECT_TRUE(a.create(u"d").valid());
  std::set<std::u16string> names;
  std::u16string name;
  // subkey_name is called with rising indices until it fails; a set is used so that the order is
  // not checked.
  for (uint32_t i = 0; a.subkey_name(i, &name); ++i) names.insert(name);
  EXPECT_EQ(names, (std::set<std::u16string>{u"b", u"d"}));
  EXPECT_FALSE(RegistryKey().open(u"x").valid());  // an invalid key opens nothing
}

TEST_F(Registry, StringAndNumberValues) {
  const RegistryKey k = user.create(kBase);
  // The null name addresses the default value.
  ASSERT_TRUE(k.set_string(nullptr, u"default"));
  ASSERT_TRUE(k.set_string(u"Name", u"テキスト"));
  ASSERT_TRUE(k.set_dword(u"Flags", 0x10000));
  std::u16string s;
  uint32_t n = 0;
  EXPECT_TRUE(k.get_string(nullptr, &s));
  EXPECT_EQ(s, u"default");
  EXPECT_TRUE(k.get_string(u"", &s));  // the empty name is the default value too
  EXPECT_EQ(s, u"default");
  // Value names match without regard to case.
  EXPECT_TRUE(k.get_string(u"NAME", &s));
  EXPECT_EQ(s, u"テキスト");
  EXPECT_TRUE(k.get_dword(u"flags", &n));
  EXPECT_EQ(n, 0x10000u);
  EXPECT_FALSE(k.get_dword(u"Name", &n));  // kinds are not converted
  EXPECT_FALSE(k.get_string(u"Flags", &s));
  // An empty string is a stored value, distinct from a missing one.
  EXPECT_TRUE(k.set_string(u"Name", u""));
  EXPECT_TRUE(k.get_string(u"Name", &s));
  EXPECT_EQ(s, u"");
  EXPECT_TRUE(k.delete_value(u"Name"));
  EXPECT_FALSE(k.get_string(u"Name", &s));
  // Deleting an absent value fails.
  EXPECT_FALSE(k.delete_value(u"Name"));
}

TEST_F(Registry, OnlyKeysWithoutSubkeysAreDeleted) {
  RegistryKey b = user.create(u"Software\\QXRegistryTest\\a\\b");
  // Only the child's existence matters here, so its key is not kept.
  user.create(u"Software\\QXRegistryTest\\a\\b\\c");
  EXPECT_FALSE(user.delete_subkey(u"Software\\QXRegistryTest\\a\\b"));
  EXPECT_TRUE(user.delete_subkey(u"Software\\QXRegistryTest\\a\\b\\c"));
  EXPECT_TRUE(user.delete_subkey(u"Software\\QXRegistryTest\\a\\b"));
  EXPECT_FALSE(user.open(u"Software\\QXRegistryTest\\a\\b").valid());
  // Deleting a key that is already gone fails.
  EXPECT_FALSE(user.delete_subkey(u"Software\\QXRegistryTest\\a\\b"));
  // A key that was deleted while open takes no values.
  EXPECT_FALSE(b.set_string(nullptr, u"x"));
}

}  // namespace
}  // namespace qx::os
