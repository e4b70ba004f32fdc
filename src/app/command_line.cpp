// The command-line parser. Commands are collected first and written at the end, because a
// later SHOW rewrites an earlier show line and the default group may go in front.
#include "app/command_line.h"

#include <string>
#include <vector>

#include "app/command_list.h"
#include "app/command_tokens.h"
#include "core/identifier.h"

namespace qx {

namespace {

// The byte is cast to unsigned char so bytes of 0x80 and up index char_class as 128 to 255, not as
// negative values.
bool is_alnum(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassAlnum) != 0;
}
bool is_letter(char c) {
  return (char_class(static_cast<unsigned char>(c)) & kClassLetter) != 0;
}
// ASCII digits only, whatever char_class says.
bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// -1 marks a non-hexadecimal character, which makes unescape keep the backslash as it stands.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads digits until the first non-digit; no digits gives 0. Unsigned arithmetic makes too many
// digits wrap modulo 2^32 before the cast.
int32_t read_decimal(const char* p) {
  uint32_t v = 0;
  while (is_digit(*p)) v = v * 10 + static_cast<uint32_t>(*p++ - '0');
  return static_cast<int32_t>(v);
}

// Undoes the escaping of "%es": a backslash and two hexadecimal digits stand for one byte.
std::string unescape(const std::string& s) {
  // For example the escaped text a\41b becomes aAb; a backslash not followed by two hexadecimal
  // digits is copied unchanged.
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    int hi, lo;
    if (s[i] == '\\' && i + 2 < s.size() && (hi = hex_value(s[i + 1])) >= 0 &&
        (lo = hex_value(s[i + 2])) >= 0) {
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Strings and paths become fields of a line of the command list: a control byte among them
// would end the field or the line early and let the rest pass for commands of its own.
bool fits_in_field(const std::string& s) {
  // Any byte below 0x20, TAB and line breaks included, rejects the string; bytes of 0x80 and up
  // pass.
  for (unsigned char c : s) {
    if (c < 0x20) return false;
  }
  return true;
}

// A drive letter, a colon and a separator, or a network path.
bool is_absolute(const char* p) {
  // Matches C:\x and c:/x; the checks stop at the terminating NUL, so short strings are read no
  // further.
  if (is_letter(p[0]) && p[1] == ':' && (p[2] == '\\' || p[2] == '/')) return true;
  // Matches \\server but not three leading backslashes or a bare pair.
  return p[0] == '\\' && p[1] == '\\' && p[2] && p[2] != '\\';
}

// Collects Command values in order while reading tokens, and writes them to the list only when the
// whole line has been read.
class Parser {
 public:
  Parser(int show, unsigned options, const CommandLineEnv& env) : show_(show), options_(options), env_(env) {}

  ParsedCommandLine run(const char* line);

 private:
  void ensure_group();
  void selector(const CommandToken& t);
  void switch_token(const CommandToken& t);
  const char* file_token(const CommandToken& t);
  bool exists(const std::string& path) const {
    return env_.file_exists && env_.file_exists(path.c_str(), env_.context);
  }

  int show_;
  unsigned options_;
  // Held by reference: the environment must outlive the parser, which it does within
  // parse_command_line.
  const CommandLineEnv& env_;
  // CAB until the file-editor option finds a leading file argument and makes it EDMDI1.
  Id default_app_ = QXID("CAB");
  std::vector<Command> commands_;
  // Whether an application and show pair has been pushed for switches and files to follow.
  bool have_group_ = false;
  bool last_was_editor_ = false;  // the last selector, switch or file was "@EDITOR"
  bool zero_selector_ = false;
  // A pending /jN line number for the next file; -1 means none.
  int32_t jump_ = -1;
};

// Pushes the default application and its show line at most once, so switches and files before any
// selector belong to the default application.
void Parser::ensure_group() {
  if (have_group_) return;
  commands_.push_back(make_command(CommandKind::kApp, default_app_));
  commands_.push_back(make_command(CommandKind::kShow, 0, show_));
  have_group_ = true;
}

// A token of exactly "@0" only raises the zero-selector flag; an identifier that does not pack is
// dropped. Each valid selector starts a new group, even after an earlier one.
void Parser::selector(const CommandToken& t) {
  const char* name = t.text + 1;
  last_was_editor_ = false;
  if (name[0] == '0' && name + 1 == t.text_end) {
    zero_selector_ = true;
    return;
  }
  const Id app = pack_identifier(name);
  if (!app) return;
  commands_.push_back(make_command(CommandKind::kApp, app));
  commands_.push_back(make_command(CommandKind::kShow, 0, show_));
  have_group_ = true;
  last_was_editor_ = app == QXID("EDITOR");
}

// Reads -NAME, an optional .es suffix that asks for unescaping, then an optional value in
// brackets: a quoted string, a decimal or an identifier. For example -TITLE.es("a\41") gives the
// string switch TITLE with aA. A quoted string ends at the first quote or closing bracket.
void Parser::switch_token(const CommandToken& t) {
  last_was_editor_ = false;
  const char* p = t.text + 1;
  const Id id = pack_identifier(p);
  if (!id) return;
  while (p < t.text_end && is_alnum(*p)) ++p;
  bool escaped = false;
  if (t.text_end - p >= 3 && p[0] == '.' && p[1] == 'e' && p[2] == 's') {
    escaped = true;
    p += 3;
  }
  Command c = make_command(CommandKind::kSwitch, id);
  if (p < t.text_end && *p == '(') {
    ++p;
    if (p < t.text_end && *p == '"') {
      const char* s = ++p;
      while (p < t.text_end && *p != '"' && *p != ')') ++p;
      c.kind = CommandKind::kSwitchString;
      c.str.assign(s, p);
      if (escaped) c.str = unescape(c.str);
      // A rejected string drops the whole switch before ensure_group, so it creates no group.
      if (!fits_in_field(c.str)) return;
    } else if (is_digit(*p)) {
      c.value = read_decimal(p);
    } else if (is_letter(*p)) {
      c.value = static_cast<int32_t>(pack_identifier(p));
    }
  }
  ensure_group();
  // SHOW and NOSHOW add no switch; they rewrite the most recent show line, the current group's,
  // and NOSHOW stores its own identifier as the value.
  if (id == QXID("SHOW") || id == QXID("NOSHOW")) {
    const int32_t value = id == QXID("SHOW") ? c.value : static_cast<int32_t>(QXID("NOSHOW"));
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it) {
      if (it->kind == CommandKind::kShow) {
        it->value = value;
        break;
      }
    }
    return;
  }
  commands_.push_back(std::move(c));
}

// Returns where parsing goes on: after the token, or after the tokens it was rejoined with.
const char* Parser::file_token(const CommandToken& t) {
  last_was_editor_ = false;
  std::string path(t.text, t.text_end);
  const char* resume = t.end;
  // Only an unquoted absolute path that does not exist is tried for rejoining. For example
  // C:\Program Files\a.txt read as the tokens C:\Program and Files\a.txt is taken whole, blanks
  // included, when that whole path exists; otherwise only the first word is used.
  if (!t.quoted && is_absolute(t.text) && !exists(path)) {
    // A path with blanks given without quotes: try the whole run of words up to the next
    // switch or quoted token.
    const char* span_end = t.end;
    CommandToken next;
    for (const char* p = t.end; next_command_token(p, &next); p = next.end) {
      if (*next.begin == '-' || *next.begin == '/' || *next.begin == '"') break;
      span_end = next.end;
    }
    std::string whole(t.text, span_end);
    if (span_end != t.end && exists(whole)) {
      path = std::move(whole);
      resume = span_end;
    }
  }
  // A rejected path adds nothing, yet parsing still resumes after any rejoined words.
  if (!fits_in_field(path)) return resume;
  ensure_group();
  // Without a normaliser, or when the copy fails, the path is kept as given.
  if (env_.normalise_path) {
    if (Text* normal = text_copy(path.c_str())) {
      env_.normalise_path(normal, env_.context);
      path.assign(text_contents(normal), static_cast<size_t>(text_length(normal)));
      text_release(normal);
    }
  }
  commands_.push_back(make_command(CommandKind::kFile, 0, 0, std::move(path)));
  // A pending jump is attached only to the next file and then cleared; a jump with no file after
  // it is dropped.
  if (jump_ >= 0) {
    commands_.push_back(make_command(CommandKind::kSwitch, QXID("JMPARA"), jump_));
    if (env_.scroll_to_jump) {
      commands_.push_back(make_command(CommandKind::kSwitch, QXID("SCRJMP")));
      // SCRJMP is written with no value field.
      commands_.back().has_value = false;
    }
    jump_ = -1;
  }
  return resume;
}

ParsedCommandLine Parser::run(const char* line) {
  CommandToken t;
  bool first = true;
  // Looks ahead at the first argument, after the program name when that is skipped, before the
  // main loop; any non-empty argument not starting with /, - or @ makes EDMDI1 the default.
  if (options_ & kCommandFileEditor) {
    const char* p = line;
    if ((options_ & kCommandSkipProgram) && next_command_token(p, &t)) p = t.end;
    if (next_command_token(p, &t) && t.text < t.text_end && *t.text != '/' && *t.text != '-' &&
        *t.text != '@') {
      default_app_ = QXID("EDMDI1");
    }
  }
  for (const char* p = line; p && next_command_token(p, &t); first = false) {
    p = t.end;
    if (first && (options_ & kCommandSkipProgram)) continue;
    // /j12 or /J12 sets the pending jump; at least one digit must follow the letter.
    if (t.text_end - t.text >= 3 && t.text[0] == '/' && (t.text[1] == 'j' || t.text[1] == 'J') &&
        is_digit(t.text[2])) {
      jump_ = read_decimal(t.text + 2);
      continue;
    }
    // Any other unquoted token starting with / is ignored.
    if (!t.quoted && *t.text == '/') continue;
    const bool letter_follows = t.text_end - t.text >= 2 && is_letter(t.text[1]);
    // A quoted token starting with - or @ counts as a switch or selector only when a letter
    // follows, so a quoted -1 is read as a file.
    if (*t.text == '-' && (!t.quoted || letter_follows)) {
      switch_token(t);
    } else if (*t.text == '@' && (!t.quoted || letter_follows)) {
      selector(t);
    } else if (t.text < t.text_end) {
      // Parsing resumes after any rejoined words, so they are not read a second time.
      p = file_token(t);
    }
  }
  // For example "@EDITOR" alone gives the default application and its show line, then EDITOR and
  // its show line.
  if ((options_ & kCommandDefaultGroup) && (commands_.empty() || last_was_editor_)) {
    commands_.insert(commands_.begin(), {make_command(CommandKind::kApp, default_app_),
                                         make_command(CommandKind::kShow, 0, show_)});
  }
  ParsedCommandLine result;
  result.zero_selector = zero_selector_;
  // A failed text_new leaves the list null and skips every append; a failed append releases the
  // list and stops the rest, so the caller sees null.
  result.list = text_new();
  for (const Command& c : commands_) {
    if (result.list && !append_command(result.list, c)) {
      text_release(result.list);
      result.list = nullptr;
    }
  }
  // Rewound so a reader starts at the first line.
  if (result.list) text_rewind(result.list);
  return result;
}

}  // namespace

ParsedCommandLine parse_command_line(const char* line, int show, unsigned options,
                                     const CommandLineEnv& env) {
  Parser parser(show, options, env);
  // A null line is read as empty, which with the default-group option still gives the default
  // group.
  return parser.run(line ? line : "");
}

}  // namespace qx
