// Writing a file so that its old content is never lost: the new content goes to a temporary file
// in the same folder, which then replaces the target in one step (on Windows keeping the target's
// attributes). A write that fails part way leaves the target as it was.
#pragma once

#include <cstdint>
#include <functional>

#include "os/files.h"

namespace qx {

// Writes n bytes to an open file; false when not all were written.
bool write_bytes(os::FileHandle file, const void* data, intptr_t n);

// Has write fill a new temporary file beside path, flushes it and moves it over path (which may
// be missing). False, with path untouched and no temporary file left, when the temporary file
// cannot be made, write fails, or the replacing is refused (a read-only target).
bool write_file_safely(const char16_t* path, const std::function<bool(os::FileHandle)>& write);

// Test seam: asked before every write_bytes with its byte count; false makes the write fail as
// on a full disk. Null (the default) lets every write through.
using WriteFault = bool (*)(intptr_t bytes);
void set_write_fault(WriteFault fault);

}  // namespace qx
