// Entry names from an archive become files only when they cannot leave the destination folder
// or reach a device; names of the build lists map to their stored names.
#include "package/entry_name.h"

#include <gtest/gtest.h>

#include <string>

#include "package/build_lists.h"

namespace qx {
namespace {

TEST(EntryName, PlainFileNamesOnly) {
  const struct {
    std::string name;
    bool plain;
  } cases[] = {
      {"qxwrite.exe", true},
      {"ZDll.dll", true},
      {".profile", true},
      {"表.txt", true},  // trail byte 0x5C is no backslash
      {"ｶﾅ.txt", true},  // half-width katakana
      {"console.txt", true},
      {"com10.txt", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../evil.exe", false},
      {"..\\evil.exe", false},
      {"sub/file.txt", false},
      {"c:evil.exe", false},
      {"C:\\Windows\\evil.exe", false},
      {"file.txt:stream", false},
      {"CON", false},
      {"nul.txt", false},
      {"Com1.log", false},
      {"lpt9", false},
      {"aux .c", false},
      {"trailing.", false},
      {"trailing ", false},
      {"tab\there", false},
      {std::string("nul\0byte", 8), false},
      {"wild*.txt", false},
      {"q?.txt", false},
      {"\x81", false},              // a lead byte without its trail
      {"\x81\x30", false},          // a trail byte out of range
      {"a\xFD.txt", false},         // not a code page 932 byte
      {"\x80\x40\x9C.txt", false},  // an extension unit holding a backslash
      {"\x80\x41\x40.txt", true},   // an extension unit holding U+00BC
  };
  for (const auto& c : cases) EXPECT_EQ(is_plain_file_name(c.name), c.plain) << c.name;
}

TEST(EntryName, DictionariesByExactName) {
  for (const char* name : {"dic1a.ime", "dic2a.ime", "dic3a.ime", "dic4a.ime"})
    EXPECT_TRUE(is_dictionary_entry(name));
  for (const char* name : {"dic3.ime", "dic5a.ime", "DIC3A.IME", "xdic3a.ime"})
    EXPECT_FALSE(is_dictionary_entry(name));
}

TEST(BuildLists, StoredNamesAndContentsFiles) {
  const struct {
    std::string path, stored;
  } names[] = {
      {"c:\\qxr\\qxw2\\qxwrite.exe", "qxwrite.exe"},
      {"c:\\qxr\\qxw2\\qxwutl.exe", "qxsetup.exe"},
      {"qxutl.exe", "qxsetup.exe"},
      {"/build/root/text.exe", "qxeditor.exe"},
      {"c:\\hcmenu.bmp", "hcmenu.bmp"},
      {"c:\\data\\表.txt", "表.txt"},
      {"qxw2.txt", "qxw2.txt"},
  };
  for (const auto& c : names) EXPECT_EQ(stored_entry_name(c.path.c_str()), c.stored) << c.path;

  bool dictionary = false;
  EXPECT_EQ(contents_file_name("dic3a.ime", &dictionary), "dic3.ime");
  EXPECT_TRUE(dictionary);
  EXPECT_EQ(contents_file_name("dic1a.ime", &dictionary), "dic1.ime");
  EXPECT_EQ(contents_file_name("dic3.ime", &dictionary), "dic3.ime");
  EXPECT_FALSE(dictionary);
  EXPECT_TRUE(full_build_only("winxce.ph"));
  EXPECT_TRUE(full_build_only("wincetxc.ph"));
  EXPECT_FALSE(full_build_only("wintxc.ph"));
}

}  // namespace
}  // namespace qx
