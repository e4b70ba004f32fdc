// The entry point of qxsetup.exe. The command line is read from the process itself, as wide
// text, by the start-up; the instance is the module the toolkit asks the system for.
#include <windows.h>

#include "app/program_win32.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  return qx::run_program(show);
}
