// Loading and saving a 10 MB Japanese file from $QX_CORPUS_DIR, each beside the plain whole-file
// read or safe write of the same bytes (the floor that text_load and text_save should stay near).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/text.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/temp.h"
#include "textio/encoding.h"
#include "textio/text_encoding.h"
#include "textio/text_load.h"
#include "textio/text_save.h"

namespace {

// Returns an empty string when QX_CORPUS_DIR is unset, and skip_without treats that the same as a
// missing file.
std::string corpus(const char* name) {
  const char* dir = std::getenv("QX_CORPUS_DIR");
  return dir ? std::string(dir) + "/" + name : std::string();
}

std::string out_path() {
  return qx::utf16_to_internal(qx::os::temp_folder()) + "qx_file_io_bench.txt";
}

// Once the state has been marked with SkipWithError before the loop, the benchmark loop that
// follows runs no iterations.
void skip_without(benchmark::State& state, const std::string& path) {
  if (path.empty() || !qx::os::path_exists(qx::internal_to_utf16(path.c_str()).c_str())) {
    state.SkipWithError("QX_CORPUS_DIR not set or corpus missing");
  }
}

void BM_ReadWholeFile(benchmark::State& state) {
  const std::string path = corpus("ja.sjis.txt");
  skip_without(state, path);
  std::string data;
  // data is reused across iterations, and its final size gives the bytes processed.
  for (auto _ : state) qx::os::read_whole_file(qx::internal_to_utf16(path.c_str()).c_str(), &data);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}

void BM_TextLoad(benchmark::State& state) {
  // Arg 0 loads the SJIS corpus as it is. Arg 1 loads the UTF-8 corpus and converts it, so that
  // row includes the conversion.
  const std::string path = corpus(state.range(0) ? "ja.utf8.txt" : "ja.sjis.txt");
  skip_without(state, path);
  qx::Text* t = qx::text_new();
  for (auto _ : state) {
    qx::text_load(t, path.c_str(), 0);
    if (state.range(0)) qx::convert_loaded_text(t);
  }
  // Counts the text's length after the last load. For UTF-8 that is the converted length, not the
  // file size.
  state.SetBytesProcessed(state.iterations() * qx::text_length(t));
  qx::text_release(t);
}

void BM_WriteWholeFile(benchmark::State& state) {
  const std::string path = corpus("ja.sjis.txt");
  skip_without(state, path);
  std::string data;
  // The corpus is read once, before timing, so the loop times only the write.
  qx::os::read_whole_file(qx::internal_to_utf16(path.c_str()).c_str(), &data);
  const std::u16string out = qx::internal_to_utf16(out_path().c_str());
  for (auto _ : state) qx::os::write_whole_file(out.c_str(), data.data(), static_cast<intptr_t>(data.size()));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
  qx::os::delete_file(out.c_str());
}

// Saves the loaded corpus in SJIS (the buffer as it stands) or UTF-8 (converted on the way).
void BM_TextSave(benchmark::State& state) {
  const std::string path = corpus("ja.sjis.txt");
  skip_without(state, path);
  qx::Text* t = qx::text_new();
  qx::text_load(t, path.c_str(), 0);
  // The file deleted afterwards is out_path, the one named in this second load with kLoadOpenOnly.
  qx::text_load(t, out_path().c_str(), qx::kLoadOpenOnly);
  t->encoding = state.range(0) ? qx::kEncodingUtf : qx::kEncodingSjis;
  for (auto _ : state) {
    // The modified flag is raised before every save, so each iteration saves a text marked as
    // changed.
    t->flags |= qx::kTextModified;
    qx::text_save(t);
  }
  state.SetBytesProcessed(state.iterations() * qx::text_length(t));
  qx::os::delete_file(qx::internal_to_utf16(out_path().c_str()).c_str());
  qx::text_release(t);
}

BENCHMARK(BM_ReadWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextLoad)->Arg(0)->Arg(1)->ArgName("utf8_converted")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteWholeFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSave)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
