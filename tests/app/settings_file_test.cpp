// The settings text: which fields the shell reads and how, that reading never writes defaults
// into the record, and that a toggled setting is saved (or says it was not).
#include "app/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "../core/record_fixture.h"
#include "core/record.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/temp.h"

namespace qx {
namespace {

using testing::text_of;

struct Case {
  const char* name;
  const char* record;
  bool icon, trace, repeat, all;
  unsigned first, next;
  std::string qx_name;
};

TEST(SettingsText, ReadsTheShellsSettings) {
  const AppSettings d;
  // 40 double-byte characters and one more: the cut at 80 bytes must not split the 41st, and a
  // single byte before them moves the boundary so that only 79 bytes fit.
  std::string kanji;
  for (int i = 0; i < 41; ++i) kanji += "漢";
  const std::string odd = "a" + kanji;
  const Case cases[] = {
      {"empty record keeps the defaults", "", d.resident_icon, d.trace, d.key_repeat, d.repeat_all_keys,
       d.repeat_first, d.repeat_next, ""},
      {"switches on", "QXICON: 1\r\nTRACE: 1\r\nKEYREP: 1\r\nKEYDL1: 300\r\nKEYDL2: 30\r\n", true, true, true,
       false, 300, 30, ""},
      {"every key repeats", "KEYREP: 2\r\n", d.resident_icon, d.trace, true, true, d.repeat_first,
       d.repeat_next, ""},
      {"delays that are not positive are ignored", "KEYREP: 1\r\nKEYDL1: 0\r\nKEYDL2: -5\r\n",
       d.resident_icon, d.trace, true, false, d.repeat_first, d.repeat_next, ""},
      {"stored command line", "QXNAME: @qx -cabexe\r\n", d.resident_icon, d.trace, d.key_repeat,
       d.repeat_all_keys, d.repeat_first, d.repeat_next, "@qx -cabexe"},
  };
  for (const Case& c : cases) {
    AppSettings s;
    auto record = text_of(c.record);
    read_app_settings(record.get(), &s);
    EXPECT_EQ(s.resident_icon, c.icon) << c.name;
    EXPECT_EQ(s.trace, c.trace) << c.name;
    EXPECT_EQ(s.key_repeat, c.repeat) << c.name;
    EXPECT_EQ(s.repeat_all_keys, c.all) << c.name;
    EXPECT_EQ(s.repeat_first, c.first) << c.name;
    EXPECT_EQ(s.repeat_next, c.next) << c.name;
    EXPECT_EQ(s.qx_name, c.qx_name) << c.name;
    // Reading leaves the record as it was: the file is saved whole later.
    EXPECT_EQ(std::string(text_contents(record.get()), text_length(record.get())), c.record) << c.name;
  }
  for (const std::string& line : {kanji, odd}) {
    AppSettings s;
    auto record = text_of("QXNAME: " + line + "\r\n");
    read_app_settings(record.get(), &s);
    EXPECT_EQ(s.qx_name, line.substr(0, line.size() % 2 ? 79 : 80)) << line.size();
  }
}

TEST(SettingsText, LoadsSavesAndToggles) {
  const std::u16string folder = os::temp_folder();
  const std::u16string file = os::create_temp_file(folder, u"qxs");
  ASSERT_FALSE(file.empty());
  const std::string path = utf16_to_internal(file);
  os::delete_file(file.c_str());

  // A missing file is an empty settings text that can still be set and saved.
  Text* settings = load_settings_text(path.c_str());
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(text_length(settings), 0);
  bool saved = false;
  EXPECT_EQ(toggle_setting(settings, QXID("CHECK"), path.c_str(), &saved), 1);
  EXPECT_TRUE(saved);
  EXPECT_EQ(toggle_setting(settings, QXID("CHECK"), path.c_str(), &saved), 0);
  EXPECT_EQ(toggle_setting(settings, QXID("CHECK"), path.c_str(), &saved), 1);
  text_release(settings);

  settings = load_settings_text(path.c_str());
  EXPECT_EQ(record_get_int(settings, QXID("CHECK")), 1);
  // A file that cannot be written: the setting holds for the run, the caller hears of it.
  const std::string missing = utf16_to_internal(folder) + "qx-no-such-folder" +
                              std::string(1, static_cast<char>(folder.back())) + "idsystem.sys";
  EXPECT_EQ(toggle_setting(settings, QXID("CHECK"), missing.c_str(), &saved), 0);
  EXPECT_FALSE(saved);
  EXPECT_EQ(record_get_int(settings, QXID("CHECK")), 0);
  text_release(settings);
  os::delete_file(file.c_str());
}

}  // namespace
}  // namespace qx
