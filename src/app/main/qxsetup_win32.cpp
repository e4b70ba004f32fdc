// The entry point of qxsetup.exe. The command line is read from the process itself, as wide
// text, by the start-up.
#include <windows.h>

#include "app/program_win32.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  return qx::run_program(instance, show);
}
