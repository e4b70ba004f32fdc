// The non-text extension list: base list by configuration, the user's additions, whole
// extensions only, rebuilt at most once a minute.
#include "package/non_text_extensions.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

NonTextSettings g_settings;
int g_reads = 0;
NonTextSettings read_settings() {
  ++g_reads;
  return g_settings;
}

class NonTextExtensions : public ::testing::Test {
 protected:
  void SetUp() override {
    g_settings = {};
    g_reads = 0;
    set_non_text_settings_source(read_settings);
  }
  void TearDown() override { set_non_text_settings_source(nullptr); }
};

TEST_F(NonTextExtensions, BaseListFollowsTheConfiguration) {
  EXPECT_TRUE(is_non_text_extension(".png", 0));
  EXPECT_TRUE(is_non_text_extension(".JPEG", 0));
  EXPECT_FALSE(is_non_text_extension(".exe", 0));
  g_settings.configuration = kProgramConfiguration;
  set_non_text_settings_source(read_settings);
  EXPECT_TRUE(is_non_text_extension(".exe", 0));
  EXPECT_TRUE(is_non_text_extension(".ph", 0));
  EXPECT_FALSE(is_non_text_extension(".png", 0));
}

TEST_F(NonTextExtensions, MatchesWholeExtensionsWithTheUsersAdditions) {
  g_settings.user_extensions = ".pdf;.zip .tar";
  EXPECT_TRUE(is_non_text_extension(".pdf", 0));  // followed by ';'
  EXPECT_TRUE(is_non_text_extension(".zip", 0));  // followed by a blank
  EXPECT_TRUE(is_non_text_extension(".tar", 0));  // at the end
  EXPECT_TRUE(is_non_text_extension(".bmp", 0));  // the base list stays
  EXPECT_FALSE(is_non_text_extension(".jp", 0));  // a prefix of ".jpg"
  EXPECT_FALSE(is_non_text_extension(".pd", 0));
  EXPECT_FALSE(is_non_text_extension(".txt", 0));
  EXPECT_FALSE(is_non_text_extension("", 0));
}

TEST_F(NonTextExtensions, RebuiltAtMostOnceAMinute) {
  EXPECT_FALSE(is_non_text_extension(".pdf", 1000));
  g_settings.user_extensions = ".pdf";
  EXPECT_FALSE(is_non_text_extension(".pdf", 60999));  // still the cached list
  EXPECT_EQ(g_reads, 1);
  EXPECT_TRUE(is_non_text_extension(".pdf", 61000));
  EXPECT_EQ(g_reads, 2);
  EXPECT_TRUE(is_non_text_extension(".pdf", 61000 + 59999));
  EXPECT_EQ(g_reads, 2);
  // The tick count wraps after 49.7 days; a minute is still a minute.
  EXPECT_TRUE(is_non_text_extension(".pdf", 0xFFFFFFF0u));
  EXPECT_EQ(g_reads, 3);
  EXPECT_TRUE(is_non_text_extension(".pdf", 100));
  EXPECT_EQ(g_reads, 3);
}

}  // namespace
}  // namespace qx
