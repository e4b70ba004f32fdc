// The text viewer: a modal top-level window that shows a text read-only under a title, with a
// menu and the Enter key to close it (help texts, files under review).
#pragma once

#include <cstddef>

#include "core/identifier.h"

namespace qx {

// Shows length bytes of text (internal encoding) titled title and returns once the window is
// closed, with what closed it: EXIT, OKBTN, OK or CANCEL (also the close box and the end of the
// program).
Id show_text_viewer(const char* title, const char* text, size_t length);

}  // namespace qx
