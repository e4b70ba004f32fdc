// The hooks through which the text module hands a text's file to this one.
#include "textio/textio_init.h"

#include <atomic>

#include "core/text_hooks.h"
#include "os/files.h"
#include "textio/text_save.h"

namespace qx {
namespace {

std::atomic<Text*> g_system_settings{nullptr};

}  // namespace

void textio_init(Text* system_settings) {
  g_system_settings.store(system_settings);
  TextHooks& hooks = text_hooks();
  // A text marked save-on-release is written back when its last reference goes.
  hooks.save = [](Text* text) { text_save(text); };
  hooks.close_file = [](intptr_t handle) { os::close_file(handle); };
}

Text* textio_system_settings() {
  return g_system_settings.load();
}

}  // namespace qx
