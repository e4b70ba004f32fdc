// Header records against plain std::string scanning: reading every field of a 100-field
// settings record by name, rewriting them in place, and finding a document kind by extension in
// a list of 1,000 records.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/record.h"
#include "core/record_list.h"

namespace qx {
namespace {

// Both limits are shared by the two sides of each comparison: 100 fields per settings record, and
// 1,000 records in the kinds list.
constexpr int kFields = 100;
constexpr int kRecords = 1000;

// Names run from FLD0 to FLD99. The same names feed the packed ids and the string keys, so both
// sides look up the same fields.
std::string field_name(int i) {
  return "FLD" + std::to_string(i);
}

// One "NAME: value" line per field, each ending in CR LF, with value i*7. Field 3, for example,
// reads "FLD3: 21".
std::string settings() {
  std::string s;
  for (int i = 0; i < kFields; ++i) s += field_name(i) + ": " + std::to_string(i * 7) + "\r\n";
  return s;
}

// Packs every name into an Id once, outside the timed loops, so the record benchmarks time only
// the lookups.
std::vector<Id> ids() {
  std::vector<Id> v;
  for (int i = 0; i < kFields; ++i) v.push_back(pack_identifier(field_name(i).c_str()));
  return v;
}

// Copies the bytes by count into a new Text. The caller owns it and must release it with
// text_release.
Text* text_holding(const std::string& s) {
  Text* t = text_new();
  text_append_bytes(t, s.data(), static_cast<intptr_t>(s.size()));
  return t;
}

void BM_RecordGetInt(benchmark::State& state) {
  Text* r = text_holding(settings());
  const std::vector<Id> names = ids();
  for (auto _ : state) {
    int64_t sum = 0;
    // Each iteration reads every field once by name. The sum goes through DoNotOptimize so that
    // the reads cannot be dropped.
    for (Id name : names) sum += record_get_int(r, name);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kFields);
  text_release(r);
}
BENCHMARK(BM_RecordGetInt);

void BM_StringGetInt(benchmark::State& state) {
  // The leading CR LF lets every key begin with "\r\n", which matches a field only at the start of
  // a line, including the first field.
  const std::string s = "\r\n" + settings();
  std::vector<std::string> keys;
  for (int i = 0; i < kFields; ++i) keys.push_back("\r\n" + field_name(i) + ":");
  for (auto _ : state) {
    int64_t sum = 0;
    for (const std::string& key : keys) {
      const size_t at = s.find(key);
      // strtol starts right after the colon and skips the space before the digits.
      if (at != std::string::npos) sum += std::strtol(s.c_str() + at + key.size(), nullptr, 10);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_StringGetInt);

void BM_RecordSetInt(benchmark::State& state) {
  Text* r = text_holding(settings());
  const std::vector<Id> names = ids();
  // round changes on every iteration, so each pass writes a value that differs from the one
  // already there.
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (Id name : names) record_set_int(r, name, round);
  }
  state.SetItemsProcessed(state.iterations() * kFields);
  text_release(r);
}
BENCHMARK(BM_RecordSetInt);

void BM_StringSetInt(benchmark::State& state) {
  std::string s = "\r\n" + settings();
  std::vector<std::string> keys;
  // These keys include the space after the colon, so the value starts exactly where the key ends.
  for (int i = 0; i < kFields; ++i) keys.push_back("\r\n" + field_name(i) + ": ");
  int round = 0;
  for (auto _ : state) {
    ++round;
    const std::string value = std::to_string(round);
    for (const std::string& key : keys) {
      // The value runs to the next CR. replace swaps exactly that span, so the line grows or
      // shrinks with the new number's length. For example, "693" becomes "1".
      const size_t at = s.find(key) + key.size();
      s.replace(at, s.find('\r', at) - at, value);
    }
  }
  state.SetItemsProcessed(state.iterations() * kFields);
}
BENCHMARK(BM_StringSetInt);

// Record i lists the extensions ".ai;.bi", so the last record holds ".a999;.b999".
std::string kinds() {
  std::string s;
  for (int i = 0; i < kRecords; ++i) {
    s += "\x08<mh>\r\nMessage-Id: <1-2-3-" + std::to_string(i) + ">\r\nTITLE: kind " + std::to_string(i) +
         "\r\next: .a" + std::to_string(i) + ";.b" + std::to_string(i) +
         "\r\nVIEW: <1-2-3-4>\r\nCOLOR: <5-6-7-8>\r\n";
  }
  return s;
}

void BM_RecordListFindExt(benchmark::State& state) {
  Text* list = text_holding(kinds());
  // The wanted value is the last record's second extension, written in upper case. Both searches
  // therefore pass every earlier record, and the string version needs its case-blind compare to
  // match.
  const std::string want = ".B" + std::to_string(kRecords - 1);
  for (auto _ : state) {
    RecordSpan span;
    benchmark::DoNotOptimize(record_list_find_field(list, "ext:", want.c_str(), kFindInList, &span));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
  text_release(list);
}
BENCHMARK(BM_RecordListFindExt);

// The same search over a std::string: each "ext:" line split at ';', compared ignoring case.
void BM_StringListFindExt(benchmark::State& state) {
  const std::string s = kinds();
  const std::string want = ".B" + std::to_string(kRecords - 1);
  // Returns true when the n bytes of a at from equal b, ignoring case. The length check comes
  // first, so a piece of another length fails without comparing bytes. The unsigned char cast
  // keeps tolower defined for bytes above 0x7F.
  const auto same = [](const std::string& a, size_t from, size_t n, const std::string& b) {
    if (n != b.size()) return false;
    for (size_t i = 0; i < n; ++i) {
      if (std::tolower(static_cast<unsigned char>(a[from + i])) !=
          std::tolower(static_cast<unsigned char>(b[i]))) {
        return false;
      }
    }
    return true;
  };
  for (auto _ : state) {
    size_t found = std::string::npos;
    // Searching for "\next:" counts the field only at a line start. The loop stops at the first
    // record whose list holds the wanted value.
    for (size_t at = s.find("\next:"); at != std::string::npos && found == std::string::npos;
         at = s.find("\next:", at + 1)) {
      const size_t end = s.find('\r', at);
      // Six bytes past at skips "\n", "ext:" and the space. Each pass takes the piece up to the
      // next ';' or the line end. For ".a999;.b999" the pieces are ".a999" and then ".b999", and
      // from = end+1 ends the loop.
      for (size_t from = at + 6; from <= end;) {
        size_t stop = s.find(';', from);
        if (stop == std::string::npos || stop > end) stop = end;
        if (same(s, from, stop - from, want)) found = at;
        from = stop + 1;
      }
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_StringListFindExt);

}  // namespace
}  // namespace qx

BENCHMARK_MAIN();
