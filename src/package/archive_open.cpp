// Opening the carried archive once per process. A missing or invalid archive is not an error
// here: every operation that needs one simply fails, and a later call looks again.
#include "package/archive_open.h"

#include "core/status.h"
#include "os/files.h"
#include "os/module.h"
#include "os/resource.h"

namespace qx {
namespace {

ArchiveView g_view;
bool g_open = false;
std::string g_file_image;  // the file's bytes when the archive came from a file

bool open_from_resource() {
  os::ResourceBytes resource;
  if (!os::own_rcdata_resource(kArchiveResourceId, &resource)) return false;
  status_print("resource\n");
  return make_archive_view(resource.data, resource.size, &g_view);
}

bool open_from_file() {
  const std::u16string program = os::module_path();
  const size_t sep = program.find_last_of(u"\\/");
  if (sep == std::u16string::npos) return false;
  const std::u16string path = program.substr(0, sep + 1) + kArchiveFileName;
  return load_archive_file(path.c_str(), &g_file_image, &g_view);
}

}  // namespace

bool load_archive_file(const char16_t* path, std::string* image, ArchiveView* view) {
  std::string bytes;
  ArchiveView checked;
  if (!os::read_whole_file(path, &bytes)) return false;
  if (!make_archive_view(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &checked))
    return false;
  *image = std::move(bytes);  // the view is set on the kept bytes, wherever they now live
  return make_archive_view(reinterpret_cast<const uint8_t*>(image->data()), image->size(), view);
}

const ArchiveView* open_package_archive() {
  if (!g_open) g_open = open_from_resource() || open_from_file();
  return g_open ? &g_view : nullptr;
}

}  // namespace qx
