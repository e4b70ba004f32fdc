// History lists: moving names to the top without duplicates, limits, the search list feeding
// the string list, the menu commands, and the write-back of a file-bound list on release.
#include "core/history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ask.h"
#include "core/text_hooks.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/temp.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::content;

// A process-wide list, emptied for the test.
Text* fresh(Id id) {
  // The lists are shared by the whole process, so each test clears the one it uses. The caller
  // still releases the handle it gets.
  Text* list = open_history(id);
  text_clear(list);
  return list;
}

TEST(History, AddingMovesANameToTheTop) {
  Text* list = fresh(QXID("FHIST"));
  // Each name moves to the top and its older copy is dropped. Comparison is case-sensitive:
  // "A.TXT" sits beside "a.txt", giving b, A, a, c.
  for (const char* name : {"a.txt", "b.txt", "c.txt", "a.txt", "A.TXT", "b.txt"}) add_history(list, name);
  EXPECT_EQ(content(list), "b.txt\r\nA.TXT\r\na.txt\r\nc.txt\r\n");
  // An empty name and a null name add nothing.
  add_history(list, "");
  add_history(list, nullptr);
  EXPECT_EQ(text_line_count(list), 4);
  // A second open returns the same list, and each open is matched by one release.
  Text* again = open_history(QXID("FHIST"));
  EXPECT_EQ(again, list);  // one list per identifier
  text_release(again);
  text_release(list);
  EXPECT_EQ(open_history(QXID("NOSUCH")), nullptr);
}

TEST(History, ListsKeepAtMostTheirLimit) {
  for (Id id : {QXID("PRJECT"), QXID("CDIHST")}) {
    Text* list = fresh(id);
    // Adding 310 names leaves only the limit, with the newest name, 309, on top.
    for (int i = 0; i < 310; ++i) add_history(list, std::to_string(i).c_str());
    EXPECT_EQ(text_line_count(list), history_limit(id));
    text_rewind(list);
    EXPECT_EQ(testing::line_of(list), "309");
    text_release(list);
  }
  EXPECT_EQ(history_limit(QXID("CDIHST")), 50);
  EXPECT_EQ(history_limit(QXID("FHIST")), 300);
}

TEST(History, DefaultsTitlesAndTheSearchList) {
  Text* masks = open_history(QXID("MASK"));
  EXPECT_EQ(content(masks), "*.txt\r\n*.c\r\n*.c;*.cpp;*.h\r\n");
  text_release(masks);
  Text* search = fresh(QXID("SEARCH"));
  Text* strings = fresh(QXID("STR"));
  // Adding to the search list also puts the name into the string list.
  add_history(search, "needle");
  EXPECT_EQ(content(search), "needle\r\n");
  EXPECT_EQ(content(strings), "needle\r\n");
  text_release(search);
  text_release(strings);
  EXPECT_STREQ(history_title(QXID("FHIST")), "最近開いたファイル");
  EXPECT_STREQ(history_title(QXID("FOLDER")), "最近開いたフォルダ");
  // The mask list has no title.
  EXPECT_EQ(history_title(QXID("MASK")), nullptr);
  EXPECT_NE(std::strstr(history_menu_items(), "GC\t整理(&G)\t存在しないファイル名を削除します\n"), nullptr);
}

// Globals, because the ask handler is a captureless lambda; it records the question and returns
// whatever answer holds.
int answer = kAskOk;
std::string asked;

TEST(History, MenuCommands) {
  set_ask_handler(
      [](uint32_t, const char* message, void*) {
        asked = message;
        return answer;
      },
      nullptr);
  Text* list = fresh(QXID("FOLDER"));
  const std::string existing = utf16_to_internal(os::temp_folder());
  add_history(list, "C:\\qx\\no\\such\\file.txt");
  add_history(list, existing.c_str());
  add_history(list, "/qx/missing");
  // GC drops the names that name nothing on disk, leaving only the temporary folder, which exists.
  EXPECT_TRUE(history_command(list, QXID("GC")));
  EXPECT_EQ(content(list), existing + "\r\n");
  // With a No answer, CLEAR keeps the list: the existing name plus CR LF, 2 bytes.
  answer = kAskNo;
  EXPECT_TRUE(history_command(list, QXID("CLEAR")));
  EXPECT_EQ(asked, "履歴を消去しますか？");
  EXPECT_EQ(text_length(list), static_cast<intptr_t>(existing.size() + 2));
  answer = kAskOk;
  EXPECT_TRUE(history_command(list, QXID("CLEAR")));
  EXPECT_EQ(text_length(list), 0);
  // A command the list does not handle returns false.
  EXPECT_FALSE(history_command(list, QXID("OPEN")));
  text_release(list);
  set_ask_handler(nullptr, nullptr);
}

TEST(History, AChangedFileBoundListIsCutAndWrittenOnRelease) {
  // Opening any history installs the write-back hook that runs when a text is released.
  text_release(open_history(QXID("FHIST")));  // installs the write-back
  ASSERT_EQ(text_hooks().write_history, history_write_back);
  const std::u16string file = os::create_temp_file(os::temp_folder(), u"qxh");
  ASSERT_FALSE(file.empty());
  const std::string name = utf16_to_internal(file);
  Text* list = text_new();
  // The CDIHST kind gives the list its limit of 50.
  list->list_kind = QXID("CDIHST");
  for (int i = 0; i < 60; ++i) add_history(list, std::to_string(i).c_str());
  list->file_name = static_cast<char*>(std::malloc(name.size() + 1));
  std::memcpy(list->file_name, name.c_str(), name.size() + 1);
  // The release writes the list to file_name, a malloc'd copy of the name ending in NUL, only with
  // both the history and the modified flags set.
  list->flags |= kTextHistory | kTextModified;
  text_release(list);
  std::string written;
  ASSERT_TRUE(os::read_whole_file(file.c_str(), &written));
  EXPECT_EQ(written.substr(0, 8), "59\r\n58\r\n");
  // Of the 60 names added, only 50 lines reach the file, newest first, as the previous check on 59
  // and 58 shows.
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 50);
  os::delete_file(file.c_str());
}

}  // namespace
}  // namespace qx
