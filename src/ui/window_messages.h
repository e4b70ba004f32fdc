// The private window messages of the toolkit and the shell, shared by every window of the program
// and by other instances of it.
#pragma once

namespace qx {

inline constexpr unsigned kMsgNotify = 1909;       // wParam a notification (TIP, IDLE, CMDNT, JMPAPP ...)
inline constexpr unsigned kMsgStringPart = 1918;   // eight more bytes of a string from another process
inline constexpr unsigned kMsgStringStart = 1919;  // (identifier, first four bytes); (0, 0) ends the string
inline constexpr unsigned kMsgQuery = 1920;        // wParam ISAPP (lParam an application) or WINDOW
inline constexpr unsigned kMsgViewCommand =
    1921;                                      // a view's command: wParam identifier, lParam target window
inline constexpr unsigned kMsgCreate = 1922;   // posted by a frame to itself once it exists
inline constexpr unsigned kMsgString = 1923;   // wParam identifier, lParam a handed-off string (same process)
inline constexpr unsigned kMsgCommand = 1924;  // wParam identifier, lParam an integer value
inline constexpr unsigned kMsgOpen = 1830;     // to the main timer window: open the file of a record
inline constexpr unsigned kMsgBroadcastLow = 2013;   // the last two numbers of a broadcast line
inline constexpr unsigned kMsgBroadcastHigh = 2014;  // the first two numbers of a broadcast line

// The answer to ISAPP from a window of the asked application.
inline constexpr long kIsAppAnswer = 2;

}  // namespace qx
