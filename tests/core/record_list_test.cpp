// Record lists: appending behind separator lines, finding records by id and by field.
#include "core/record_list.h"

#include <gtest/gtest.h>

#include <string>

#include "record_fixture.h"

namespace qx {
namespace {

using testing::content;
using testing::text_of;
using testing::TextPtr;

// The line that introduces each record in a list: a backspace byte, "<mh>" and CR LF.
const std::string kSep = "\x08<mh>\r\n";

TEST(RecordListAppend, SeparatorsAndLineEnds) {
  const struct {
    const char* list;
    std::string record;
    std::string after;
  } cases[] = {
      {"", "A: 1\r\n", kSep + "A: 1\r\n"},
      {"Config: TAGS", "A: 1", "Config: TAGS\r\n" + kSep + "A: 1"},
      {"X: 0\r\n", kSep + "A: 1\r\n", "X: 0\r\n" + kSep + "A: 1\r\n"},
      {"X: 0\r\n", "", "X: 0\r\n" + kSep},
  };
  // An empty list gets a separator first, a list without a final line end gets CR LF, a record
  // that already starts with a separator gets no second one, and an empty record still adds a
  // separator. A text record's own missing line end is not added.
  for (const auto& c : cases) {
    TextPtr list = text_of(c.list);
    ASSERT_TRUE(record_list_append(list.get(), text_of(c.record).get()));
    EXPECT_EQ(content(list.get()), c.after) << c.list;
  }
  // A plain string record: its lone LFs become CR LF, as everything written here.
  TextPtr list = text_of("");
  ASSERT_TRUE(record_list_append(list.get(), "A: 1\nB: 2"));
  ASSERT_TRUE(record_list_append(list.get(), "C: 3\n"));
  // The string form also ends its last line, so "B: 2" gets CR LF.
  EXPECT_EQ(content(list.get()), kSep + "A: 1\r\nB: 2\r\n" + kSep + "C: 3\r\n");
  EXPECT_FALSE(record_list_append(nullptr, "A: 1"));
  EXPECT_FALSE(record_list_append(list.get(), nullptr));
}

TEST(RecordListAppend, AFailedWriteKeepsWhatWasWritten) {
  TextPtr list = text_of("A: 0");
  const std::string big = "B: " + std::string(300, 'x') + "\r\n";
  {
    testing::FailAllocations fail(8000);
    EXPECT_FALSE(record_list_append(list.get(), big.c_str()));
  }
  // The list keeps its bytes, and the CR LF added after them stays even though the append failed.
  EXPECT_EQ(content(list.get()).substr(0, 6), "A: 0\r\n") << "never truncated";
}

class RecordListFind : public ::testing::Test {
 protected:
  // Four records: a leading configuration record with no separator before it, a message with a
  // body after its empty line, a configuration record, and a last message with no final line end.
  TextPtr list = text_of("Config: TAGS\r\nTITLE: list\r\n" + kSep +
                         "Message-Id: <1-2-3-4>\r\nTITLE: plain\r\next: .txt; .TEXT\r\n\r\nTITLE: body\r\n" +
                         kSep + "Config: VIEW\r\nTITLE: config\r\nCOLOR: <a-b-c-d>\r\n" + kSep +
                         "Message-Id: <5-6-7-8>\r\nTITLE: last\r\next: .vhd");
};

TEST_F(RecordListFind, ByRecordId) {
  TextPtr found(record_list_find(list.get(), RecordId{{1, 2, 3, 4}}));
  ASSERT_TRUE(found);
  // The found record comes back as its own text without the separator line, released by its
  // TextPtr.
  EXPECT_EQ(content(found.get()),
            "Message-Id: <1-2-3-4>\r\nTITLE: plain\r\next: .txt; .TEXT\r\n\r\nTITLE: body\r\n");
  TextPtr config(record_list_find(list.get(), config_record_id(QXID("VIEW"))));
  ASSERT_TRUE(config);
  EXPECT_EQ(content(config.get()), "Config: VIEW\r\nTITLE: config\r\nCOLOR: <a-b-c-d>\r\n");
  TextPtr own(record_list_find(list.get(), config_record_id(QXID("TAGS"))));
  EXPECT_TRUE(own) << "the list's own leading record";
  TextPtr last(record_list_find(list.get(), RecordId{{5, 6, 7, 8}}));
  EXPECT_TRUE(last);
  EXPECT_FALSE(record_list_find(list.get(), RecordId{{1, 2, 3, 5}}));
  // COLOR is only a field inside a record, not the name of a configuration record.
  EXPECT_FALSE(record_list_find(list.get(), config_record_id(QXID("COLOR"))));
  EXPECT_FALSE(record_list_find(nullptr, RecordId{{1, 2, 3, 4}}));
}

TEST_F(RecordListFind, ByField) {
  const std::string all = content(list.get());
  const size_t second = all.find(kSep);
  const size_t third = all.find(kSep, second + 1);
  const size_t fourth = all.find(kSep, third + 1);
  const struct {
    FieldName name;
    const char* value;
    uint32_t options;
    // A match's span runs from its separator, or 0 for the leading record, up to the next
    // separator or the end of the list.
    size_t pos, end;  // npos: no match
  } cases[] = {
      {QXID("TITLE"), "plain", 0, second, third},
      {QXID("TITLE"), "list", 0, 0, second},
      {QXID("TITLE"), "Plain", 0, std::string::npos, 0},
      {QXID("TITLE"), "body", 0, std::string::npos, 0},  // after the header block
      {"ext:", ".text", kFindInList, second, third},
      {"ext:", ".txt", kFindInList, second, third},
      {"ext:", ".vhd", kFindInList, fourth, all.size()},
      {"ext:", ".VHDL", kFindInList, std::string::npos, 0},
      {"ext:", ".tx", kFindInList, std::string::npos, 0},
      {QXID("COLOR"), "A-B-C-D", kFindRecordId, third, fourth},
      {QXID("COLOR"), "<a-b-c-d>", 0, third, fourth},
      {QXID("COLOR"), "a-b-c-d", 0, std::string::npos, 0},
  };
  // Plain matching compares the whole value with case; kFindInList matches one whole item of a ";
  // " list ignoring case, so ".tx" and ".VHDL" fail; kFindRecordId parses the value as a record
  // id, so "A-B-C-D" matches "<a-b-c-d>". Fields after a record's empty line are not searched.
  for (const auto& c : cases) {
    RecordSpan span;
    const bool found = record_list_find_field(list.get(), c.name, c.value, c.options, &span);
    EXPECT_EQ(found, c.pos != std::string::npos) << c.value;
    if (found && c.pos != std::string::npos) {
      EXPECT_EQ(span.pos, static_cast<intptr_t>(c.pos)) << c.value;
      EXPECT_EQ(span.pos + span.length, static_cast<intptr_t>(c.end)) << c.value;
    }
  }
}

// Lists cut anywhere (a separator broken off, no line end) are still walked to their end.
TEST(RecordListHostile, TruncatedListsAreSafe) {
  const std::string full = "A: 1\r\n" + kSep + "Message-Id: <1-2-3-4>\r\nA: 2\r\n" + kSep;
  for (size_t cut = 0; cut <= full.size(); ++cut) {
    TextPtr list = text_of(full.substr(0, cut));
    RecordSpan span;
    // These calls only have to stay within the truncated bytes; their results are not compared.
    record_list_find_field(list.get(), QXID("A"), "2", 0, &span);
    TextPtr found(record_list_find(list.get(), RecordId{{1, 2, 3, 4}}));
    ASSERT_TRUE(record_list_append(list.get(), "B: 3"));
    // CR LF precedes the new separator only when the cut left an unfinished line, a separator
    // broken off included.
    const std::string line_end = cut > 0 && full[cut - 1] != '\n' ? "\r\n" : "";
    EXPECT_EQ(content(list.get()).substr(cut), line_end + kSep + "B: 3") << cut;
  }
}

}  // namespace
}  // namespace qx
