// Writing and reading the lines of the command list.
#include "app/command_list.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/format.h"

namespace qx {

// Appends one line at the end of the list: the kind's word, TAB-separated fields and a newline.
// False for a null list or a failed print. A string must hold no TAB or line break, or
// read_command splits the line elsewhere.
bool append_command(Text* list, const Command& c) {
  if (!list) return false;
  text_to_end(list);
  switch (c.kind) {
    case CommandKind::kApp:
      return text_print(list, "app\t%id\n", c.id) > 0;
    case CommandKind::kShow:
      return text_print(list, "show\t%d\n", c.value) > 0;
    case CommandKind::kSwitch:
      // Without a value only the identifier is written; read_command sets has_value from whether a
      // field follows it.
      if (!c.has_value) return text_print(list, "sw\t%id\n", c.id) > 0;
      return text_print(list, "sw\t%id\t%d\n", c.id, c.value) > 0;
    case CommandKind::kSwitchString:
      return text_print(list, "swstr\t%id\t%s\n", c.id, c.str.c_str()) > 0;
    case CommandKind::kFile:
      return text_print(list, "file\t%s\n", c.str.c_str()) > 0;
  }
  // Reached only for a kind outside the listed ones.
  return false;
}

namespace {

// Splits off the field before the next TAB; the rest follows the TAB (or is empty).
std::string_view take_field(std::string_view* rest) {
  // For example "sw\tSHOW\t5" gives "sw" and leaves "SHOW\t5"; without a TAB the whole rest is the
  // field and rest becomes empty.
  const size_t tab = rest->find('\t');
  std::string_view field = rest->substr(0, tab);
  rest->remove_prefix(tab == std::string_view::npos ? rest->size() : tab + 1);
  return field;
}

// Up to 11 characters, enough for -2147483648, copied into a NUL-terminated buffer for strtol.
bool read_int(std::string_view s, int32_t* out) {
  if (s.empty() || s.size() > 11) return false;
  char buf[12];
  std::memcpy(buf, s.data(), s.size());
  buf[s.size()] = 0;
  char* end = nullptr;
  const long v = std::strtol(buf, &end, 10);
  // Any character after the number rejects it, so "12x" fails.
  if (*end) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// Up to 7 characters, copied with a NUL for pack_identifier; an empty or longer field gives 0, the
// invalid identifier.
Id read_id(std::string_view s) {
  char buf[8];
  if (s.empty() || s.size() > 7) return 0;
  std::memcpy(buf, s.data(), s.size());
  buf[s.size()] = 0;
  return pack_identifier(buf);
}

}  // namespace

// Reads the first field as the kind and the rest by kind: app and show take the whole rest, sw an
// identifier and an optional integer, swstr an identifier then the rest verbatim, file the rest
// verbatim, which may be empty.
bool read_command(const char* line, intptr_t length, Command* out) {
  if (!line || length < 0 || !out) return false;
  std::string_view rest(line, static_cast<size_t>(length));
  const std::string_view kind = take_field(&rest);
  Command c;
  if (kind == "app") {
    c.kind = CommandKind::kApp;
    c.id = read_id(rest);
    if (!c.id) return false;
  } else if (kind == "show") {
    c.kind = CommandKind::kShow;
    if (!read_int(rest, &c.value)) return false;
  } else if (kind == "sw") {
    c.kind = CommandKind::kSwitch;
    c.id = read_id(take_field(&rest));
    c.has_value = !rest.empty();
    if (!c.id || (c.has_value && !read_int(rest, &c.value))) return false;
  } else if (kind == "swstr") {
    c.kind = CommandKind::kSwitchString;
    c.id = read_id(take_field(&rest));
    if (!c.id) return false;
    c.str.assign(rest);
  } else if (kind == "file") {
    c.kind = CommandKind::kFile;
    c.str.assign(rest);
  } else {
    return false;
  }
  *out = std::move(c);
  return true;
}

}  // namespace qx
