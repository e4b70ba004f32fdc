// The command line as the program receives it, turned into the command list.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/command_tokens.h"
#include "app/start_options.h"
#include "core/identifier.h"

namespace qx {
namespace {

// The default-group bit writes the opening app and show lines, and the skip bit leaves out the
// program name; two table cases show each bit alone.
constexpr unsigned kStartUp = kCommandDefaultGroup | kCommandSkipProgram;

// A fake file system for file_exists: context carries the instance, and a path exists only when it
// is in existing.
struct Files {
  std::set<std::string> existing;
  static bool exists(const char* path, void* self) {
    return static_cast<Files*>(self)->existing.count(path) > 0;
  }
};

// scroll is passed as env.scroll_to_jump.
struct Case {
  const char* name;
  const char* line;
  unsigned options;
  const char* expected;  // LF stands for the CR LF of the list
  bool scroll = false;
};

// Puts a CR before every LF, so "a\nb\n" becomes "a\r\nb\r\n"; a CR already there is not checked.
std::string crlf(const char* s) {
  std::string out;
  for (; *s; ++s) {
    if (*s == '\n') out += '\r';
    out += *s;
  }
  return out;
}

// The 5 passed is the show value that appears as "show\t5" unless -show(n) overrides it; a null
// list fails the expectation and yields an empty string.
std::string parse(const char* line, unsigned options, Files* files, bool scroll = false,
                  bool* zero = nullptr) {
  CommandLineEnv env;
  env.file_exists = Files::exists;
  env.context = files;
  env.scroll_to_jump = scroll;
  ParsedCommandLine parsed = parse_command_line(line, 5, options, env);
  EXPECT_NE(parsed.list, nullptr);
  if (zero) *zero = parsed.zero_selector;
  std::string out = parsed.list ? text_contents(parsed.list) : "";
  text_release(parsed.list);
  return out;
}

TEST(CommandLine, Table) {
  // NOSHOW is written as its identifier in decimal, so the expected line is built at run time.
  const std::string noshow = std::to_string(QXID("NOSHOW"));
  const std::string noshow_list = "app\tcab\nshow\t" + noshow + "\n";
  // Among the cases: an escaped line break refuses the whole switch, an unclosed value gives 0,
  // and @0 alone writes no group.
  const Case cases[] = {
      {"no arguments", "qxsetup.exe", kStartUp, "app\tcab\nshow\t5\n"},
      {"empty line", "", kStartUp, "app\tcab\nshow\t5\n"},
      {"uninstall line", "\"C:\\Program Files\\QX\\qxsetup.exe\" -uninst", kStartUp,
       "app\tcab\nshow\t5\nsw\tuninst\t0\n"},
      {"show number", "qxsetup.exe -show(3)", kStartUp, "app\tcab\nshow\t3\n"},
      {"noshow", "qxsetup.exe -noshow", kStartUp, noshow_list.c_str()},
      {"show rewrites the last group", "x @icon -show(2) @mailer -show(7)", kStartUp,
       "app\ticon\nshow\t2\napp\tmailer\nshow\t7\n"},
      {"string value", "x -regext -ext(\"txt\")", kStartUp,
       "app\tcab\nshow\t5\nsw\tregext\t0\nswstr\text\ttxt\n"},
      {"string with blanks", "x -ext(\"a b\") -regs", kStartUp,
       "app\tcab\nshow\t5\nswstr\text\ta b\nsw\tregs\t0\n"},
      {"escaped string", "x -ext.es(\"a\\20b\\2e\\5C\")", kStartUp,
       "app\tcab\nshow\t5\nswstr\text\ta b.\\\n"},
      {"escaped line break is refused", "x -ext.es(\"a\\0Asw\\09check\\091\") -regs", kStartUp,
       "app\tcab\nshow\t5\nsw\tregs\t0\n"},
      {"number and identifier values", "x -cab(12) -new(std) -newss(", kStartUp,
       "app\tcab\nshow\t5\nsw\tcab\t12\nsw\tnew\t25348\nsw\tnewss\t0\n"},
      {"unreadable switch name is dropped", "x -uninstall -a_b", kStartUp, "app\tcab\nshow\t5\n"},
      {"slash switches are ignored", "x /q /uninst", kStartUp, "app\tcab\nshow\t5\n"},
      {"program name kept without skip bit", "qxsetup.exe", kCommandDefaultGroup,
       "app\tcab\nshow\t5\nfile\tqxsetup.exe\n"},
      {"no default group without bit 1", "x", kCommandSkipProgram, ""},
      {"selector 0 writes nothing", "x @0", kStartUp, "app\tcab\nshow\t5\n"},
      {"selector opens a group", "x @icon -regs", kStartUp, "app\ticon\nshow\t5\nsw\tregs\t0\n"},
      {"editor selector last gets the default group in front", "x @editor", kStartUp,
       "app\tcab\nshow\t5\napp\teditor\nshow\t5\n"},
      {"editor selector followed by a switch", "x @editor -regs", kStartUp,
       "app\teditor\nshow\t5\nsw\tregs\t0\n"},
      {"quoted minus without letter is a file", "x \"-1\"", kStartUp, "app\tcab\nshow\t5\nfile\t-1\n"},
      {"quoted switch", "x \"-regs\"", kStartUp, "app\tcab\nshow\t5\nsw\tregs\t0\n"},
      {"jump line", "x /j12 a.txt b.txt", kStartUp,
       "app\tcab\nshow\t5\nfile\ta.txt\nsw\tjmpara\t12\nfile\tb.txt\n"},
      {"quoted jump line with scrolling", "x \"/j7\" a.txt", kStartUp,
       "app\tcab\nshow\t5\nfile\ta.txt\nsw\tjmpara\t7\nsw\tscrjmp\n", true},
      {"file argument selects the editor", "x a.txt", kStartUp | kCommandFileEditor,
       "app\tedmdi1\nshow\t5\nfile\ta.txt\n"},
      {"leading switch keeps the setup", "x -regs a.txt", kStartUp | kCommandFileEditor,
       "app\tcab\nshow\t5\nsw\tregs\t0\nfile\ta.txt\n"},
      {"unclosed quote runs to the end", "x \"C:\\a b", kStartUp, "app\tcab\nshow\t5\nfile\tC:\\a b\n"},
  };
  for (const Case& c : cases) {
    // A fresh empty Files for each case, so no span of words is ever rejoined into one path.
    Files none;
    EXPECT_EQ(parse(c.line, c.options, &none, c.scroll), crlf(c.expected)) << c.name;
  }
}

TEST(CommandLine, AbsolutePathWithBlanksIsRejoinedOnlyWhenTheWholeSpanExists) {
  Files files;
  // One drive path and one UNC path, both with blanks, the first with two in a row.
  files.existing = {"C:\\My Documents\\a  b.txt", "\\\\server\\share\\x y.txt"};
  EXPECT_EQ(parse("x C:\\My Documents\\a  b.txt -regs", kStartUp, &files),
            crlf("app\tcab\nshow\t5\nfile\tC:\\My Documents\\a  b.txt\nsw\tregs\t0\n"));
  EXPECT_EQ(parse("x \\\\server\\share\\x y.txt", kStartUp, &files),
            crlf("app\tcab\nshow\t5\nfile\t\\\\server\\share\\x y.txt\n"));
  // The span runs to the next switch or quoted token; when it names no file each word stands
  // alone.
  EXPECT_EQ(parse("x C:\\My Documents\\a  b.txt c.txt \"d\"", kStartUp, &files),
            crlf("app\tcab\nshow\t5\nfile\tC:\\My\nfile\tDocuments\\a\nfile\tb.txt\nfile\tc.txt\nfile\td\n"));
  // Quoted and relative paths are never rejoined.
  files.existing.insert("rel a");
  // "rel a" exists, yet the relative words stay apart.
  EXPECT_EQ(parse("x rel a", kStartUp, &files), crlf("app\tcab\nshow\t5\nfile\trel\nfile\ta\n"));
}

// Only the exact token @0 reports a zero selector; @00 does not, and the second call must
// overwrite the true left by the first.
TEST(CommandLine, ZeroSelectorIsReported) {
  Files none;
  bool zero = false;
  parse("x @0", kStartUp, &none, false, &zero);
  EXPECT_TRUE(zero);
  parse("x @00", kStartUp, &none, false, &zero);
  EXPECT_FALSE(zero);
}

TEST(CommandLine, FileArgumentsAreNormalised) {
  CommandLineEnv env;
  // Every file path is replaced by C:\b.txt, so the file line shows that the normalised text is
  // written, here with show value 1.
  env.normalise_path = [](Text* path, void*) {
    text_clear(path);
    text_append(path, "C:\\b.txt");
  };
  ParsedCommandLine parsed = parse_command_line("x C:\\a\\..\\b.txt", 1, kStartUp, env);
  ASSERT_NE(parsed.list, nullptr);
  EXPECT_STREQ(text_contents(parsed.list), "app\tcab\r\nshow\t1\r\nfile\tC:\\b.txt\r\n");
  text_release(parsed.list);
}

// raw is the token's whole span and text what it stands for: a token that starts quoted loses its
// quotes and ends at the closing one, quotes inside a switch's parentheses stay, and an unclosed
// quote runs to the end.
TEST(CommandTokens, Shapes) {
  struct {
    const char* line;
    const char* raw;
    const char* text;
  } cases[] = {
      {"  \"a b\"c", "\"a b\"", "a b"},
      {"-ext(\"a b\") z", "-ext(\"a b\")", "-ext(\"a b\")"},
      {"-ext(\"a\" b\")", "-ext(\"a\"", "-ext(\"a\""},
      {"-show(3)x y", "-show(3)x", "-show(3)x"},
      {"\t/j12\r\n", "/j12", "/j12"},
      {"\"open", "\"open", "open"},
  };
  for (const auto& c : cases) {
    CommandToken t;
    ASSERT_TRUE(next_command_token(c.line, &t)) << c.line;
    EXPECT_EQ(std::string(t.begin, t.end), c.raw) << c.line;
    EXPECT_EQ(std::string(t.text, t.text_end), c.text) << c.line;
  }
  CommandToken t;
  // A line of blanks and line breaks holds no token.
  EXPECT_FALSE(next_command_token(" \t\r\n", &t));
}

// A switch counts only after a blank and with exact case, and a longer word starting with it still
// counts; a first token is never read as a switch.
TEST(StartOptions, NeedTheLeadingBlank) {
  struct {
    const char16_t* line;
    bool debug, user, quiet;
  } cases[] = {
      {u"\"C:\\qx\\qxsetup.exe\" -debug", true, false, false},
      {u"qxsetup.exe -user -debug", true, true, false},
      {u"-debug -user", false, true, false},
      {u"-debug", false, false, false},
      {u"qxsetup.exe -Debug -USER", false, false, false},
      {u"qxsetup.exe -debugger", true, false, false},
      {u"qxsetup.exe -uninst -quiet", false, false, true},
      {u"-quiet", false, false, false},
  };
  for (const auto& c : cases) {
    const StartOptions o = read_start_options(c.line);
    EXPECT_EQ(o.debug, c.debug);
    EXPECT_EQ(o.user, c.user);
    EXPECT_EQ(o.quiet, c.quiet);
  }
}

}  // namespace
}  // namespace qx
