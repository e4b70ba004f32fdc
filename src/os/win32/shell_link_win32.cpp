// Shortcut files through the shell-link object (IShellLinkW, saved and loaded through
// IPersistFile). COM is initialised once, on the first link, and stays for the process.
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shlguid.h>
#include <shobjidl.h>
// clang-format on

#include "os/shell_link.h"

namespace qx::os {
namespace {

const wchar_t* wide(const std::u16string& s) {
  return reinterpret_cast<const wchar_t*>(s.c_str());
}
const wchar_t* wide(const char16_t* s) {
  return reinterpret_cast<const wchar_t*>(s);
}

// The static is set on the first call only, so the result of the first CoInitialize decides every
// later link, including a failure.
bool com_ready() {
  static const bool ready = SUCCEEDED(CoInitialize(nullptr));
  return ready;
}

// Owns one COM interface pointer.
template <class T>
class Com {
 public:
  ~Com() {
    if (p_) p_->Release();
  }
  // Gives the address for CoCreateInstance or QueryInterface to fill in. Release happens when the
  // wrapper is destroyed.
  T** out() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// Each step runs only if the one before succeeded. Whatever was obtained before a failure is
// released by the callers' Com destructors.
bool new_link(Com<IShellLinkW>* link, Com<IPersistFile>* file) {
  return com_ready() &&
         SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                    reinterpret_cast<void**>(link->out()))) &&
         SUCCEEDED((*link)->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file->out())));
}

}  // namespace

bool save_shell_link(const char16_t* path, const ShellLink& link) {
  Com<IShellLinkW> shell_link;
  Com<IPersistFile> file;
  if (!path || !new_link(&shell_link, &file)) return false;
  if (FAILED(shell_link->SetPath(wide(link.target)))) return false;
  // Empty arguments and icon path are skipped, leaving the new link's defaults.
  if (!link.arguments.empty() && FAILED(shell_link->SetArguments(wide(link.arguments)))) return false;
  if (!link.icon_path.empty() && FAILED(shell_link->SetIconLocation(wide(link.icon_path), link.icon_index)))
    return false;
  // TRUE makes path the object's current file.
  return SUCCEEDED(file->Save(wide(path), TRUE));
}

bool read_shell_link(const char16_t* path, ShellLink* out) {
  Com<IShellLinkW> shell_link;
  Com<IPersistFile> file;
  // The link must be loaded before its fields are read.
  if (!path || !new_link(&shell_link, &file) || FAILED(file->Load(wide(path), STGM_READ))) return false;
  // One buffer is reused for all three fields; each value is copied out before the next call
  // overwrites it.
  wchar_t buf[MAX_PATH * 2];
  int index = 0;
  // SLGP_RAWPATH returns the target as stored, without expanding environment variables.
  if (FAILED(shell_link->GetPath(buf, MAX_PATH * 2, nullptr, SLGP_RAWPATH))) return false;
  out->target = reinterpret_cast<const char16_t*>(buf);
  if (FAILED(shell_link->GetArguments(buf, MAX_PATH * 2))) return false;
  out->arguments = reinterpret_cast<const char16_t*>(buf);
  if (FAILED(shell_link->GetIconLocation(buf, MAX_PATH * 2, &index))) return false;
  out->icon_path = reinterpret_cast<const char16_t*>(buf);
  out->icon_index = index;
  return true;
}

}  // namespace qx::os
