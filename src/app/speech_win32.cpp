// The speech module, looked up at run time: the program works the same without it.
#include "app/speech_win32.h"

#include <windows.h>

namespace qx {

namespace {

using SoundMessageProc = int(WINAPI*)(const char* text, int mode);
using SoundStatusProc = int(WINAPI*)(int what);

// g_tried makes loading happen once: every later call repeats the first outcome, including a
// failure.
bool g_tried = false;
SoundMessageProc g_message = nullptr;
SoundStatusProc g_status = nullptr;

}  // namespace

bool load_speech_module() {
  if (g_tried) return g_message != nullptr;
  g_tried = true;
  HMODULE module = LoadLibraryW(L"SOUNDP.DLL");
  if (!module) return false;
  g_message =
      reinterpret_cast<SoundMessageProc>(reinterpret_cast<void*>(GetProcAddress(module, "SoundMessage")));
  g_status =
      reinterpret_cast<SoundStatusProc>(reinterpret_cast<void*>(GetProcAddress(module, "SoundStatus")));
  // The module stays loaded for the rest of the process whenever SoundMessage was found, because
  // g_message points into it. g_status may still be null then.
  if (!g_message) FreeLibrary(module);
  return g_message != nullptr;
}

bool speech_available() {
  return g_message != nullptr;
}

void speak(const char* text, int mode) {
  if (g_message && text) g_message(text, mode);
}

}  // namespace qx
