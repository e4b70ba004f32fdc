// Codec speed on the corpora in $QX_CORPUS_DIR: our compressor beside zlib level 6 and the plain
// scan, our decoder beside inflate, all in one run; ratios are printed at the end. Before measuring,
// each corpus is compressed by both compressors, which must agree byte for byte.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "package/codec.h"
#include "reference_compress.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Corpus file names looked up in $QX_CORPUS_DIR. The same list drives registration in main and the
// ratio lines printed by Finalize.
constexpr const char* kCorpora[] = {"ja.sjis.txt", "bin.mix"};
// 1 << 20 is 1,048,576 bytes. A corpus shorter than that is scanned whole (see the std::min
// below).
constexpr size_t kReferenceSlice = 1 << 20;  // the plain scan is slow: measured on the first 1 MB

// A missing or unreadable file gives an empty vector, which main treats as a corpus to skip.
Bytes read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return {};
  std::ostringstream s;
  s << f.rdbuf();
  const std::string text = s.str();
  return Bytes(text.begin(), text.end());
}

Bytes zlib_compress(const Bytes& in) {
  // compressBound gives the largest output compress2 can produce for this input. compress2 then
  // writes the real length into size, and out is trimmed to it.
  uLongf size = compressBound(in.size());
  Bytes out(size);
  compress2(out.data(), &size, in.data(), in.size(), 6);
  out.resize(size);
  return out;
}

// Both compressors on the whole corpus, and our round trip; false (with a message) on a mismatch.
bool check_identity(const char* name, const Bytes& data) {
  Bytes ours, back;
  // Our block and the reference scan's output must match byte for byte before anything is timed.
  // The block must then decode back to the input.
  qx::compress(data.data(), data.size(), &ours);
  const Bytes plain = qx::reference::compress(data.data(), data.size());
  if (ours != plain) {
    std::fprintf(stderr, "codec_bench: %s: the compressor differs from the plain scan\n", name);
    return false;
  }
  // A failed decode or different bytes makes main exit with 1, so no benchmark runs.
  if (!qx::decompress(ours.data(), ours.size(), &back) || back != data) {
    std::fprintf(stderr, "codec_bench: %s: the round trip fails\n", name);
    return false;
  }
  const Bytes z = zlib_compress(data);
  // Prints sizes as percentages of the input. For example, a 1,000,000-byte corpus compressed to
  // 400,000 bytes shows 40.0%.
  std::printf("%s: %zu bytes -> %zu (%.1f%%), the same bytes as the plain scan; zlib 6: %zu (%.1f%%)\n", name,
              data.size(), ours.size(), 100.0 * ours.size() / data.size(), z.size(),
              100.0 * z.size() / data.size());
  return true;
}

void register_corpus(const std::string& name, std::shared_ptr<const Bytes> data) {
  // Sets speed from the input size n, so every row of a corpus measures input bytes. Decompress
  // rows count the bytes they rebuild.
  auto bytes = [](benchmark::State& st, size_t n) {
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n));
  };
  benchmark::RegisterBenchmark(("compress/qx/" + name).c_str(), [data, bytes](benchmark::State& st) {
    // out is declared outside the loop, so repeated compress calls write into one vector rather
    // than a fresh one each time.
    Bytes out;
    for (auto _ : st) {
      qx::compress(data->data(), data->size(), &out);
      benchmark::DoNotOptimize(out.data());
    }
    bytes(st, data->size());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("compress/zlib6/" + name).c_str(), [data, bytes](benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(zlib_compress(*data).data());
    bytes(st, data->size());
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("compress/plain-scan-1MB/" + name).c_str(), [data,
                                                                             bytes](benchmark::State& st) {
    // Only the first kReferenceSlice bytes are used, so this row's speed covers at most 1 MB while
    // the other rows cover the whole corpus.
    const size_t n = std::min(data->size(), kReferenceSlice);
    for (auto _ : st) benchmark::DoNotOptimize(qx::reference::compress(data->data(), n).data());
    bytes(st, n);
  })->Unit(benchmark::kMillisecond);

  // The block to decode is made once, here, so the decompress row does not time compression.
  Bytes block;
  qx::compress(data->data(), data->size(), &block);
  auto ours = std::make_shared<const Bytes>(std::move(block));
  benchmark::RegisterBenchmark(("decompress/qx/" + name).c_str(), [data, ours, bytes](benchmark::State& st) {
    // out is sized to the original length up front. A false return from decompress_into marks the
    // run as an error instead of ending the program.
    Bytes out(data->size());
    for (auto _ : st) {
      if (!qx::decompress_into(ours->data(), ours->size(), out.data(), out.size()))
        st.SkipWithError("bad block");
      benchmark::DoNotOptimize(out.data());
    }
    bytes(st, data->size());
  })->Unit(benchmark::kMillisecond);
  auto z = std::make_shared<const Bytes>(zlib_compress(*data));
  benchmark::RegisterBenchmark(("decompress/inflate/" + name).c_str(), [data, z,
                                                                        bytes](benchmark::State& st) {
    Bytes out(data->size());
    for (auto _ : st) {
      // size is reset on every iteration because uncompress overwrites it with the length it
      // produced.
      uLongf size = out.size();
      if (uncompress(out.data(), &size, z->data(), z->size()) != Z_OK) st.SkipWithError("bad stream");
      benchmark::DoNotOptimize(out.data());
    }
    bytes(st, data->size());
  })->Unit(benchmark::kMillisecond);
}

// Prints the usual table, then how our speeds compare with the others'.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  // Stores each run's bytes_per_second counter under its full name, such as compress/qx/bin.mix,
  // for Finalize to compare.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) speed_[run.benchmark_name()] = it->second.value;
    }
  }

  // For each corpus it prints qx against zlib 6 and against the plain scan for compressing, and
  // against inflate for decompressing.
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* corpus : kCorpora) {
      ratio("compress", "qx", "zlib6", corpus);
      ratio("compress", "qx", "plain-scan-1MB", corpus);
      ratio("decompress", "qx", "inflate", corpus);
    }
  }

 private:
  void ratio(const std::string& what, const std::string& ours, const std::string& other,
             const std::string& corpus) {
    const auto a = speed_.find(what + "/" + ours + "/" + corpus);
    const auto b = speed_.find(what + "/" + other + "/" + corpus);
    // A pair is skipped when either row is absent, for example a skipped corpus or a filtered run,
    // or when the other speed is not positive. For example, 200 MB/s against 50 MB/s prints x4.00.
    if (a == speed_.end() || b == speed_.end() || b->second <= 0) return;
    std::printf("%-10s %-12s qx %8.1f MB/s, %-14s %8.1f MB/s: x%.2f\n", what.c_str(), corpus.c_str(),
                a->second / 1e6, other.c_str(), b->second / 1e6, a->second / b->second);
  }

  std::map<std::string, double> speed_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Without the directory the program returns 0, so running it without corpora is not a failure.
  const char* dir = std::getenv("QX_CORPUS_DIR");
  if (!dir) {
    std::fprintf(stderr, "codec_bench: QX_CORPUS_DIR is not set; nothing to measure\n");
    return 0;
  }
  for (const char* name : kCorpora) {
    // Held as a shared_ptr to const, so every registered lambda shares this one copy of the data.
    auto data = std::make_shared<const Bytes>(read_file(std::string(dir) + "/" + name));
    if (data->empty()) {
      std::fprintf(stderr, "codec_bench: %s/%s missing, skipped\n", dir, name);
      continue;
    }
    if (!check_identity(name, *data)) return 1;
    register_corpus(name, data);
  }
  // The custom reporter is passed here. Otherwise the default console reporter would run and no
  // ratios would print.
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
