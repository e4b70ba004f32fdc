// The pool of text slots: blocks of 442 slots, newest first, never returned to the system, so
// that any pointer can be tested for being a text handle without taking a lock.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/text_internal.h"
#include "os/thread.h"

namespace qx {
namespace {

constexpr int kSlotsPerBlock = 442;

struct PoolBlock {
  int slot_count = kSlotsPerBlock;
  int free_count = kSlotsPerBlock;  // changed under the pool lock
  int hint = 0;                     // index after the slot handed out last
  PoolBlock* next = nullptr;        // set before the block is published, never changed after
  const Text* end = nullptr;        // end of the slot area
  // Written under the pool lock, read without it by is_text.
  std::atomic<uint8_t> in_use[kSlotsPerBlock] = {};
  Text slots[kSlotsPerBlock];
};

// The head of the block list. Blocks are only ever added at the head, never removed, so a
// reader that loads the head sees a complete list.
std::atomic<PoolBlock*> g_head{nullptr};

// Created on first use and never destroyed: texts may still be released while static objects
// are being destroyed at exit.
os::CriticalSection& pool_lock() {
  static os::CriticalSection* cs = new os::CriticalSection;
  return *cs;
}

// The block whose slot area contains p, and the slot's index; null when none does or when p is
// not the start of a slot.
PoolBlock* block_of(const void* p, int* index) {
  const auto addr = reinterpret_cast<uintptr_t>(p);
  for (PoolBlock* b = g_head.load(std::memory_order_acquire); b; b = b->next) {
    const auto first = reinterpret_cast<uintptr_t>(b->slots);
    if (addr < first || addr >= reinterpret_cast<uintptr_t>(b->end)) continue;
    const uintptr_t off = addr - first;
    if (off % sizeof(Text) != 0) return nullptr;
    *index = static_cast<int>(off / sizeof(Text));
    return b;
  }
  return nullptr;
}

// Scans a block from its hint, then once more from the start.
Text* take_from(PoolBlock* b) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = b->hint; i < b->slot_count; ++i) {
      if (b->in_use[i].load(std::memory_order_relaxed)) continue;
      b->slots[i] = Text{};
      b->in_use[i].store(1, std::memory_order_release);
      --b->free_count;
      b->hint = i + 1;
      return &b->slots[i];
    }
    b->hint = 0;
  }
  return nullptr;
}

}  // namespace

void text_pool_init() {
  (void)pool_lock();
  (void)char_class_table();
}

bool is_text(const void* p) {
  int index = 0;
  PoolBlock* b = block_of(p, &index);
  return b && b->in_use[index].load(std::memory_order_acquire);
}

namespace text_impl {

Text* slot_take() {
  os::Guard g(&pool_lock());
  for (PoolBlock* b = g_head.load(std::memory_order_relaxed); b; b = b->next) {
    if (b->free_count == 0) continue;
    if (Text* t = take_from(b)) return t;
  }
  void* mem = allocate(sizeof(PoolBlock));
  if (!mem) return nullptr;
  auto* b = new (mem) PoolBlock;
  b->end = b->slots + kSlotsPerBlock;
  b->next = g_head.load(std::memory_order_relaxed);
  g_head.store(b, std::memory_order_release);
  return take_from(b);
}

void report_invalid_handle(const void* p) {
  char line[64];
  std::snprintf(line, sizeof line, "無効なtextハンドル(%08lX)\n",
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(p)));
  debug_line(line);
}

void slot_free(Text* t) {
  os::Guard g(&pool_lock());
  int index = 0;
  PoolBlock* b = block_of(t, &index);
  if (!b || !b->in_use[index].load(std::memory_order_relaxed)) {
    report_invalid_handle(t);
    return;
  }
  // A stale handle then reads as an empty string and no longer passes is_text.
  *t = Text{};
  b->in_use[index].store(0, std::memory_order_release);
  ++b->free_count;
}

}  // namespace text_impl
}  // namespace qx
