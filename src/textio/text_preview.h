// Previews: a bounded look at a file of any size and kind, shown in a view without opening the
// file for editing.
#pragma once

#include "core/identifier.h"
#include "core/text.h"

namespace qx {

// The most bytes a preview reads.
inline constexpr intptr_t kPreviewLimit = 0x80000;
// Images of this size or more are not shown.
inline constexpr int64_t kPreviewImageLimit = 100000000;

// Fills the view's text with a preview of the file at path, recording the path as its file
// name. kind is the file's kind as its document kind says: BINARY shows a line saying so; IMAGE
// shows a line saying so when the file is missing or too large, else nothing (the view shows the
// image itself); anything else reads at most kPreviewLimit bytes, converts them to the internal
// encoding and, when the file is longer, drops the last (possibly cut) line and adds
// "(以降省略)". Returns TEXT when text was shown, IMAGE when the view is to load the image, and
// 0 when the file could not be read.
Id text_preview(Text* view, TextArg path, Id kind = 0);

}  // namespace qx
