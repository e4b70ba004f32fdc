// qxtext: prints the detected encoding of text files, or converts a file from one encoding to
// another through the internal encoding; the output appears whole or not at all.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "textio/decode.h"
#include "textio/detect.h"
#include "textio/encode.h"
#include "textio/encoding.h"

namespace {

using qx::Id;

// Pairs a command-line encoding name with its id; kEncodings is searched in order for both
// lookups.
struct Named {
  const char* name;
  Id id;
};

constexpr Named kEncodings[] = {
    {"SJIS", qx::kEncodingSjis},   {"SJISEX", qx::kEncodingSjisEx}, {"ASCII", qx::kEncodingAscii},
    {"EUC", qx::kEncodingEuc},     {"JIS", qx::kEncodingJis},       {"UTF", qx::kEncodingUtf},
    {"UTFB", qx::kEncodingUtfB},   {"UNI", qx::kEncodingUni},       {"UNIB", qx::kEncodingUniB},
    {"UNIBE", qx::kEncodingUniBE}, {"EURO", qx::kEncodingEuro},
};

// Ids that are not in the table print as "NONE".
const char* encoding_name(Id id) {
  for (const Named& e : kEncodings) {
    if (e.id == id) return e.name;
  }
  return "NONE";
}

// The encoding a name gives on the command line (case-insensitive); 0 when unknown.
Id encoding_from_name(const char* name) {
  for (const Named& e : kEncodings) {
    size_t i = 0;
    while (e.name[i] && std::toupper(static_cast<unsigned char>(name[i])) == e.name[i]) ++i;
    if (!e.name[i] && !name[i]) return e.id;
  }
  return 0;
}

// Reads in 64 KiB chunks; returns false when the file cannot be opened or a read fails, and out is
// cleared only once the file is open.
bool read_file(const char* path, std::string& out) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  out.clear();
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// Writes a new file beside path, then renames it over path.
bool write_file_atomically(const char* path, const std::string& data) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  std::random_device random;
  fs::path temp;
  FILE* f = nullptr;
  // Up to 16 random names are tried; the "x" mode makes fopen fail on a name that already exists.
  for (int attempt = 0; attempt < 16 && !f; ++attempt) {
    temp = target;
    temp += ".qxtext-" + std::to_string(random() % 1000000);
    f = std::fopen(temp.c_str(), "wbx");  // exclusive: never reuse someone else's file
  }
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // fclose is checked as well, since buffered bytes are written out there and that can fail.
  ok = (std::fclose(f) == 0) && ok;
  std::error_code ec;
  if (ok) fs::rename(temp, target, ec);
  // On any failure the temporary file is removed, and the target is left as it was.
  if (!ok || ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: qxtext detect FILE...\n"
               "       qxtext convert [--from ENC] --to ENC IN OUT\n"
               "ENC: SJIS SJISEX EUC JIS UTF UTFB UNI UNIB UNIBE EURO\n");
  return 1;
}

int detect(int argc, char** argv) {
  int status = 0;
  std::string data;
  // Each file gets its own line, "PATH<TAB>ENCODING"; an unreadable file is reported and skipped,
  // which makes the exit status 1 while the remaining files are still printed.
  for (int i = 2; i < argc; ++i) {
    if (!read_file(argv[i], data)) {
      std::fprintf(stderr, "qxtext: %s: %s\n", argv[i], std::strerror(errno));
      status = 1;
      continue;
    }
    std::printf("%s\t%s\n", argv[i], encoding_name(qx::detect_encoding(data.data(), data.size())));
  }
  return status;
}

int convert(int argc, char** argv) {
  const char* from_name = nullptr;
  const char* to_name = nullptr;
  const char* files[2] = {};
  int nfiles = 0;
  // Options may come in any order around the two positional files; a third file or an unknown dash
  // word ends in usage.
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--from") == 0 && i + 1 < argc) {
      from_name = argv[++i];
    } else if (std::strcmp(argv[i], "--to") == 0 && i + 1 < argc) {
      to_name = argv[++i];
    } else if (nfiles < 2 && argv[i][0] != '-') {
      files[nfiles++] = argv[i];
    } else {
      return usage();
    }
  }
  if (!to_name || nfiles != 2) return usage();
  const Id to = encoding_from_name(to_name);
  const Id from = from_name ? encoding_from_name(from_name) : 0;
  // The message names whichever name failed: the --to name when it is unknown, otherwise the
  // --from name.
  if (!to || (from_name && !from)) {
    std::fprintf(stderr, "qxtext: unknown encoding %s\n", to ? from_name : to_name);
    return 1;
  }
  std::string data, internal, out;
  if (!read_file(files[0], data)) {
    std::fprintf(stderr, "qxtext: %s: %s\n", files[0], std::strerror(errno));
    return 1;
  }
  // Without --from, the source encoding is detected from the bytes themselves.
  const Id source = from_name ? from : qx::detect_encoding(data.data(), data.size());
  if (!qx::decode_bytes(data.data(), data.size(), source, internal)) {
    std::fprintf(stderr, "qxtext: %s: the text ends inside a two-byte code of %s\n", files[0],
                 encoding_name(source));
    return 1;
  }
  size_t lost = 0;
  if (!qx::encode_bytes(internal.data(), internal.size(), to, false, out, &lost)) {
    std::fprintf(stderr, "qxtext: %s: the text ends inside a double-byte character\n", files[0]);
    return 1;
  }
  // Lost characters only cause a warning; the converted file is still written.
  if (lost) {
    std::fprintf(stderr, "qxtext: %s: %zu characters cannot be written in %s and were replaced or deleted\n",
                 files[0], lost, to_name);
  }
  // OUT is written only after decoding and encoding both succeed, and the write is atomic, so OUT
  // is either whole or left as before.
  if (!write_file_atomically(files[1], out)) {
    std::fprintf(stderr, "qxtext: %s: cannot write: %s\n", files[1], std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // detect needs at least one file; convert checks its own arguments.
  if (argc >= 3 && std::strcmp(argv[1], "detect") == 0) return detect(argc, argv);
  if (argc >= 2 && std::strcmp(argv[1], "convert") == 0) return convert(argc, argv);
  return usage();
}
