// The check that no editor window is open before the setup or the uninstall touches its files:
// a question loop that goes on while an editor window exists.
#pragma once

#include <cstdint>
#include <vector>

#include "os/process.h"

namespace qx {

// The two questions: the first (with "QX Writing Editor 2" in its four %s) asks whether every
// editor window was closed; the second whether to stop.
struct RunningCheckTexts {
  const char* closed_all;
  const char* stop;
};
extern const RunningCheckTexts kSetupRunningTexts;
extern const RunningCheckTexts kUninstallRunningTexts;

// True when a window other than self, without an owner, has the class "TextWPP2" or a class
// that begins with "TextWPP2:".
bool editor_window_open(const std::vector<os::TopLevelWindow>& windows, uintptr_t self);

using WindowLister = std::vector<os::TopLevelWindow> (*)();

// Asks while an editor window is open: "closed all?" yes checks again; no asks "stop?", where
// yes stops and no checks again. True when no editor window is left, false when the user
// stopped. rounds > 0 bounds the questions (an unattended run, where every answer is the
// default, would otherwise ask for ever): when they are used up, the check stops.
bool running_check(const RunningCheckTexts& texts, uintptr_t self, int rounds = 0,
                   WindowLister windows = os::top_level_windows);

}  // namespace qx
