// Appending 100 MB to one text in pieces of 16 to 40 bytes, the way files and reports are built,
// against std::string doing the same.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/text.h"

namespace {

// 100 << 20 is 104,857,600 bytes. A run stops at the first append that reaches this total, so it
// can overshoot by at most one piece.
constexpr size_t kTotal = 100u << 20;

// Line-free pieces of 16 to 40 printable bytes, each NUL-terminated.
const std::vector<std::string>& pieces() {
  // Built once, on the first call, with the fixed seed 7, so every benchmark and run sees the same
  // 4,096 pieces. Lengths are 16 + rng()%25, from 16 to 40, and bytes run from 32 to 126.
  static const std::vector<std::string> p = [] {
    std::mt19937 rng(7);
    std::vector<std::string> v(4096);
    for (std::string& s : v) {
      s.resize(16 + rng() % 25);
      for (char& c : s) c = static_cast<char>(' ' + rng() % 95);
    }
    return v;
  }();
  return p;
}

// Each run builds one whole 100 MB string from scratch and frees it.
template <class Sink>
void run(benchmark::State& state) {
  const auto& p = pieces();
  for (auto _ : state) {
    Sink sink;
    size_t done = 0;
    // i & 4095 cycles through the 4,096 pieces. Each append returns the bytes it took, and that
    // count drives done.
    for (size_t i = 0; done < kTotal; ++i) done += sink.append(p[i & 4095]);
    benchmark::DoNotOptimize(sink.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kTotal));
}

struct StringSink {
  std::string s;
  size_t append(const std::string& piece) {
    // Passing c_str makes std::string find the length itself. CountedStringSink passes the size
    // instead, and that difference is what the two benchmarks separate.
    s.append(piece.c_str());
    return piece.size();
  }
  const char* data() { return s.data(); }
};

struct CountedStringSink : StringSink {
  size_t append(const std::string& piece) {
    s.append(piece.data(), piece.size());
    return piece.size();
  }
};

struct TextSink {
  qx::Text* t = qx::text_new();
  ~TextSink() { qx::text_release(t); }
  // text_append takes a NUL-terminated piece, and its result is counted as the bytes taken toward
  // kTotal.
  size_t append(const std::string& piece) { return static_cast<size_t>(qx::text_append(t, piece.c_str())); }
  const char* data() { return t->buf; }
};

// The same Text, with the length passed in, which matches CountedStringSink on the std::string
// side.
struct TextBytesSink : TextSink {
  size_t append(const std::string& piece) {
    return static_cast<size_t>(qx::text_append_bytes(t, piece.data(), static_cast<intptr_t>(piece.size())));
  }
};

void BM_StdString_Append(benchmark::State& state) {
  run<StringSink>(state);
}
void BM_Text_Append(benchmark::State& state) {
  run<TextSink>(state);
}
void BM_StdString_AppendCounted(benchmark::State& state) {
  run<CountedStringSink>(state);
}
void BM_Text_AppendBytes(benchmark::State& state) {
  run<TextBytesSink>(state);
}

BENCHMARK(BM_StdString_Append)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text_Append)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StdString_AppendCounted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text_AppendBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
