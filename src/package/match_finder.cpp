// Match search of the compressor. The compressed bytes are fixed by a particular scan, not only by
// the token format, so this search must pick exactly the match that scan picks.
//
// The scan at position i, with the window [w, i), w = max(0, i - 4098), needs 3 bytes left
// (i + 3 <= n). It walks positions x of the window holding s[i], oldest first. If s[x + 1] differs
// from s[i + 1] it jumps to just before the next window position holding s[i + 1]; likewise for the
// third byte; otherwise x is a candidate. A candidate's length is 3 plus the bytes that keep
// matching, at most 15 more, never past the end of the input and never more than i - x (a match
// does not overlap what it produces). The first strictly longest candidate wins; the scan stops at a
// candidate that reached its limit, at x > i - 3, and after 257 positions x ("visits").
//
// The jumps never pass over a candidate, so the scan's candidates are the window's positions whose
// first three bytes equal those at i, in order, cut after the 257th visit. We walk these candidates
// through hash chains, then make sure the winner lies within the visit limit (see surely_examined
// and scan_cut).
#include "package/match_finder.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "package/codec.h"

namespace qx {
namespace {

constexpr uint32_t kMaxVisits = 257;
constexpr size_t kMaxExtension = kMaxMatch - kMinMatch;

uint64_t load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Bytes that a and b have in common, counting from the start, at most limit (which is <= 15). The
// caller guarantees 16 readable bytes at both when wide is set.
size_t common_prefix(const uint8_t* a, const uint8_t* b, size_t limit, bool wide) {
  if (wide) {
    size_t n = 0;
    uint64_t diff = load64(a) ^ load64(b);
    if (!diff) {
      n = 8;
      diff = load64(a + 8) ^ load64(b + 8);
    }
    // The first differing byte in memory order holds the lowest set bit (little-endian targets).
    n += static_cast<size_t>(std::countr_zero(diff)) >> 3;
    return std::min(n, limit);
  }
  size_t n = 0;
  while (n < limit && a[n] == b[n]) ++n;
  return n;
}

}  // namespace

uint32_t MatchFinder::pair_of(const uint8_t* p) {
  const uint32_t v = static_cast<uint32_t>(p[0]) << 8 | p[1];
  return (v * 2654435761u) >> (32 - kPairBits);
}

uint32_t MatchFinder::hash3(const uint8_t* p) {
  const uint32_t v = static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
  return (v * 2654435761u) >> (32 - kHashBits);
}

MatchFinder::MatchFinder(const uint8_t* data, size_t size) : data_(data), size_(size) {}

void MatchFinder::insert(size_t p) {
  // The last two positions start no match and are never a candidate: nothing reads their entries.
  if (p + 2 >= size_) return;
  const uint8_t* s = data_ + p;
  Slot& slot = ring_[p & (kRingSize - 1)];
  slot.rank1 = bytes_[s[0]].seen++;
  slot.pair = static_cast<uint16_t>(pair_of(s));
  slot.rank2 = pairs_[slot.pair].seen++;
  slot.chain = static_cast<uint16_t>(hash3(s));
  slot.next = kNone;
  Chain& chain = chains_[slot.chain];
  if (chain.oldest == kNone) {
    chain.oldest = static_cast<uint32_t>(p);
  } else {
    ring_[chain.newest & (kRingSize - 1)].next = static_cast<uint32_t>(p);
  }
  chain.newest = static_cast<uint32_t>(p);
}

// Positions leave the window more than 4098 bytes before the last position, so insert has filled
// their entries.
void MatchFinder::remove(size_t p) {
  const Slot& slot = ring_[p & (kRingSize - 1)];
  bytes_[data_[p]].gone++;
  pairs_[slot.pair].gone++;
  chains_[slot.chain].oldest = slot.next;
}

void MatchFinder::slide_to(size_t pos) {
  const size_t window_start = pos > kMaxDistance ? pos - kMaxDistance : 0;
  for (; removed_ < window_start; ++removed_) remove(removed_);
  for (; inserted_ < pos; ++inserted_) insert(inserted_);
}

// True when the scan at pos surely visits x (a candidate) within its limit. Visits up to x are
// distinct window positions holding s[pos], so at most their count. They are also at most the
// count of s[pos + 1] in the window up to x + 1 plus the count of the pair s[pos] s[pos + 1] up to
// x: a visit whose second byte differs jumps to a later occurrence of s[pos + 1], a different one
// each time, and every other visit sits on the pair. Pairs are counted by a hash of the pair, which
// can only raise the count.
bool MatchFinder::surely_examined(size_t pos, size_t x) const {
  const uint8_t* s = data_ + pos;
  const Slot& at = ring_[x & (kRingSize - 1)];
  const uint32_t firsts = static_cast<uint16_t>(at.rank1 - bytes_[s[0]].gone) + 1u;
  if (firsts <= kMaxVisits) return true;
  const uint32_t seconds =
      static_cast<uint16_t>(ring_[(x + 1) & (kRingSize - 1)].rank1 - bytes_[s[1]].gone) + 1u;
  const uint32_t pairs = static_cast<uint16_t>(at.rank2 - pairs_[pair_of(s)].gone) + 1u;
  return seconds + pairs <= kMaxVisits;
}

size_t MatchFinder::first_at(uint8_t byte, size_t from, size_t to) const {
  // The walk runs where the byte is frequent: look at a few bytes before paying for a call.
  const size_t near = std::min(to, from + 8);
  for (; from < near; ++from) {
    if (data_[from] == byte) return from;
  }
  if (from >= to) return kNone;
  const void* hit = std::memchr(data_ + from, byte, to - from);
  return hit ? static_cast<size_t>(static_cast<const uint8_t*>(hit) - data_) : kNone;
}

// Repeats the scan's walk at pos up to position until: the position of its last (257th) visit if
// the limit ends the walk there, else kNone. Candidates are not measured: the walk only has to
// know where the scan stops looking.
size_t MatchFinder::scan_cut(size_t pos, size_t until) const {
  const uint8_t* s = data_ + pos;
  const size_t window_start = pos > kMaxDistance ? pos - kMaxDistance : 0;
  size_t x = first_at(s[0], window_start, pos);
  for (uint32_t visits = 1; x != kNone && x <= until; ++visits) {
    if (visits == kMaxVisits) return x;
    size_t from = x + 1;
    if (data_[x + 1] != s[1]) {
      from = first_at(s[1], x + 2, pos);
      if (from == kNone) return kNone;
      from -= 1;
    } else if (data_[x + 2] != s[2]) {
      from = first_at(s[2], x + 3, pos);
      if (from == kNone) return kNone;
      from -= 2;
    }
    x = first_at(s[0], from, pos);
  }
  return kNone;
}

Match MatchFinder::find(size_t pos) {
  slide_to(pos);
  if (size_ - pos < kMinMatch) return {0, 0};
  const uint8_t* s = data_ + pos;
  const size_t room = size_ - pos - kMinMatch;  // bytes after the first three
  const bool wide = room >= 16;

  // Improvements of the best length, oldest first: at most one per length.
  Candidate best[kMaxMatch + 1];
  uint32_t improvements = 0;
  uint32_t best_length = 0;
  uint32_t candidates = 0;
  for (uint32_t x = chains_[hash3(s)].oldest; x != kNone && x + kMinDistance <= pos;
       x = ring_[x & (kRingSize - 1)].next) {
    const uint8_t* c = data_ + x;
    if (c[0] != s[0] || c[1] != s[1] || c[2] != s[2]) continue;
    ++candidates;
    const size_t limit = std::min({kMaxExtension, pos - x - kMinMatch, room});
    const size_t extension = common_prefix(s + 3, c + 3, limit, wide);
    const uint32_t length = static_cast<uint32_t>(kMinMatch + extension);
    if (length > best_length) {
      best_length = length;
      best[improvements++] = {x, length};
    }
    // Later candidates have no higher limit, so none can be longer; and every visit is at most one
    // candidate, so the scan has stopped by the 257th.
    if (extension == limit || candidates == kMaxVisits) break;
  }
  if (!improvements) return {0, 0};

  // The winner is the last improvement that the scan still examines.
  uint32_t chosen = improvements;
  if (!surely_examined(pos, best[chosen - 1].pos)) {
    const size_t cut = scan_cut(pos, best[chosen - 1].pos);
    if (cut != kNone) {
      while (chosen > 0 && best[chosen - 1].pos > cut) --chosen;
      if (!chosen) return {0, 0};
    }
  }
  return {best[chosen - 1].length, static_cast<uint32_t>(pos - best[chosen - 1].pos)};
}

}  // namespace qx
