// The formatter: the one way formatted strings are made. It writes into texts and has
// conversions of its own for identifiers, texts, UTF-16 strings, fixed-point and base-36
// numbers, file times and record ids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// One argument of a format. Call sites pass plain values, as in text_format("%d %s", n, name);
// each becomes a FormatArg that remembers what kind of value it holds, so that a conversion
// given the wrong kind prints nothing instead of reading memory it does not own:
//   integers, enumerations, identifiers     "%d" "%u" "%x" "%X" "%p" "%xp" "%zd" "%zp" "%.d"
//                                           "%..d" "%ID" "%Id" "%id" "%c" "%C", a '*' width,
//                                           the length of "%ns"
//   const char*, Text*, TextArg             "%s" "%cs" "%es" "%ms" "%ts", the bytes of "%ns"
//   const char16_t* (NUL-terminated UTF-16) "%ws"
//   const uint64_t* (a file time: 100-ns intervals since 1601 UTC)  "%t" "%gt" "%yt"
//   const uint32_t* (a record id: four words)                       "%m"
//   any other pointer                       only the number conversions
// Every kind prints through the number conversions: a pointer prints its full value (64 bits
// on 64-bit Linux), so "%p" and "%08lX" of a handle work everywhere. Integers keep their width:
// values of up to 32 bits behave as 32-bit values ("%u" of -1 is 4294967295), 64-bit values in
// full; a char is a byte of text, 0 to 255, so that "%c" of *p prints that byte. A conversion that finds no
// argument left reads 0 (a null pointer).
class FormatArg {
 public:
  enum class Kind : uint8_t { kInteger, kString, kWide, kFileTime, kRecordId, kPointer };

  constexpr FormatArg() = default;
  template <class T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
  constexpr FormatArg(T value)  // NOLINT: implicit by design
      : bits_(widen(value)), size_(sizeof(T) > 4 ? 8 : 4) {}
  FormatArg(const char* s) : FormatArg(s, Kind::kString) {}        // NOLINT
  FormatArg(const Text* t) : FormatArg(t, Kind::kString) {}        // NOLINT
  FormatArg(TextArg s) : FormatArg(s.p, Kind::kString) {}          // NOLINT
  FormatArg(const char16_t* w) : FormatArg(w, Kind::kWide) {}      // NOLINT
  FormatArg(const uint64_t* t) : FormatArg(t, Kind::kFileTime) {}  // NOLINT
  FormatArg(const uint32_t* r) : FormatArg(r, Kind::kRecordId) {}  // NOLINT
  template <class T>
  FormatArg(const T* p) : FormatArg(p, Kind::kPointer) {}                                      // NOLINT
  FormatArg(std::nullptr_t) : FormatArg(static_cast<const void*>(nullptr), Kind::kPointer) {}  // NOLINT

  Kind kind() const { return kind_; }
  int64_t as_signed() const { return size_ == 8 ? static_cast<int64_t>(bits_) : static_cast<int32_t>(bits_); }
  uint64_t as_unsigned() const { return size_ == 8 ? bits_ : static_cast<uint32_t>(bits_); }
  // The pointer, when the argument is of the given kind; null otherwise.
  const void* pointer(Kind kind) const {
    return kind_ == kind ? reinterpret_cast<const void*>(static_cast<uintptr_t>(bits_)) : nullptr;
  }

 private:
  FormatArg(const void* p, Kind kind)
      : bits_(reinterpret_cast<uintptr_t>(p)), size_(sizeof(void*)), kind_(kind) {}
  template <class T>
  static constexpr uint64_t widen(T value) {
    if constexpr (std::is_enum_v<T>) {
      return widen(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, char>) {
      return static_cast<unsigned char>(value);  // a byte of text, whatever char's signedness
    } else if constexpr (std::is_signed_v<T>) {
      return static_cast<uint64_t>(static_cast<int64_t>(value));
    } else {
      return static_cast<uint64_t>(value);
    }
  }

  uint64_t bits_ = 0;
  uint8_t size_ = 4;
  Kind kind_ = Kind::kInteger;
};

// An argument list: what the v-forms take.
struct FormatArgs {
  const FormatArg* items = nullptr;
  size_t count = 0;
};

// A new text holding the output, its cursor at the start; null when it cannot be made.
Text* text_vformat(TextArg format, FormatArgs args);
// Formats and inserts the output at the text's cursor in one piece; returns the bytes inserted.
// The cursor moves past the output (move_past) or stays at its start.
intptr_t text_vprint(Text* text, bool move_past, TextArg format, FormatArgs args);
// Copies the output and a NUL into buf; output that does not fit is cut at the last whole
// character that does. Returns buf.
char* vformat_to_buffer(char* buf, size_t size, TextArg format, FormatArgs args);

template <class... A>
Text* text_format(TextArg format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return text_vformat(format, FormatArgs{list, sizeof...(A)});
}

// Formats at the text's cursor and moves past the output; returns the bytes inserted.
template <class... A>
intptr_t text_print(Text* text, TextArg format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return text_vprint(text, true, format, FormatArgs{list, sizeof...(A)});
}

// As text_print, but the cursor stays at the start of the output.
template <class... A>
intptr_t text_print_at(Text* text, TextArg format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return text_vprint(text, false, format, FormatArgs{list, sizeof...(A)});
}

// Short results (date stamps, names) into a caller's buffer of size bytes; always
// NUL-terminated. The array form takes the size from the array.
template <class... A>
char* format_to_buffer(char* buf, size_t size, TextArg format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return vformat_to_buffer(buf, size, format, FormatArgs{list, sizeof...(A)});
}
template <size_t N, class... A>
char* format_to_buffer(char (&buf)[N], TextArg format, const A&... args) {
  return format_to_buffer(buf, N, format, args...);
}

// One argument each: "%ID", "%id", "%d".
intptr_t text_print_ID(Text* text, Id id);
intptr_t text_print_id(Text* text, Id id);
intptr_t text_print_int(Text* text, int value);

}  // namespace qx
