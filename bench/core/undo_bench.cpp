// What the undo log costs while typing: single-character edits, each its own group, into a
// 1 MB document with and without an undo state (the log passes the trim size, so trimming is
// part of the cost), and undoing and redoing them all.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text.h"
#include "core/undo.h"

namespace {

constexpr int kEdits = 60000;

qx::Text* document() {
  qx::Text* t = qx::text_new_large();
  const std::string line = "The quick brown fox jumps over the lazy dog. 0123456789\r\n";
  while (qx::text_length(t) < 1000000)
    qx::text_append_bytes(t, line.data(), static_cast<intptr_t>(line.size()));
  return t;
}

// Types kEdits characters, each as one group, and deletes every third one again.
void type(qx::Text* t) {
  intptr_t pos = 500000;
  for (int i = 0; i < kEdits; ++i) {
    qx::undo_begin_group(t);
    qx::text_set_pos(t, pos);
    if (i % 3 == 2) {
      qx::undo_text_deleting(t, pos - 1, 1, true);
      qx::text_set_pos(t, pos - 1);
      qx::text_delete(t, 1);
      --pos;
    } else {
      qx::text_insert_bytes(t, "x", 1);
      ++pos;
    }
    qx::undo_end_group(t);
  }
}

void BM_TypingWithoutUndo(benchmark::State& state) {
  for (auto _ : state) {
    qx::Text* t = document();
    type(t);
    qx::text_release(t);
  }
  state.SetItemsProcessed(state.iterations() * kEdits);
}
BENCHMARK(BM_TypingWithoutUndo)->Unit(benchmark::kMillisecond);

void BM_TypingWithUndo(benchmark::State& state) {
  for (auto _ : state) {
    qx::Text* t = document();
    qx::undo_create(t);
    type(t);
    qx::undo_destroy(t);
    qx::text_release(t);
  }
  state.SetItemsProcessed(state.iterations() * kEdits);
}
BENCHMARK(BM_TypingWithUndo)->Unit(benchmark::kMillisecond);

void BM_UndoAndRedoAll(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    qx::Text* t = document();
    qx::undo_create(t);
    type(t);
    state.ResumeTiming();
    while (qx::undo(t) > 0) {
    }
    while (qx::redo(t) > 0) {
    }
    state.PauseTiming();
    qx::undo_destroy(t);
    qx::text_release(t);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoAndRedoAll)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
