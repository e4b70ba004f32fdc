// The formatter's engine: scans the format, parses each conversion (flags, width, precision,
// size prefix, character) and writes the conversions into a FormatOutput.
#include "core/format.h"

#include <cstdlib>
#include <cstring>

#include "core/format_number.h"
#include "core/format_output.h"
#include "core/format_strings.h"
#include "core/format_time.h"
#include "os/time_zone.h"

namespace qx {
namespace {

using Kind = FormatArg::Kind;

// Hands out the arguments in order, one per consuming conversion. Past the end it returns a
// default FormatArg: integer 0, whose pointer() is null for every kind.
class ArgReader {
 public:
  explicit ArgReader(FormatArgs args) : args_(args) {}
  const FormatArg& next() {
    // Static, so the reference returned past the end stays valid.
    static constexpr FormatArg kMissing;
    return next_ < args_.count ? args_.items[next_++] : kMissing;
  }

 private:
  FormatArgs args_;
  size_t next_ = 0;
};

// Filled afresh by convert_at for each conversion. Precision digits other than ".d" and "..d" are
// parsed but not kept.
struct Spec {
  bool zero = false;   // the width began with '0'
  bool alt = false;    // '#'
  int64_t width = -1;  // -1: none (or negative through '*')
  int places = 0;      // 1: "%.d" tenths, 2: "%..d" hundredths
  char prefix = 0;     // size prefix that belongs to the conversion
  char conversion = 0;
};

// The size prefixes and the conversion characters they may stand before.
bool prefix_applies(char prefix, char conversion) {
  // convert_at takes a prefix only when the character after it fits this table. So in "%cs" the c
  // is a prefix, while in "%c" it is the conversion itself.
  switch (prefix) {
    case 'I':
      return conversion == 'D' || conversion == 'd';
    case 'i':
      return conversion == 'd';
    case 'c':
    case 'e':
    case 'm':
    case 'n':
    case 't':
    case 'w':
      return conversion == 's';
    case 'g':
    case 'y':
      return conversion == 't';
    case 'z':
      return conversion == 'd' || conversion == 'p';
    case 'x':
      return conversion == 'p';
    default:
      return false;
  }
}

// A conversion's result in the conversion area, padded on the left to the width. Zero padding
// goes after a sign or a "0x" (lead bytes), so that "%05d" of -42 is -0042, not 00-42.
void put_padded(FormatOutput& out, const Spec& spec, const char* area, size_t len, size_t lead = 0) {
  // An empty result writes nothing, so no padding is added either.
  if (len == 0) return;
  const uint64_t width = spec.width > 0 ? static_cast<uint64_t>(spec.width) : 0;
  // "%05d" of -42: area "-42", len 3, lead 1, pad 2, which writes "-", "00", "42".
  const size_t pad = width > len ? static_cast<size_t>(width - len) : 0;
  // With space padding the spaces go before the sign: "%5d" of -42 is "  -42".
  if (!spec.zero) lead = 0;
  out.put(area, lead);
  out.fill(spec.zero ? '0' : ' ', pad);
  out.put(area + lead, len - lead);
}

// mode: 'D' upper case, 'd' first character kept and the rest lower case, 'i' all lower case.
void put_identifier(FormatOutput& out, const Spec& spec, Id id, char mode) {
  char name[8];
  identifier_to_name(id, name);
  const size_t len = std::strlen(name);
  if (mode != 'D') {
    // Mode 'd' starts lowering at index 1, so the first character keeps its case.
    for (size_t i = mode == 'd' ? 1 : 0; i < len; ++i) {
      if (name[i] >= 'A' && name[i] <= 'Z') name[i] = static_cast<char>(name[i] + 32);
    }
  }
  put_padded(out, spec, name, len);
}

void put_string(FormatOutput& out, const FormatArg& arg) {
  const void* p = arg.pointer(Kind::kString);
  if (!p) return;
  intptr_t len = 0;
  // A text handle prints only its current line, through text_line.
  if (is_text(p)) {
    const char* line = text_line(TextArg::from_pointer(p), &len);
    out.put(line, static_cast<size_t>(len));
    return;
  }
  const char* s = static_cast<const char*>(p);
  const size_t n = std::strlen(s);
  // A plain string with no newline goes out as bytes. One with a newline is appended through
  // text_append, which needs the output's text; without one, nothing is written.
  if (!std::memchr(s, '\n', n)) {
    out.put(s, n);
  } else if (Text* t = out.text()) {
    text_append(t, s);  // the text functions own the newline conversion
  }
}

// "%ns": the bytes of a plain string only; a text handle is not a byte array.
void put_bytes(FormatOutput& out, const FormatArg& pointer, const FormatArg& length) {
  const void* p = pointer.pointer(Kind::kString);
  const int64_t n = length.as_signed();
  // A null pointer, a length of zero or less, or a text handle prints nothing.
  if (p && n > 0 && !is_text(p)) out.put(static_cast<const char*>(p), static_cast<size_t>(n));
}

void put_whole_text(FormatOutput& out, const FormatArg& arg) {
  const void* p = arg.pointer(Kind::kString);
  // Only a text handle prints here; a plain char* prints nothing.
  if (!p || !is_text(p)) return;
  // Reading the whole content joins the gap buffer's two parts; the content stays as it is.
  Text* text = const_cast<Text*>(static_cast<const Text*>(p));
  const intptr_t len = text_length(text);
  out.put(text_contents(text), static_cast<size_t>(len));
}

void put_line(FormatOutput& out, const FormatArg& arg, void (*put)(FormatOutput&, const char*, size_t)) {
  const void* p = arg.pointer(Kind::kString);
  if (!p) return;
  intptr_t len = 0;
  const char* line = text_line(TextArg::from_pointer(p), &len);
  put(out, line, static_cast<size_t>(len));
}

void put_time(FormatOutput& out, const Spec& spec, const FormatArg& arg) {
  const auto* time = static_cast<const uint64_t*>(arg.pointer(Kind::kFileTime));
  if (!time) return;
  // The prefix picks the style. 'g' is UTC with a bias of 0, 'y' is numeric, and no prefix is the
  // mail style; both of the latter use the local time-zone bias.
  const FileTimeStyle style = spec.prefix == 'g'   ? FileTimeStyle::kUtc
                              : spec.prefix == 'y' ? FileTimeStyle::kNumeric
                                                   : FileTimeStyle::kMail;
  const int32_t bias = style == FileTimeStyle::kUtc ? 0 : os::time_zone_bias_minutes();
  char area[80];
  put_padded(out, spec, area, format_file_time(area, *time, style, bias));
}

void put_record_id(FormatOutput& out, const Spec& spec, const FormatArg& arg) {
  const auto* words = static_cast<const uint32_t*>(arg.pointer(Kind::kRecordId));
  if (!words) return;
  char area[80];
  size_t n = 0;
  area[n++] = '<';
  // Four words in base 36, joined by '-' and wrapped in angle brackets. For example, words 1, 35,
  // 36, 0 print "<1-z-10-0>".
  for (int i = 0; i < 4; ++i) {
    if (i) area[n++] = '-';
    n += format_unsigned(area + n, words[i], 36);
  }
  area[n++] = '>';
  put_padded(out, spec, area, n);
}

void put_char(FormatOutput& out, const FormatArg& arg, bool upper) {
  uint32_t code = static_cast<uint32_t>(arg.as_unsigned());
  if (upper && code >= 'a' && code <= 'z') code -= 32;
  // The code is appended through text_append_char, so nothing is written when the output has no
  // text.
  if (Text* t = out.text()) text_append_char(t, code);
}

void put_hex(FormatOutput& out, const Spec& spec, uint64_t value, bool upper, bool prefix) {
  char area[80];
  size_t n = 0;
  if (prefix) {
    area[n++] = '0';
    area[n++] = 'x';
  }
  n += format_unsigned(area + n, value, 16, upper);
  // "%#06x" of 255: area "0xff", len 4, lead 2, pad 2, which gives "0x00ff".
  put_padded(out, spec, area, n, prefix ? 2 : 0);
}

void convert(FormatOutput& out, const Spec& spec, ArgReader& args) {
  char area[80];
  switch (spec.conversion) {
    // '%' and '/' consume no argument.
    case '%':
      out.put('%');
      return;
    case '/':
      out.put('\\');
      return;
    case 'd': {
      const FormatArg& arg = args.next();
      if (spec.prefix == 'I' || spec.prefix == 'i') {
        // "%Id" keeps the first letter and lowers the rest, and "%id" lowers all of it. "%ID" is
        // handled under 'D'.
        put_identifier(out, spec, static_cast<Id>(arg.as_unsigned()), spec.prefix == 'I' ? 'd' : 'i');
      } else if (spec.prefix == 'z') {
        // "%zd" prints the argument unsigned in base 36.
        put_padded(out, spec, area, format_unsigned(area, arg.as_unsigned(), 36));
      } else if (spec.places) {
        const int64_t v = arg.as_signed();
        // "%.d" of 123 prints "12.3" and "%..d" of -1205 prints "-12.05". The sign counts as a
        // lead byte, so zero padding follows it.
        put_padded(out, spec, area, format_fixed(area, v, spec.places), v < 0);
      } else {
        const int64_t v = arg.as_signed();
        put_padded(out, spec, area, format_signed(area, v), v < 0);
      }
      return;
    }
    case 'D': {
      const FormatArg& arg = args.next();  // without 'I' the argument is consumed unprinted
      if (spec.prefix == 'I') put_identifier(out, spec, static_cast<Id>(arg.as_unsigned()), 'D');
      return;
    }
    case 'u':
      put_padded(out, spec, area, format_unsigned(area, args.next().as_unsigned(), 10));
      return;
    case 'p': {
      const uint64_t v = args.next().as_unsigned();
      // "%xp" is lower-case hexadecimal without "0x", "%zp" is base 36, and "%p" is decimal.
      if (spec.prefix == 'x') {
        put_hex(out, spec, v, false, false);
      } else {
        put_padded(out, spec, area, format_unsigned(area, v, spec.prefix == 'z' ? 36 : 10));
      }
      return;
    }
    case 'x':
    case 'X':
      // '#' adds a lower-case "0x" for both 'x' and 'X'.
      put_hex(out, spec, args.next().as_unsigned(), spec.conversion == 'X', spec.alt);
      return;
    case 'c':
    case 'C':
      put_char(out, args.next(), spec.conversion == 'C');
      return;
    case 's': {
      const FormatArg& arg = args.next();
      switch (spec.prefix) {
        case 'c': {
          const void* p = arg.pointer(Kind::kString);
          intptr_t len = 0;
          if (!p) return;
          const char* field = text_field(TextArg::from_pointer(p), &len);
          out.put(field, static_cast<size_t>(len));
          return;
        }
        case 'n':
          // "%ns" consumes two arguments: the pointer first, then the length.
          put_bytes(out, arg, args.next());
          return;
        case 't':
          put_whole_text(out, arg);
          return;
        case 'w': {
          const auto* wide = static_cast<const char16_t*>(arg.pointer(Kind::kWide));
          if (!wide) return;
          if (Text* t = out.text()) text_append_wide(t, wide);
          return;
        }
        case 'e':
          put_line(out, arg, put_escaped);
          return;
        case 'm':
          put_line(out, arg, put_path_label);
          return;
        default:
          put_string(out, arg);
          return;
      }
    }
    case 't':
      put_time(out, spec, args.next());
      return;
    case 'm':
      put_record_id(out, spec, args.next());
      return;
    default:
      return;  // unknown: consumed, prints nothing, takes no argument
  }
}

// Parses the conversion after a '%' at p[i] and converts it; returns the index after it.
size_t convert_at(FormatOutput& out, const char* p, size_t n, size_t i, ArgReader& args) {
  // Reads past the end as NUL, so a format cut off mid-conversion stops each loop below without
  // reading beyond n.
  const auto at = [&](size_t k) { return k < n ? p[k] : '\0'; };
  Spec spec;
  // ' ', '+' and '-' are skipped and have no effect; only '#' is recorded.
  for (;; ++i) {
    const char c = at(i);
    if (c == '#') {
      spec.alt = true;
    } else if (c != ' ' && c != '+' && c != '-') {
      break;
    }
  }
  if (at(i) == '*') {
    // A '*' width takes its own argument, before the conversion's argument. A negative value means
    // no width.
    spec.width = args.next().as_signed();
    if (spec.width < 0) spec.width = -1;
    ++i;
  } else if (at(i) >= '0' && at(i) <= '9') {
    spec.zero = at(i) == '0';
    spec.width = 0;
    for (; at(i) >= '0' && at(i) <= '9'; ++i) {
      // The width stops growing once it reaches INT32_MAX, so a long run of digits cannot overflow
      // the int64_t.
      if (spec.width < INT32_MAX) spec.width = spec.width * 10 + (at(i) - '0');
    }
  }
  if (at(i) == '.') {
    // Leaves i on the 'd' itself, which then becomes the conversion. For "%.d", i moves from '.'
    // to 'd'.
    if (at(i + 1) == 'd') {
      spec.places = 1;
      i += 1;
    } else if (at(i + 1) == '.' && at(i + 2) == 'd') {
      spec.places = 2;
      i += 2;
    } else {
      // Any other precision is skipped and ignored.
      for (++i; at(i) >= '0' && at(i) <= '9'; ++i) {
      }
    }
  }
  while (at(i) == 'l') ++i;
  if (prefix_applies(at(i), at(i + 1))) spec.prefix = p[i++];
  // The format ended inside a conversion: nothing is printed and the whole format counts as
  // consumed.
  if (i >= n) return n;
  spec.conversion = p[i];
  convert(out, spec, args);
  // A multi-byte conversion character is skipped whole when it fits, so its trail byte is never
  // read as a '%' or a newline.
  if (static_cast<unsigned char>(p[i]) < 0x80) return i + 1;
  const int len = text_char_len(p + i);  // an unknown lead byte takes its trail byte along
  return i + (len > 1 && static_cast<size_t>(len) <= n - i ? static_cast<size_t>(len) : 1);
}

void format_bytes(FormatOutput& out, const char* p, size_t n, FormatArgs arguments) {
  ArgReader args(arguments);
  size_t run = 0;  // start of the ordinary characters not yet written
  for (size_t i = 0; i < n;) {
    const char c = p[i];
    if (c == '%') {
      out.put(p + run, i - run);
      // Ordinary bytes before the '%' are flushed, and the run restarts after the conversion.
      i = run = convert_at(out, p, n, i + 1, args);
    } else if (c == '\n' && !(i > run && p[i - 1] == '\r')) {
      out.put(p + run, i - run);
      out.put("\r\n", 2);
      i = run = i + 1;
    } else {
      ++i;
    }
  }
  // Flushes the ordinary bytes after the last conversion or newline.
  out.put(p + run, n - run);
}

// Matches the format's pointer against the string-kind arguments only.
bool is_argument(const void* text, FormatArgs args) {
  for (size_t i = 0; i < args.count; ++i) {
    if (args.items[i].pointer(Kind::kString) == text) return true;
  }
  return false;
}

void format_into(FormatOutput& out, TextArg format, FormatArgs args) {
  intptr_t length = 0;
  // A text-handle format contributes only its current line.
  const char* p = format.p ? text_line(format, &length) : nullptr;
  // A null or empty format leaves the output empty.
  if (!p || length <= 0) return;
  const size_t n = static_cast<size_t>(length);
  if (!is_argument(format.p, args)) {
    format_bytes(out, p, n, args);
    return;
  }
  // The format's text is also an argument: reading it may move its gap, and the format's bytes
  // with it, so the formatter works on a copy.
  char* copy = static_cast<char*>(std::malloc(n + 1));
  if (!copy) {
    // A failed copy marks the output failed instead of formatting the unsafely moving bytes.
    out.fail();
    return;
  }
  std::memcpy(copy, p, n);
  copy[n] = '\0';
  format_bytes(out, copy, n, args);
  std::free(copy);
}

}  // namespace

Text* text_vformat(TextArg format, FormatArgs args) {
  FormatOutput out;
  format_into(out, format, args);
  return out.take_text();
}

intptr_t text_vprint(Text* text, bool move_past, TextArg format, FormatArgs args) {
  if (!text) return 0;
  FormatOutput out;
  format_into(out, format, args);
  return out.insert_into(text, move_past);
}

char* vformat_to_buffer(char* buf, size_t size, TextArg format, FormatArgs args) {
  FormatOutput out;
  format_into(out, format, args);
  out.copy_to(buf, size);
  return buf;
}

intptr_t text_print_ID(Text* text, Id id) {
  return text_print(text, "%ID", id);
}
intptr_t text_print_id(Text* text, Id id) {
  return text_print(text, "%id", id);
}
intptr_t text_print_int(Text* text, int value) {
  return text_print(text, "%d", value);
}

}  // namespace qx
