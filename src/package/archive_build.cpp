// The build driver: walks the lists in order, collects the entries in memory and writes the
// finished archive in one step, so that an interrupted or failed build never replaces a good
// archive with a partial one.
#include "package/archive_build.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/path.h"
#include "core/status.h"
#include "core/wide.h"
#include "os/files.h"
#include "package/build_lists.h"

namespace qx {
namespace {

// The fixed folders use '\'; under a root written with '/', they follow it.
std::string below_root(const BuildOptions& options, std::string_view rest) {
  std::string path = options.root + std::string(rest);
  if (!options.root.empty() && options.root.back() == '/')
    std::replace(path.begin() + options.root.size(), path.end(), '\\', '/');
  return path;
}

// Adds every name of a list; the first failure skips the rest of it.
void add_list(ArchiveWriter* writer, const BuildOptions& options, const char* const* list) {
  for (; *list; ++list) {
    if (options.kind == BuildKind::kQuick && full_build_only(*list)) continue;
    if (!add_file_to_archive(writer, resolve_listed_path(options, *list))) return;
  }
}

// The hc*.bmp files beside the fixed folders, in name order so that builds repeat exactly.
void add_bitmaps(ArchiveWriter* writer, const BuildOptions& options) {
  const std::string pattern = resolve_listed_path(options, kBitmapPattern);
  std::vector<os::FileInfo> found;
  if (!os::list_files(resolve_path(pattern.c_str()).c_str(), &found)) return;
  std::sort(found.begin(), found.end(),
            [](const os::FileInfo& a, const os::FileInfo& b) { return a.name < b.name; });
  const std::string folder = pattern.substr(0, pattern.size() - std::strlen(path_file_name(pattern.c_str())));
  for (const os::FileInfo& file : found) {
    if (file.is_directory()) continue;
    if (!add_file_to_archive(writer, folder + utf16_to_internal(file.name))) return;
  }
}

// Rewrites the resource script unchanged: its new time makes the next build embed the archive.
void touch_resource_script(const BuildOptions& options) {
  const std::u16string script = resolve_path((build_source_folder(options) + "text.rc").c_str());
  std::string bytes;
  if (os::read_whole_file(script.c_str(), &bytes))
    os::write_whole_file(script.c_str(), bytes.data(), static_cast<intptr_t>(bytes.size()));
}

}  // namespace

std::string build_output_path(const BuildOptions& options) {
  return options.output.empty() ? below_root(options, "qxr\\_qxw2_.pak") : options.output;
}

std::string build_source_folder(const BuildOptions& options) {
  return options.source.empty() ? below_root(options, "_text\\") : options.source;
}

std::string resolve_listed_path(const BuildOptions& options, const char* listed) {
  const std::string_view name(listed);
  if (name.size() > 3 && (name[0] | 0x20) == 'c' && name.substr(1, 2) == ":\\")
    return below_root(options, name.substr(3));
  return build_source_folder(options) + listed;
}

bool build_package_archive(const BuildOptions& options) {
  ArchiveWriter writer;
  writer.check = options.check;
  writer.review = options.review;
  writer.review_context = options.review_context;
  begin_archive(&writer);
  add_list(&writer, options, kProgramFiles);
  if (options.kind == BuildKind::kFull) add_bitmaps(&writer, options);
  add_list(&writer, options, kMacroHeaders);
  add_list(&writer, options, kMacroSources);
  if (writer.failed || !finish_archive(&writer)) return false;
  const std::string output = build_output_path(options);
  if (!os::write_whole_file(resolve_path(output.c_str()).c_str(), writer.image.data(),
                            static_cast<intptr_t>(writer.image.size())))
    return false;
  touch_resource_script(options);
  status_print("%sを作成しました\n", output.c_str());
  return true;
}

}  // namespace qx
