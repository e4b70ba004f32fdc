// The shell's services: starting the program again, starting the setup program, opening links
// and files through the system, and the administrator test.
#pragma once

#include "core/identifier.h"

namespace qx {

// Starts a new process of the running program with the arguments (internal encoding) after its
// quoted path; false when it could not be started.
bool start_again(const char* arguments);
// The same with "qxsetup.exe" of the program's folder.
bool start_setup(const char* arguments);
// Opens a path or address through the system ("open"); false on failure, without a message.
bool shell_open(const char* path);
// Opens a link of a kind: TEL, URL, EMAIL or FNAME. A program file is started only after the
// user said yes. True when the link was handled.
bool open_link(Id kind, const char* text);
// Opens a file in the editor (in this program no window takes files).
void open_in_editor(const char* file, const char* extra);

// True when the program may write to its own folder: always outside the program-files folder;
// inside it, when "qx://idtemp.sys" can be renamed and renamed back. With ask, a refusal tells
// the user how to run the program as administrator.
bool administrator_allowed(bool ask);

}  // namespace qx
