// qxpak: the package archive from the command line. Builds the archive from a product tree,
// lists, extracts and verifies archives, and compresses or decompresses single blocks.
// Paths and names are UTF-8 on the command line and the terminal, code page 932 inside.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/ask.h"
#include "core/path.h"
#include "core/status.h"
#include "core/ui_thread.h"
#include "os/files.h"
#include "package/archive_build.h"
#include "package/archive_entry.h"
#include "package/archive_open.h"
#include "package/codec.h"
#include "package/entry_contents.h"
#include "package/entry_date.h"
#include "package/entry_file.h"
#include "package/entry_name.h"
#include "textio/decode.h"
#include "textio/encode.h"
#include "textio/encoding.h"

namespace qx {
namespace {

// Printed to standard error whenever the command or its argument count matches none of these
// forms; the tool then exits with status 1.
constexpr char kUsage[] =
    "usage: qxpak build [--full] [--root DIR] [OUT]\n"
    "       qxpak list ARCHIVE\n"
    "       qxpak extract ARCHIVE DIR\n"
    "       qxpak verify ARCHIVE\n"
    "       qxpak compress IN OUT\n"
    "       qxpak decompress IN OUT\n";

// Converts a command-line argument from UTF-8 to the internal encoding; every path and name taken
// from argv passes through here.
std::string internal_from_utf8(const char* s) {
  std::string out;
  decode_bytes(s, std::strlen(s), kEncodingUtf, out);
  return out;
}

// Internal text for the terminal: UTF-8, with the system's CR LF as plain line ends.
std::string terminal_from_internal(std::string_view s) {
  std::string utf8;
  encode_bytes(s.data(), s.size(), kEncodingUtf, true, utf8);
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // Only a CR directly followed by LF is dropped, so "a\r\nb" prints as "a\nb" while a lone CR
    // is kept; the tool test expects no CR in standard output.
    if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) out += utf8[i];
  }
  return out;
}

std::u16string wide_path(const char* utf8) {
  return resolve_path(internal_from_utf8(utf8).c_str());
}

// Every error line has the shape "qxpak: FILE: what"; the returned 1 is the exit status, so
// callers either return it or keep it as their status.
int fail(const char* file, const std::string& what) {
  std::fprintf(stderr, "qxpak: %s: %s\n", file, what.c_str());
  return 1;
}

void print_status(const char* bytes, size_t length, void*) {
  std::fputs(terminal_from_internal(std::string_view(bytes, length)).c_str(), stdout);
}

// Messages meant for a message box go to standard error; nobody is there to answer.
int answer_on_stderr(uint32_t flags, const char* message, void*) {
  std::fprintf(stderr, "qxpak: %s", terminal_from_internal(message).c_str());
  // The answer comes from ask_default_answer for these flags, without reading any input.
  return ask_default_answer(flags);
}

bool load(const char* path, std::string* image, ArchiveView* view) {
  return load_archive_file(wide_path(path).c_str(), image, view);
}

int build(int argc, char** argv) {
  BuildOptions options;
  const char* out = nullptr;
  // Arguments are read left to right: "--root" needs a following value, and a second positional or
  // any other dash word prints usage and fails, so a trailing "--root" with no value falls to the
  // usage branch.
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--full") == 0) {
      options.kind = BuildKind::kFull;
    } else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) {
      options.root = internal_from_utf8(argv[++i]);
      // The root always ends in a separator: "C:\\src" becomes "C:\\src/", and an empty root
      // becomes "/".
      if (options.root.empty() || (options.root.back() != '/' && options.root.back() != '\\'))
        options.root += '/';
    } else if (argv[i][0] != '-' && !out) {
      out = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return 1;
    }
  }
  if (out) options.output = internal_from_utf8(out);
  if (!build_package_archive(options))
    return fail(terminal_from_internal(build_output_path(options)).c_str(), "the archive was not built");
  return 0;
}

int list(const char* archive) {
  std::string image;
  ArchiveView view;
  if (!load(archive, &image, &view)) return fail(archive, "not a package archive, or unreadable");
  ArchiveEntry e;
  EntryWalk walk(view);
  while (walk.next(&e)) {
    std::string unpacked = std::to_string(e.size);
    BlockHead head;
    // The third column is the unpacked length from the block head for entries with nonzero arc
    // that are not dictionary entries, "?" when such an entry is incomplete or its head cannot be
    // read, and the stored size otherwise.
    if (e.arc && !is_dictionary_entry(e.name))
      unpacked = e.complete && read_block_head(e.data, e.size, &head)
                     ? std::to_string(head.decompressed_length)
                     : "?";
    std::printf("%s\t%llu\t%s\t%u\t%s\n", terminal_from_internal(e.name).c_str(),
                static_cast<unsigned long long>(e.size), unpacked.c_str(), e.arc,
                terminal_from_internal(e.date).c_str());
  }
  // Entries already printed stay on standard output when the walk stops on damage; the exit status
  // is then 1.
  return walk.at_clean_end() ? 0 : fail(archive, "damaged after the entries listed");
}

// Checks every entry; with a folder, also writes each into it by its name, with its time.
int check_entries(const char* archive, const char* folder) {
  std::string image;
  ArchiveView view;
  if (!load(archive, &image, &view)) return fail(archive, "not a package archive, or unreadable");
  // Without a folder this only verifies; base is the folder in internal text plus "/", and it is
  // prefixed to each entry name when writing.
  const std::string base = folder ? internal_from_utf8(folder) + "/" : "";
  if (folder) os::create_directory(wide_path(folder).c_str());
  int status = 0, count = 0;
  ArchiveEntry e;
  EntryWalk walk(view);
  // A bad entry is reported and the loop goes on, so every faulty entry is named and status stays
  // 1 once set; count is 1-based, so the second entry is reported as "entry 2".
  while (walk.next(&e)) {
    ++count;
    const std::string name = terminal_from_internal(e.name);
    std::string bytes;
    // The name check comes first, so a refused name is never decoded or written.
    if (!is_plain_file_name(e.name)) {
      status = fail(archive,
                    "entry " + std::to_string(count) + " \"" + name + "\": not a plain file name, refused");
    } else if (!entry_file_bytes(e, &bytes)) {
      status = fail(archive, "entry " + std::to_string(count) + " \"" + name + "\": contents are damaged");
    } else if (folder &&
               !write_entry_to_file((base + std::string(e.name)).c_str(), e, parse_entry_date(e.date))) {
      status = fail(archive, "entry " + std::to_string(count) + " \"" + name + "\": cannot be written");
    }
  }
  if (!walk.at_clean_end()) status = fail(archive, "damaged after entry " + std::to_string(count));
  // The summary goes out only for verify with no failures; the tool test looks for its "N entries,
  // all sound" text.
  if (!folder && status == 0) std::printf("%s: %d entries, all sound\n", archive, count);
  return status;
}

int convert_block(bool compressing, const char* in, const char* out) {
  std::string input;
  if (!os::read_whole_file(wide_path(in).c_str(), &input)) return fail(in, "cannot be read");
  std::vector<uint8_t> output;
  const uint8_t* data = reinterpret_cast<const uint8_t*>(input.data());
  // OUT is written only after the block converts, so a failed decompress creates no output file.
  if (compressing ? !compress(data, input.size(), &output) : !decompress(data, input.size(), &output))
    return fail(in, compressing ? "too long to compress" : "not a sound compressed block");
  if (!os::write_whole_file(wide_path(out).c_str(), output.data(), static_cast<intptr_t>(output.size())))
    return fail(out, "cannot be written");
  return 0;
}

int run(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  // Each command checks its exact argument count; build takes all remaining arguments and parses
  // them itself, and any mismatch falls through to usage.
  const std::string command = argv[1];
  if (command == "build") return build(argc - 2, argv + 2);
  if (command == "list" && argc == 3) return list(argv[2]);
  if (command == "extract" && argc == 4) return check_entries(argv[2], argv[3]);
  if (command == "verify" && argc == 3) return check_entries(argv[2], nullptr);
  if (command == "compress" && argc == 4) return convert_block(true, argv[2], argv[3]);
  if (command == "decompress" && argc == 4) return convert_block(false, argv[2], argv[3]);
  std::fputs(kUsage, stderr);
  return 1;
}

}  // namespace
}  // namespace qx

int main(int argc, char** argv) {
  // For the whole run, status messages go to standard output and questions go to standard error;
  // both are set before any command starts.
  qx::register_ui_thread();
  qx::set_status_listener(qx::print_status, nullptr);
  qx::set_ask_handler(qx::answer_on_stderr, nullptr);
  return qx::run(argc, argv);
}
