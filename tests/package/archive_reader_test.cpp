// Reading package archives: the signature, the walk over entries, entry contents, and damaged
// or hostile archives, which must yield nothing rather than a read outside the image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_fixture.h"
#include "package/archive_entry.h"
#include "package/archive_view.h"
#include "package/entry_contents.h"

namespace qx {
namespace {

using test::archive_of;
using test::bytes;
using test::compressed_entry;
using test::entry_bytes;
using test::entry_header;
using test::plain_entry;

// A valid signature is qxpak1.0(, eight hex digits of either case and ), then a NUL. It sets
// header_length to 19 and total_length to the digits' value, and bytes after the NUL are ignored.
// Any other form, or fewer than 19 bytes, leaves both fields 0.
TEST(ArchiveSignature, AcceptsOnlyTheExactForm) {
  const struct {
    std::string image;
    uint32_t header_length, total;
  } cases[] = {
      {std::string("qxpak1.0(0034FE56)", 19), 19, 0x0034FE56},
      {std::string("qxpak1.0(0034fe56)", 19), 19, 0x0034FE56},  // lower-case digits
      {std::string("qxpak1.0(FFFFFFFF)\0rest", 23), 19, 0xFFFFFFFF},
      {"qxpak1.0(0034FE56)X", 0, 0},                   // no NUL after ')'
      {std::string("qxpak1.0(034FE56)\0", 18), 0, 0},  // seven digits
      {std::string("qxpak1.0(0034FG56)", 19), 0, 0},   // not a digit
      {std::string("qxpak1.1(0034FE56)", 19), 0, 0},   // other magic
      {std::string("qxpak1.0[0034FE56]", 19), 0, 0},
      {std::string("qxpak1.0(0034FE56", 17), 0, 0},  // cut short
  };
  for (const auto& c : cases) {
    const ArchiveSignature sig = validate_signature(bytes(c.image), c.image.size());
    EXPECT_EQ(sig.header_length, c.header_length) << c.image;
    EXPECT_EQ(sig.total_length, c.total) << c.image;
  }
}

// The upper-case digits and the closing NUL make the same 19 bytes that archive_of builds with
// snprintf.
TEST(ArchiveSignature, WritesUpperCaseDigitsAndReadsBack) {
  uint8_t sig[kSignatureLength];
  write_signature(sig, 0x0034FE56);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(sig), 19), std::string("qxpak1.0(0034FE56)", 19));
  EXPECT_EQ(validate_signature(sig, 19).total_length, 0x0034FE56u);
}

// The total must cover at least the signature and fit in the given size. So 0 and 18 are refused,
// as is an image one byte shorter than its total. On success first lies past the 19 signature
// bytes and end at start plus the total.
TEST(ArchiveView, RefusesLengthsOutsideTheImage) {
  const std::string entries = plain_entry("a.txt", "abc");
  ArchiveView view;
  const std::string interrupted = archive_of(entries, 0);  // a build that never finished
  EXPECT_FALSE(make_archive_view(bytes(interrupted), interrupted.size(), &view));
  const std::string short_length = archive_of(entries, 18);
  EXPECT_FALSE(make_archive_view(bytes(short_length), short_length.size(), &view));
  const std::string cut = archive_of(entries);
  EXPECT_FALSE(make_archive_view(bytes(cut), cut.size() - 1, &view));  // the image lost its tail
  ASSERT_TRUE(make_archive_view(bytes(cut), cut.size(), &view));
  EXPECT_EQ(view.first, view.start + 19);
  EXPECT_EQ(view.end, view.start + cut.size());
}

// Gives the names in walk order, or a single marker when the image is refused, so a refusal shows
// up in the comparison.
std::vector<std::string> names_of(const std::string& image) {
  std::vector<std::string> names;
  ArchiveView view;
  if (!make_archive_view(bytes(image), image.size(), &view)) return {"<not an archive>"};
  ArchiveEntry entry;
  for (EntryWalk walk(view); walk.next(&entry);) names.emplace_back(entry.name);
  return names;
}

// data points at the stored bytes. An entry without DATE has an empty date, a zero-size entry is
// complete, and next returns false after the last entry.
TEST(EntryWalk, YieldsEntriesInOrderWithTheirFields) {
  const std::string image =
      archive_of(entry_bytes(entry_header("qxwrite.exe", 3, 0, "14 Nov 2023 18:43:58 +0900"), "abc") +
                 compressed_entry("qxw2.txt", "notes notes notes") + plain_entry("empty.txt", ""));
  ArchiveView view;
  ASSERT_TRUE(make_archive_view(bytes(image), image.size(), &view));
  EntryWalk walk(view);
  ArchiveEntry e;
  ASSERT_TRUE(walk.next(&e));
  EXPECT_EQ(e.name, "qxwrite.exe");
  EXPECT_EQ(e.date, "14 Nov 2023 18:43:58 +0900");
  EXPECT_EQ(e.arc, 0u);
  EXPECT_EQ(e.size, 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(e.data), 3), "abc");
  ASSERT_TRUE(walk.next(&e));
  EXPECT_EQ(e.name, "qxw2.txt");
  EXPECT_EQ(e.arc, 1u);
  EXPECT_TRUE(e.date.empty());
  ASSERT_TRUE(walk.next(&e));
  EXPECT_EQ(e.name, "empty.txt");
  EXPECT_EQ(e.size, 0u);
  EXPECT_TRUE(e.complete);
  EXPECT_FALSE(walk.next(&e));
}

// Field names match in any case but only as whole names, the first FNAME wins, and blanks or a TAB
// may follow the colon. SIZE takes only leading decimal digits, so 0x10 reads as 0, and a value
// past 64 bits stops at UINT64_MAX. Missing fields leave the name empty and size and arc at 0.
TEST(EntryWalk, ReadsFieldsAsHeaderRecordsDo) {
  const struct {
    std::string header;
    std::string name;
    uint64_t size;
    uint32_t arc;
  } cases[] = {
      {"\r\nFNAME:\ta.txt\r\nSIZE:\t0\r\n", "a.txt", 0, 0},            // one TAB
      {"\r\nfname:   a.txt\r\nsize: 0\r\narc: 7\r\n", "a.txt", 0, 7},  // any case, blanks
      {"\r\nSIZE: 0\r\n", "", 0, 0},                                   // no name
      {"\r\nFNAME: a\r\nFNAME: b\r\nSIZE: 0x10\r\n", "a", 0, 0},       // first wins; digits only
      {"\r\nFNAMEX: b\r\nFNAME: a\r\nSIZE: 0\r\n", "a", 0, 0},         // whole names only
      {"\r\nFNAME: a\r\nSIZE: 99999999999999999999999\r\n", "a", UINT64_MAX, 0},
  };
  for (const auto& c : cases) {
    ArchiveEntry e;
    parse_entry_header(c.header, &e);
    EXPECT_EQ(e.name, c.name) << c.header;
    EXPECT_EQ(e.size, c.size) << c.header;
    EXPECT_EQ(e.arc, c.arc) << c.header;
  }
}

// The total covers only the first entry, so the walk ends there although b.txt's bytes follow.
TEST(EntryWalk, SeesOnlyTheSignaturesLength) {
  const std::string first = plain_entry("a.txt", "a");
  const std::string image =
      archive_of(first + plain_entry("b.txt", "b"), static_cast<long>(19 + first.size()));
  EXPECT_EQ(names_of(image), std::vector<std::string>{"a.txt"});
}

// A header length or header that does not fit ends the walk before that entry. An entry whose SIZE
// runs past the end is still yielded, incomplete, and then ends the walk, so the good entry after
// it is never seen.
TEST(EntryWalk, StopsAtDamageWithoutReadingPastTheEnd) {
  const std::string good = plain_entry("a.txt", "abc");
  const std::string header = entry_header("b.txt", 3);
  // Each image is copied into a buffer of exactly its size, so that a read beyond it is seen by
  // the address sanitizer.
  const struct {
    std::string entries;
    std::vector<std::string> names;
  } cases[] = {
      {good + "\x05\x00", {"a.txt"}},                                  // a cut-off header length
      {good + entry_bytes(header, "").substr(0, 10), {"a.txt"}},       // header beyond the end
      {good + std::string("\xFF\xFF\xFF\xFF", 4) + "xyz", {"a.txt"}},  // huge header length
      {good + entry_bytes(entry_header("b.txt", 1000), "xyz") + good, {"a.txt", "b.txt"}},  // data beyond
      {good + entry_bytes(entry_header("b.txt", UINT64_MAX), "xyz"), {"a.txt", "b.txt"}},
  };
  // entry_contents must succeed exactly when the walk marked the entry complete.
  for (const auto& c : cases) {
    const std::string image = archive_of(c.entries);
    std::vector<uint8_t> exact(image.begin(), image.end());
    ArchiveView view;
    ASSERT_TRUE(make_archive_view(exact.data(), exact.size(), &view));
    std::vector<std::string> names;
    ArchiveEntry e;
    for (EntryWalk walk(view); walk.next(&e);) {
      names.emplace_back(e.name);
      std::string contents;
      EXPECT_EQ(entry_contents(e, &contents), e.complete) << e.name;
    }
    EXPECT_EQ(names, c.names);
  }
}

// SIZE is the stored length, so the compressed text shows a size below its text's. A stored entry
// comes back whole with its inner NUL, and an empty compressed entry gives an empty string.
TEST(EntryContents, DecodesStoredAndCompressedEntries) {
  std::string big;
  // The lines repeat every 97, so the block comes out well below the text's length.
  for (int i = 0; i < 5000; ++i) big += "行" + std::to_string(i % 97) + "\r\n";
  const std::string image = archive_of(plain_entry("plain.bin", std::string("a\0b", 3)) +
                                       compressed_entry("big.txt", big) + compressed_entry("none.txt", ""));
  ArchiveView view;
  ASSERT_TRUE(make_archive_view(bytes(image), image.size(), &view));
  std::string out;
  ArchiveEntry e;
  ASSERT_TRUE(find_entry(view, "plain.bin", &e));
  ASSERT_TRUE(entry_contents(e, &out));
  EXPECT_EQ(out, std::string("a\0b", 3));
  EXPECT_EQ(out.c_str()[3], '\0');  // a NUL follows the contents
  ASSERT_TRUE(find_entry(view, "big.txt", &e));
  EXPECT_LT(e.size, big.size());
  ASSERT_TRUE(entry_contents(e, &out));
  EXPECT_EQ(out, big);
  ASSERT_TRUE(find_entry(view, "none.txt", &e));
  ASSERT_TRUE(entry_contents(e, &out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(find_entry(view, "missing", &e));
}

// Each case fails a different check: SIZE one byte short of the block, a changed magic byte, a bad
// byte 10 (the first token byte after the 10-byte head of two magic bytes and two 4-byte lengths),
// and five bytes in all.
TEST(EntryContents, RefusesBlocksThatDoNotHoldTogether) {
  std::vector<uint8_t> block;
  const std::string text = "abcabcabcabcabcabc";
  compress(bytes(text), text.size(), &block);
  const std::string sound(block.begin(), block.end());
  std::string wrong_head = sound;
  wrong_head[1] = 'x';
  std::string early_match = sound;
  early_match[10] = static_cast<char>(0xFF);  // a match token before any output
  const std::string cases[] = {
      entry_bytes(entry_header("a", sound.size() - 1, 1), sound.substr(0, sound.size() - 1)),  // SIZE cuts it
      entry_bytes(entry_header("a", sound.size(), 1), wrong_head),
      entry_bytes(entry_header("a", sound.size(), 1), early_match),
      entry_bytes(entry_header("a", 5, 1), "\x0D\x3F\x00\x00\x00"),  // shorter than a block head
  };
  for (const std::string& entry : cases) {
    const std::string image = archive_of(entry);
    std::vector<uint8_t> exact(image.begin(), image.end());
    ArchiveView view;
    ASSERT_TRUE(make_archive_view(exact.data(), exact.size(), &view));
    ArchiveEntry e;
    ASSERT_TRUE(find_entry(view, "a", &e));
    // Preset so the test sees that a failure empties out instead of leaving it untouched.
    std::string out = "stale";
    EXPECT_FALSE(entry_contents(e, &out));
    EXPECT_EQ(out, "");
  }
}

// dic3a.ime keeps ARC 1 over bytes that are no block. entry_contents refuses it, while
// entry_file_bytes returns those bytes as stored and still decodes other.txt.
TEST(EntryContents, DictionariesAreStoredBytesEvenUnderArc) {
  const std::string dict = "DICT raw bytes, no block head";
  const std::string image = archive_of(entry_bytes(entry_header("dic3a.ime", dict.size(), 1), dict) +
                                       compressed_entry("other.txt", "xyz"));
  ArchiveView view;
  ASSERT_TRUE(make_archive_view(bytes(image), image.size(), &view));
  ArchiveEntry e;
  std::string out;
  ASSERT_TRUE(find_entry(view, "dic3a.ime", &e));
  EXPECT_FALSE(entry_contents(e, &out));  // not a block
  ASSERT_TRUE(entry_file_bytes(e, &out));
  EXPECT_EQ(out, dict);
  ASSERT_TRUE(find_entry(view, "other.txt", &e));
  ASSERT_TRUE(entry_file_bytes(e, &out));
  EXPECT_EQ(out, "xyz");
}

}  // namespace
}  // namespace qx
