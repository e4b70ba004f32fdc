// Packed identifiers: packing rules, unpacking, the compile-time packer and indexed families.
#include "core/identifier.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/text.h"

namespace qx {
namespace {

std::string name_of(Id id) {
  char buf[8];
  return identifier_to_name(id, buf);
}

static_assert(QXID("STD") == 25348 && QXID("ID_OK") == QXID("ok") && QXID("ABCDEFG") == 0);

TEST(Identifier, PacksNamesToKnownValues) {
  const struct {
    const char* name;
    Id value;
  } cases[] = {
      {"A", 1},
      {"Z", 26},
      {"0", 27},
      {"9", 36},
      {"AA", 37},
      {"STD", 25348},
      {"USER", 1004598},
      {"TITLE", 34038581},
      {"COMMON", 207216698},
      {"PFILES", 977972167},
      {"REGEXE", 1097123189},
      {"WLIST1", 1411322716},
      {"DELETE", 250829861},
      {"999999", 0x85741074},
      {"_FNAME", 0x8617D4DD},
      {"_HELP", 0x8579DD84},
      {"_", 0x85741074},
      {"_999999", 0x0AE820E8},  // the underscore sum wraps modulo 2^32
  };
  for (const auto& c : cases) EXPECT_EQ(pack_identifier(c.name), c.value) << c.name;
}

TEST(Identifier, NameEndsAtTheFirstByteOutsideTheAlphabet) {
  const struct {
    const char* name;
    const char* same_as;  // nullptr: packs to 0
  } cases[] = {
      {"ID_OK", "OK"},
      {"id_ok", "OK"},
      {"Id_Ok", "OK"},
      {"fname", "FNAME"},
      {"ID-OK", "ID"},
      {"ID_", nullptr},
      {"", nullptr},
      {"ABCDEF", "ABCDEF"},
      {"ABCDEFG", nullptr},
      {"ABCDEF_", nullptr},
      {"ABCDEF9", nullptr},
      {"ABCDEF:", "ABCDEF"},
      {"ABCDEF(x", "ABCDEF"},
      {"AB_C", nullptr},
      {"AB.C", "AB"},
      {"KEY\tvalue", "KEY"},
      {"NAME=1", "NAME"},
      {"AB\x82\xA0", "AB"},
      {"ABCDEF\x82\xA0", "ABCDEF"},
      {"ID_ID_OK", nullptr},  // one prefix only: the second "ID" is followed by an underscore
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pack_identifier(c.name), c.same_as ? pack_identifier_constexpr(c.same_as) : 0) << c.name;
    if (c.same_as) {
      EXPECT_NE(pack_identifier(c.name), 0u) << c.name;
    }
  }
  EXPECT_EQ(pack_identifier(static_cast<const char*>(nullptr)), 0u);
}

TEST(Identifier, PacksWithinALengthThatNeedNotEndInNul) {
  EXPECT_EQ(pack_identifier_bytes("ABCDEFGH", 3), QXID("ABC"));
  EXPECT_EQ(pack_identifier_bytes("ABCDEFGH", 6), QXID("ABCDEF"));
  EXPECT_EQ(pack_identifier_bytes("ABCDEFGH", 7), 0u);
  EXPECT_EQ(pack_identifier_bytes("ID_OK", 2), QXID("ID"));
  EXPECT_EQ(pack_identifier_bytes("XYZ", 0), 0u);
}

// A text is read from the start of its current line, and the name stops where the line does,
// even where the bytes after it would continue the name (records of a record-mode text).
TEST(Identifier, PacksTheNameThatStartsTheCurrentLineOfAText) {
  Text* t = text_copy("FIRST\r\nSECOND: value\r\nTHIRD");
  text_rewind(t);
  text_next_line(t);
  text_seek(t, 3);
  EXPECT_EQ(pack_identifier(t), QXID("SECOND"));
  text_release(t);
  Text* records = text_new();
  text_set_record_width(records, 4);
  text_append(records, "ABCD");
  text_append(records, "EFGH");
  text_rewind(records);
  EXPECT_EQ(pack_identifier(records), QXID("ABCD"));
  text_release(records);
  EXPECT_EQ(pack_identifier(static_cast<const Text*>(nullptr)), 0u);
}

TEST(Identifier, UnpacksToTheUpperCaseName) {
  const struct {
    Id id;
    const char* name;
  } cases[] = {
      {0, ""},
      {1, "A"},
      {37, "AA"},
      {25348, "STD"},
      {0x85741074, "999999"},  // the offset itself is the largest plain name
      {0x85741075, "_A"},
      {0x8617D4DD, "_FNAME"},
      {0xFFFFFFFF, "_69B97C"},
  };
  for (const auto& c : cases) EXPECT_EQ(name_of(c.id), c.name) << c.id;
  for (const char* name : {"WLIST1", "COMMON", "_HELP", "Z9", "9Z"})
    EXPECT_EQ(name_of(pack_identifier(name)), name);
}

TEST(Identifier, WideVariantDecodesTwelveCharacters) {
  char buf[14];
  EXPECT_STREQ(wide_identifier_to_name(0, buf), "");
  EXPECT_STREQ(wide_identifier_to_name(37, buf), "AA");
  EXPECT_STREQ(wide_identifier_to_name(0x43A3163A81075074ull, buf), "999999999999");
  EXPECT_STREQ(wide_identifier_to_name(0x43A3163A81075074ull + 37, buf), "_AA");
  // A value no name can have still stays within the buffer.
  EXPECT_EQ(std::string(wide_identifier_to_name(~0ull, buf)).size(), 13u);
}

// The compile-time packer (used in switch statements) and the run-time packer must agree on
// every input; names are drawn from bytes that exercise each rule.
TEST(Identifier, CompileTimeAndRunTimePackersAgree) {
  const char alphabet[] = {'A', 'z', '0', '9', '_', 'I', 'i', 'D', 'd', ':', '-', '\x82', '\xA0', ' '};
  std::mt19937 rng(12345);
  std::string s;
  for (int round = 0; round < 200000; ++round) {
    s.assign(rng() % 10, ' ');
    for (char& c : s) c = alphabet[rng() % sizeof alphabet];
    ASSERT_EQ(pack_identifier(s.c_str()), pack_identifier_constexpr(s.c_str())) << s;
  }
  for (int c = 1; c < 256; ++c) {
    const char one[9] = {static_cast<char>(c)};
    ASSERT_EQ(pack_identifier(one), pack_identifier_constexpr(one)) << c;
  }
}

TEST(Identifier, IndexedMembersOfAFamily) {
  const struct {
    const char* base;
    int n;
    const char* result;  // nullptr: 0
  } cases[] = {
      {"WLIST0", 0, "WLIST0"},        {"WLIST0", 1, "WLIST1"},
      {"WLIST0", 9, "WLIST9"},        {"X0", 10, "X10"},
      {"ITEM0", 12, "ITEM12"},        {"ITEM0", 99, "ITEM99"},
      {"ITE0", 100, "ITE100"},        {"ITEM0", 100, nullptr},
      {"ABCDE0", 12, nullptr},        {"A", 12, nullptr},
      {"_ITEM0", 12, "_ITEM12"},      {"ITEM0", -1, nullptr},
      {"ITEM0", 2147483647, nullptr},
  };
  for (const auto& c : cases) {
    const Id got = indexed_identifier(pack_identifier(c.base), c.n);
    EXPECT_EQ(got, c.result ? pack_identifier(c.result) : 0) << c.base << " " << c.n;
  }
  EXPECT_EQ(indexed_identifier(0, 3), 0u);
}

}  // namespace
}  // namespace qx
