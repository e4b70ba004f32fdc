// Groups of the command list reaching their windows.
#include "app/command_runner.h"

#include <gtest/gtest.h>

#include <string>

#include "app/command_list.h"

namespace qx {
namespace {

// Records what the runner asks for; only CAB has a window, ICON has one open already.
class FakeWindows : public AppWindows {
 public:
  // Each call appends an entry ending in ";", so the expected logs check order as well as content.
  std::string log;
  // Only the addresses of cab and icon matter: they stand as the two windows the runner can get
  // back.
  int cab = 0;
  int icon = 0;

  // Only ICON has a window already, so its group is reused and framed by START 1 and START 0.
  void* find_window(Id app) override { return app == QXID("ICON") ? &icon : nullptr; }
  // Every open is logged, but only CAB gets a window; any other group fails there.
  void* open_window(Id app, int32_t show) override {
    log += "open " + name(app) + " " + std::to_string(show) + ";";
    return app == QXID("CAB") ? &cab : nullptr;
  }
  void command(void* window, Id id, int32_t value) override {
    log += who(window) + " " + name(id) + " " + std::to_string(value) + ";";
  }
  void string_command(void* window, Id id, const char* value) override {
    log += who(window) + " " + name(id) + " \"" + value + "\";";
  }
  void open_file(void*, Id app, const char* path) override { log += "file " + name(app) + " " + path + ";"; }

 private:
  // Names come back upper case, as the expected logs show, through an 8-byte buffer.
  static std::string name(Id id) {
    char buf[8];
    return identifier_to_name(id, buf);
  }
  // Any window other than the two fakes shows as "?".
  std::string who(void* w) const { return w == &cab ? "cab" : w == &icon ? "icon" : "?"; }
};

struct Case {
  const char* list;
  const char* log;
  const char* result;  // "cab", "icon" or "none"
};

// A group without a show line opens with 1, bare LF lines read like CR LF ones, a failed open
// skips that group's switches, and lines before any app line run nothing.
TEST(CommandRunner, Table) {
  const Case cases[] = {
      {"app\tcab\r\nshow\t5\r\n", "open CAB 5;", "cab"},
      {"app\tcab\r\nshow\t3\r\nsw\tuninst\t0\r\nswstr\text\ttxt\r\n",
       "open CAB 3;cab UNINST 0;cab EXT \"txt\";cab START 0;", "cab"},
      {"app\tcab\nsw\tregs\t0\n", "open CAB 1;cab REGS 0;cab START 0;", "cab"},
      // The editor's applications open nothing here: the process would end at once.
      {"app\teditor\r\nshow\t1\r\n", "open EDMDI 1;", "none"},
      {"app\tedmdi1\r\nshow\t1\r\nsw\tregs\t0\r\nsw\tuninst\t0\r\n", "open EDMDI 1;", "none"},
      // A reused window is framed by START 1 and START 0.
      {"app\ticon\r\nshow\t1\r\nsw\tregs\t4\r\n", "icon START 1;icon REGS 4;icon START 0;", "icon"},
      // A failed group does not stop the next one.
      {"app\teditor\nshow\t1\nsw\tregs\t0\napp\tcab\nshow\t1\n", "open EDMDI 1;open CAB 1;", "cab"},
      {"sw\tregs\t0\r\nnonsense\r\n", "", "none"},
  };
  for (const Case& c : cases) {
    Text* list = text_copy(c.list);
    FakeWindows windows;
    // The window returned is that of the last group; "none" when that group failed, as with the
    // editor's groups.
    void* w = run_command_list(list, windows);
    EXPECT_EQ(windows.log, c.log) << c.list;
    EXPECT_EQ(w == &windows.cab    ? "cab"
              : w == &windows.icon ? "icon"
                                   : "none",
              std::string(c.result))
        << c.list;
    text_release(list);
  }
}

TEST(CommandList, LinesReadBackAsWritten) {
  // Covers a negative show, a switch with no value, an empty and a blank-holding string, and a
  // path with non-ASCII bytes.
  Command commands[] = {
      make_command(CommandKind::kApp, QXID("CAB")),
      make_command(CommandKind::kShow, 0, -1),
      make_command(CommandKind::kSwitch, QXID("JMPARA"), 12),
      make_command(CommandKind::kSwitch, QXID("SCRJMP")),
      make_command(CommandKind::kSwitchString, QXID("EXT"), 0, "a b"),
      make_command(CommandKind::kSwitchString, QXID("EXT"), 0, ""),
      make_command(CommandKind::kFile, 0, 0, "C:\\\x95\x5C.txt"),
  };
  // A switch written without a value must read back with has_value false.
  commands[3].has_value = false;
  for (const Command& c : commands) {
    Text* list = text_new();
    ASSERT_TRUE(append_command(list, c));
    intptr_t length = 0;
    text_rewind(list);
    const char* line = text_line(list, &length);
    Command back;
    ASSERT_TRUE(read_command(line, length, &back)) << line;
    EXPECT_EQ(back.kind, c.kind);
    EXPECT_EQ(back.id, c.id);
    EXPECT_EQ(back.value, c.value);
    EXPECT_EQ(back.has_value, c.has_value);
    EXPECT_EQ(back.str, c.str);
    text_release(list);
  }
  Command c;
  // Refused: empty, kind only, missing value, non-numeric show, an unreadable switch name, a bare
  // kind and an unknown kind.
  for (const char* bad : {"", "app", "app\t", "show\tx", "sw\ta_b\t1", "swstr", "other\t1"}) {
    EXPECT_FALSE(read_command(bad, static_cast<intptr_t>(std::char_traits<char>::length(bad)), &c)) << bad;
  }
}

}  // namespace
}  // namespace qx
