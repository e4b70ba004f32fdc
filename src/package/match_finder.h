// The compressor's match search: for each position of the greedy parse, the match that the archive
// format's scan picks, found through hash chains and occurrence counts instead of byte scans.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

struct Match {
  uint32_t length;    // 0: no match, emit a literal
  uint32_t distance;  // bytes back from the position
};

// Holds about 340 KB of tables: create it on the heap.
class MatchFinder {
 public:
  MatchFinder(const uint8_t* data, size_t size);
  MatchFinder(const MatchFinder&) = delete;
  MatchFinder& operator=(const MatchFinder&) = delete;

  // The match chosen at pos; positions must be asked for in increasing order.
  Match find(size_t pos);

 private:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  static constexpr uint32_t kRingSize = 8192;  // a power of two above the window
  static constexpr int kHashBits = 15;
  static constexpr int kPairBits = 12;
  static_assert(kHashBits <= 16 && kPairBits <= 16, "hashes are kept in 16 bits");

  // Positions of the window that share a hash of their first three bytes form a chain from the
  // oldest to the newest; a position leaves its chain when it leaves the window, always as its
  // oldest member.
  struct Chain {
    uint32_t oldest = kNone;  // kNone: empty chain (newest is then stale)
    uint32_t newest = kNone;
  };
  // Per window position (indexed modulo kRingSize).
  struct Slot {
    uint32_t next;   // next newer position of the same chain, or kNone
    uint16_t rank1;  // earlier occurrences of its byte in the input, modulo 2^16
    uint16_t rank2;  // earlier occurrences of its pair's hash, modulo 2^16
    uint16_t chain;  // hash3 of its first three bytes
    uint16_t pair;   // pair_of its first two bytes
  };
  // Occurrences of a byte or of a hash of a byte pair, modulo 2^16: seen = inserted, gone = left the window.
  // A window holds fewer than 2^16 positions, so differences of these are exact.
  struct Tally {
    uint16_t seen = 0;
    uint16_t gone = 0;
  };
  struct Candidate {
    uint32_t pos;
    uint32_t length;
  };

  static uint32_t hash3(const uint8_t* p);
  static uint32_t pair_of(const uint8_t* p);
  void slide_to(size_t pos);
  void insert(size_t p);
  void remove(size_t p);
  bool surely_examined(size_t pos, size_t x) const;
  size_t scan_cut(size_t pos, size_t until) const;
  size_t first_at(uint8_t byte, size_t from, size_t to) const;

  const uint8_t* data_;
  size_t size_;
  size_t inserted_ = 0;  // positions below this are in the tables
  size_t removed_ = 0;   // positions below this have left them
  Chain chains_[1 << kHashBits];
  Slot ring_[kRingSize];
  Tally bytes_[256];
  Tally pairs_[1 << kPairBits];  // by pair_of
};

}  // namespace qx
