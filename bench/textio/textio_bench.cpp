// Detection and conversion speed on the corpora in $QX_CORPUS_DIR, each conversion beside glibc
// iconv converting the same bytes in the same process (the reference the converters must beat).
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "textio/decode.h"
#include "textio/detect.h"
#include "textio/encode.h"
#include "textio/encoding.h"

namespace {

// Gives an empty string when the file cannot be opened, which register_corpus reports and skips.
std::string read_file(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return {};
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Converts with iconv into out (grown as needed); a character iconv cannot convert is skipped,
// as `iconv -c` does, so that every corpus converts whole.
void iconv_convert(iconv_t cd, const std::string& in, std::string& out) {
  // Allows four output bytes per input byte plus 16: 65,536 bytes in gives 262,160 bytes of room.
  // out only ever grows, so later calls reuse it.
  if (out.size() < 4 * in.size() + 16) out.resize(4 * in.size() + 16);
  // Resets the conversion state, so a shift state left over from the previous call does not carry
  // into this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char* dst = out.data();
  size_t room = out.size();
  while (left > 0) {
    // A result other than (size_t)-1 means all the input was taken. On EILSEQ or EINVAL one byte
    // is skipped and the call resumes after it. Any other error, such as E2BIG, ends the loop.
    if (iconv(cd, &src, &left, &dst, &room) != static_cast<size_t>(-1)) break;
    if (errno != EILSEQ && errno != EINVAL) break;
    ++src, --left;
  }
  // Writes any closing shift sequence into out, which a stateful encoding such as ISO-2022-JP
  // needs.
  iconv(cd, nullptr, nullptr, &dst, &room);
  benchmark::DoNotOptimize(dst);
}

struct Corpus {
  const char* file;
  qx::Id encoding;
  const char* iconv_name;
};

// Each corpus pairs our encoding Id with iconv's name for the same encoding. The iconv rows
// convert to and from CP932.
constexpr Corpus kCorpora[] = {
    {"ja.sjis.txt", qx::kEncodingSjis, "CP932"},           {"ja.eucjp.txt", qx::kEncodingEuc, "EUC-JP-MS"},
    {"ja.iso2022jp.txt", qx::kEncodingJis, "ISO-2022-JP"}, {"ja.utf8.txt", qx::kEncodingUtf, "UTF-8"},
    {"ja.utf16le.txt", qx::kEncodingUniB, "UTF-16LE"},
};

void register_corpus(const std::string& dir, const Corpus& c, const std::string& sjis) {
  auto data = std::make_shared<std::string>(read_file(dir + "/" + c.file));
  if (data->empty()) {
    std::fprintf(stderr, "textio_bench: %s/%s missing, skipped\n", dir.c_str(), c.file);
    return;
  }
  const std::string name = c.iconv_name;
  benchmark::RegisterBenchmark(("detect/" + name).c_str(), [data](benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(qx::detect_encoding(data->data(), data->size()));
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * data->size()));
  });
  const qx::Id enc = c.encoding;
  benchmark::RegisterBenchmark(("to_internal/qx/" + name).c_str(), [data](benchmark::State& st) {
    std::string out;
    for (auto _ : st) {
      // Detection runs inside the loop, so this row times detection plus decoding, while the iconv
      // row is given the encoding.
      const qx::Id e = qx::detect_encoding(data->data(), data->size());
      qx::decode_bytes(data->data(), data->size(), e, out);
      benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * data->size()));
  });
  benchmark::RegisterBenchmark(("to_internal/iconv/" + name).c_str(), [data, name](benchmark::State& st) {
    // The descriptor is opened once per benchmark, outside the timed loop. iconv_open takes the
    // target before the source.
    iconv_t cd = iconv_open("CP932", name.c_str());
    std::string out;
    for (auto _ : st) iconv_convert(cd, *data, out);
    iconv_close(cd);
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * data->size()));
  });
  // Every from_internal row encodes this same SJIS corpus, so all encoders start from identical
  // bytes.
  auto internal = std::make_shared<std::string>(sjis);
  benchmark::RegisterBenchmark(("from_internal/qx/" + name).c_str(), [internal, enc](benchmark::State& st) {
    std::string out;
    for (auto _ : st) {
      qx::encode_bytes(internal->data(), internal->size(), enc, false, out);
      benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * internal->size()));
  });
  benchmark::RegisterBenchmark(
      ("from_internal/iconv/" + name).c_str(), [internal, name](benchmark::State& st) {
        iconv_t cd = iconv_open(name.c_str(), "CP932");
        std::string out;
        for (auto _ : st) iconv_convert(cd, *internal, out);
        iconv_close(cd);
        st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * internal->size()));
      });
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* dir = std::getenv("QX_CORPUS_DIR");
  // ja.sjis.txt is required because it is the source for every from_internal row.
  const std::string sjis = dir ? read_file(std::string(dir) + "/ja.sjis.txt") : std::string();
  if (sjis.empty()) {
    std::fprintf(stderr, "textio_bench: QX_CORPUS_DIR does not hold ja.sjis.txt; nothing to measure\n");
    return 0;
  }
  for (const Corpus& c : kCorpora) register_corpus(dir, c, sjis);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
