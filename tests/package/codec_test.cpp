// The block codec: exact bytes of known blocks, identity with the plain scan on varied inputs,
// round trips, and refusal of malformed blocks.
#include "package/codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reference_compress.h"

namespace qx {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytes(const std::string& s) {
  return Bytes(s.begin(), s.end());
}

Bytes compressed(const Bytes& in) {
  Bytes block;
  EXPECT_TRUE(compress(in.data(), in.size(), &block));
  return block;
}

// A token as the tests write and read them: length 0 for a literal.
struct Token {
  uint32_t length;
  uint32_t value;  // the literal byte, or the match distance
  bool operator==(const Token&) const = default;
};

Token lit(uint8_t byte) {
  return {0, byte};
}
Token match(uint32_t length, uint32_t distance) {
  return {length, distance};
}

// A block's bytes: the head with its two lengths, then the token bytes.
Bytes head_and(uint32_t block_length, uint32_t decompressed, const Bytes& tokens) {
  Bytes b = {kBlockMagic0, kBlockMagic1};
  for (uint32_t v : {block_length, decompressed}) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
  }
  b.insert(b.end(), tokens.begin(), tokens.end());
  return b;
}

// A block holding tokens, with the given lengths in its head (the real block length when 0).
Bytes block_of(const std::vector<Token>& tokens, uint32_t decompressed, uint32_t block_length = 0) {
  Bytes b;
  size_t bit = 0;
  auto put = [&](uint32_t v, int count) {
    for (int k = count - 1; k >= 0; --k, ++bit) {
      if (bit / 8 >= b.size()) b.push_back(0);
      if ((v >> k) & 1) b[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
    }
  };
  for (const Token& t : tokens) {
    if (t.length) {
      put(1u << 16 | (t.length - 3) << 12 | (t.value - 3), kMatchBits);
    } else {
      put(t.value, kLiteralBits);
    }
  }
  b.resize(bit / 8 + 1);
  const uint32_t length = static_cast<uint32_t>(kBlockHeadSize + b.size());
  return head_and(block_length ? block_length : length, decompressed, b);
}

// The tokens of a well-formed block, read independently of the decoder.
std::vector<Token> tokens_of(const Bytes& b) {
  std::vector<Token> tokens;
  size_t bit = kBlockHeadSize * 8;
  auto get = [&](int count) {
    uint32_t v = 0;
    for (int k = 0; k < count; ++k, ++bit) v = v << 1 | ((b[bit / 8] >> (7 - bit % 8)) & 1);
    return v;
  };
  while (bit / 8 + 1 < b.size()) {
    if (get(1)) {
      const uint32_t v = get(16);
      tokens.push_back(match((v >> 12) + 3, (v & 0xFFF) + 3));
    } else {
      tokens.push_back(lit(static_cast<uint8_t>(get(8))));
    }
  }
  return tokens;
}

// The token that starts at byte pos of the decompressed data (a zero token if none starts there).
Token token_at(const Bytes& block, size_t pos) {
  size_t at = 0;
  for (const Token& t : tokens_of(block)) {
    if (at == pos) return t;
    at += t.length ? t.length : 1;
  }
  return {0, 0x100};
}

// Deterministic pseudo-random numbers, the same on every platform.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  uint32_t below(uint32_t n) { return next() % n; }

 private:
  uint32_t state_;
};

TEST(CodecFormat, KnownInputsGiveTheseBlocks) {
  const struct {
    std::string input;
    Bytes block;
  } cases[] = {
      {"", head_and(11, 0, {0x00})},
      {"ab", head_and(13, 2, {0x30, 0x98, 0x80})},
      {"abc", head_and(14, 3, {0x30, 0x98, 0x8C, 0x60})},
      // 112 bits of tokens end on a byte boundary: one zero byte follows.
      {std::string(60, 'a'),
       head_and(25, 60,
                {0x30, 0x98, 0x4C, 0x30, 0x00, 0x09, 0x80, 0x1E, 0x40, 0x27, 0xE0, 0x2B, 0xF0, 0x27, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input.size());
    EXPECT_EQ(compressed(bytes(c.input)), c.block);
    Bytes out;
    ASSERT_TRUE(decompress(c.block.data(), c.block.size(), &out));
    EXPECT_EQ(out, bytes(c.input));
  }
}

TEST(CodecFormat, MatchesNeverOverlapAndTheOldestCandidateWins) {
  // Each match is as long as its distance allows, taken from the start of the run.
  EXPECT_EQ(tokens_of(compressed(bytes(std::string(60, 'a')))),
            (std::vector<Token>{lit('a'), lit('a'), lit('a'), match(3, 3), match(6, 6), match(12, 12),
                                match(18, 24), match(18, 42)}));
  // "xyz" occurs 12 and 6 bytes back with equal lengths: the farther one is taken.
  EXPECT_EQ(tokens_of(compressed(bytes("xyz...xyz...xyz"))).back(), match(3, 12));
}

TEST(CodecFormat, TheWindowReaches4098BytesBack) {
  // Bytes 1 2 3 start the input and end it; the filler between never holds them, so the last
  // three bytes can only match the first three.
  Random random(7);
  for (size_t gap : {4095u, 4096u}) {
    Bytes in = {1, 2, 3};
    for (size_t k = 0; k < gap; ++k) in.push_back(static_cast<uint8_t>(4 + random.below(252)));
    in.insert(in.end(), {1, 2, 3});
    SCOPED_TRACE(gap);
    EXPECT_EQ(token_at(compressed(in), in.size() - 3), gap == 4095 ? match(3, 4098) : lit(1));
  }
}

// Inputs of many kinds: each must compress to exactly the plain scan's bytes and come back whole.
std::vector<std::pair<std::string, Bytes>> varied_inputs() {
  std::vector<std::pair<std::string, Bytes>> inputs;
  Random random(1);
  auto add = [&](const std::string& name, Bytes b) { inputs.emplace_back(name, std::move(b)); };

  for (size_t n : {1u, 2u, 3u, 4u, 5u, 17u, 18u, 19u, 21u}) add("short run", Bytes(n, 'q'));
  {
    Bytes b(20000);
    for (auto& c : b) c = static_cast<uint8_t>(random.next());
    add("random bytes", b);
  }
  for (uint32_t alphabet : {2u, 3u, 4u, 16u}) {
    // Few symbols: every byte is frequent, so the scan's visit limit decides many matches.
    Bytes b(24000);
    for (auto& c : b) c = static_cast<uint8_t>('A' + random.below(alphabet));
    add("alphabet " + std::to_string(alphabet), b);
  }
  {
    Bytes b;
    while (b.size() < 30000) b.insert(b.end(), 1 + random.below(300), static_cast<uint8_t>(random.below(4)));
    add("runs", b);
  }
  {
    // Little-endian 32-bit counters and flags, the way executables and tables look.
    Bytes b;
    for (uint32_t k = 0; b.size() < 30000; ++k) {
      const uint32_t v = random.below(8) ? k % 300 : random.next();
      for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(v >> s));
    }
    add("32-bit words", b);
  }
  {
    // Copies of earlier stretches from near and far, some bytes changed.
    Bytes b(2000);
    for (auto& c : b) c = static_cast<uint8_t>(random.next());
    while (b.size() < 40000) {
      const size_t back = 1 + random.below(std::min<size_t>(b.size(), 5000));
      const size_t count = 1 + random.below(64);
      for (size_t k = 0; k < count; ++k) {
        b.push_back(random.below(20) ? b[b.size() - back] : static_cast<uint8_t>(random.next()));
      }
    }
    add("edited copies", b);
  }
  for (size_t period : {4096u, 4097u, 4098u, 4099u, 4100u}) {
    // A random stretch repeated at the window's edge.
    Bytes b(period);
    for (auto& c : b) c = static_cast<uint8_t>(random.below(64));
    for (size_t k = 0; k < period + 300; ++k) {
      const uint8_t c = b[k];
      b.push_back(c);
    }
    add("period " + std::to_string(period), b);
  }
  {
    // Japanese text in code page 932: lead bytes 0x82 and 0x83 fill the window.
    static const char* const kWords[] = {
        "日本語",   "の",       "文章", "を",        "書く", "ための",   "エディタ", "です", "。", "、",
        "テキスト", "ファイル", "は",   "シフトJIS", "で",   "保存",     "されます", "\r\n", "「", "」",
        "ひらがな", "カタカナ", "漢字", "と",        "が",   "あります", "設定",     "ABC",  " ",  "123",
    };
    std::string text;
    while (text.size() < 40000) text += kWords[random.below(sizeof kWords / sizeof kWords[0])];
    add("japanese text", bytes(text));
  }
  return inputs;
}

TEST(CodecIdentity, CompressesExactlyAsThePlainScan) {
  for (const auto& [name, in] : varied_inputs()) {
    SCOPED_TRACE(name + ", " + std::to_string(in.size()) + " bytes");
    const Bytes block = compressed(in);
    EXPECT_EQ(block, reference::compress(in.data(), in.size()));
    Bytes out;
    ASSERT_TRUE(decompress(block.data(), block.size(), &out));
    EXPECT_EQ(out, in);
  }
}

TEST(CodecIdentity, TheVisitLimitShapesTheOutput) {
  // With many frequent symbols the scan stops before the oldest candidates; an unlimited scan
  // chooses differently, and the compressor must follow the limited one.
  Random random(3);
  Bytes in(8000);
  for (auto& c : in) c = static_cast<uint8_t>('A' + random.below(3));
  const Bytes limited = reference::compress(in.data(), in.size());
  EXPECT_NE(limited, reference::compress(in.data(), in.size(), 1 << 20));
  EXPECT_EQ(compressed(in), limited);
}

TEST(CodecIdentity, TheVisitLimitEdgeIsExact) {
  // The scan visits the "a" of each unit, then the "a" of "aX", then the candidate "abcdefgh"
  // for the last position: with 255 units that is the 257th visit and the match is taken; with
  // 256 the scan stops just before it. "aaXb" units hold a second "a" that the scan passes over,
  // and the "b" after "aX" is the candidate's own.
  for (const std::string unit : {"aXb", "aaXb"}) {
    for (size_t units : {255u, 256u}) {
      std::string text;
      for (size_t k = 0; k < units; ++k) text += unit;
      text += "aXabcdefghabcdefgh";
      SCOPED_TRACE(unit + " x " + std::to_string(units));
      const Bytes in = bytes(text);
      const Bytes block = compressed(in);
      EXPECT_EQ(block, reference::compress(in.data(), in.size()));
      EXPECT_EQ(token_at(block, in.size() - 8), units == 255 ? match(8, 8) : lit('a'));
    }
  }
}

TEST(CodecDecompress, LengthBoundIsExact) {
  // The most a block yields: three literals, then 18 bytes per 17-bit match, then a literal when
  // 9 bits are left.
  EXPECT_EQ(max_decompressed_length(9), 0u);
  EXPECT_EQ(max_decompressed_length(11), 0u);  // 8 bits: no token fits
  EXPECT_EQ(max_decompressed_length(13), 2u);
  EXPECT_EQ(max_decompressed_length(14), 3u);
  EXPECT_EQ(max_decompressed_length(23), 76u);  // 9 bits left after the matches: one more literal
  EXPECT_EQ(max_decompressed_length(25), 93u);  // 8 bits left: nothing more
  for (uint32_t matches : {1u, 2u, 7u, 99u}) {
    std::vector<Token> tokens = {lit('x'), lit('y'), lit('z')};
    tokens.insert(tokens.end(), matches, match(18, 3));
    for (bool tail : {false, true}) {
      if (tail) tokens.push_back(lit('!'));
      const uint32_t most = 3 + 18 * matches + tail;
      Bytes block = block_of(tokens, most);
      SCOPED_TRACE(std::to_string(matches) + (tail ? " matches and a literal" : " matches"));
      ASSERT_EQ(max_decompressed_length(block.size()), most);
      Bytes out;
      ASSERT_TRUE(decompress(block.data(), block.size(), &out));
      ASSERT_EQ(out.size(), most);
      EXPECT_EQ(out[most - 1], tail ? '!' : "xyz"[(most - 1) % 3]);

      block[6] = static_cast<uint8_t>((most + 1) & 0xFF);
      block[7] = static_cast<uint8_t>((most + 1) >> 8);
      BlockHead head;
      EXPECT_FALSE(read_block_head(block.data(), block.size(), &head));
      EXPECT_FALSE(decompress(block.data(), block.size(), &out));
    }
  }
}

TEST(CodecDecompress, RefusesMalformedBlocks) {
  const std::vector<Token> abc = {lit('a'), lit('b'), lit('c')};
  Bytes wrong_magic = block_of(abc, 3);
  wrong_magic[1] = '!';
  Bytes cut_short = block_of({lit('a'), lit('b'), lit('c'), match(3, 3)}, 6);
  cut_short.pop_back();
  // A match token whose last bits would lie past the block's end.
  Bytes spills = block_of({lit('a'), lit('b'), lit('c'), lit('d'), match(3, 3)}, 7);
  spills.resize(spills.size() - 1);
  spills[2] = static_cast<uint8_t>(spills.size());
  // A bad match in the middle of a long block, where the fast loop decodes.
  std::vector<Token> long_bad(64, lit('a'));
  long_bad.push_back(match(3, 100));
  long_bad.insert(long_bad.end(), 16, lit('b'));
  const std::vector<Token> ten(10, lit('t'));
  const struct {
    const char* name;
    Bytes block;
  } cases[] = {
      {"shorter than a head", Bytes{0x0D, 0x3F, 10, 0, 0, 0, 0, 0, 0}},
      {"wrong magic", wrong_magic},
      {"block length below the head", block_of(abc, 3, 9)},
      {"block length past the data", cut_short},
      {"length beyond what the block can hold", block_of(abc, 0xFFFFFFFFu)},
      {"match before the start", block_of({lit('a'), lit('b'), match(3, 3)}, 4)},
      {"match before the start, in a long block", block_of(long_bad, 200)},
      {"match farther back than the output", block_of({lit('a'), lit('b'), lit('c'), match(3, 4)}, 6)},
      {"tokens end before the length", block_of(ten, 11)},
      {"token past the block's end", spills},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes block(c.block);  // a copy holds no spare capacity past its end
    Bytes out = {1};
    EXPECT_FALSE(decompress(block.data(), block.size(), &out));
    EXPECT_TRUE(out.empty());
  }
}

TEST(CodecDecompress, DecodesOverlapsAndStopsAtTheLength) {
  // Matches longer than their distance repeat bytes as they are produced (the compressor never
  // writes them, but they are valid). Tokens beyond the decompressed length are dropped.
  const std::vector<Token> tokens = {lit('a'), lit('b'), lit('c'), match(10, 3), match(18, 13), lit('z')};
  const std::string all = std::string("abcabcabcabca") + "abcabcabcabca" + "abcab" + "z";
  for (uint32_t length : {32u, 31u, 20u, 13u, 4u, 0u}) {
    SCOPED_TRACE(length);
    const Bytes block = block_of(tokens, length);
    Bytes out(length + 40, '#');
    ASSERT_TRUE(decompress_into(block.data(), block.size(), out.data(), out.size()));
    EXPECT_EQ(std::string(out.begin(), out.begin() + length), all.substr(0, length));
    EXPECT_EQ(std::string(out.begin() + length, out.end()), std::string(40, '#'));
    if (length) {
      EXPECT_FALSE(decompress_into(block.data(), block.size(), out.data(), length - 1));
    }
  }
}

TEST(CodecDecompress, LongBlocksTakeTheFastPathAndItsEdges) {
  // Long enough for the wide copy loop, with matches of every length at distances around 8 where
  // the copy changes strategy. Every ending is tried, so that the loop's limits meet the ends of
  // the block and of the output at every offset; both buffers have exactly their size.
  Random random(11);
  Bytes in(64);
  for (auto& c : in) c = static_cast<uint8_t>(random.next());
  std::vector<Token> tokens;
  for (uint8_t c : in) tokens.push_back(lit(c));
  std::vector<size_t> produced;  // output length after each token past the literals
  for (int round = 0; round < 20; ++round) {
    for (uint32_t distance = 3; distance <= 20; ++distance) {
      const uint32_t length = 3 + random.below(16);
      tokens.push_back(match(length, distance));
      for (uint32_t k = 0; k < length; ++k) in.push_back(in[in.size() - distance]);
      produced.push_back(in.size());
      for (uint32_t k = random.below(8); k > 0; --k) {
        tokens.push_back(lit(static_cast<uint8_t>(k)));
        in.push_back(static_cast<uint8_t>(k));
        produced.push_back(in.size());
      }
    }
  }
  for (size_t end = produced.size() - 100; end < produced.size(); ++end) {
    SCOPED_TRACE(end);
    const std::vector<Token> prefix(tokens.begin(), tokens.begin() + static_cast<long>(64 + end + 1));
    const Bytes built = block_of(prefix, static_cast<uint32_t>(produced[end]));
    const Bytes block(built);  // a copy holds no spare capacity past its end
    Bytes out(produced[end]);
    ASSERT_TRUE(decompress_into(block.data(), block.size(), out.data(), out.size()));
    EXPECT_TRUE(std::equal(out.begin(), out.end(), in.begin()));
  }
}

}  // namespace
}  // namespace qx
