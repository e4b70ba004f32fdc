// The toolkit's shared Windows pieces: window classes, the font every view draws with, the
// program's main window, and conversions between the internal encoding and the wide strings of
// the system.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace qx {

inline constexpr wchar_t kClassPane[] = L"TEXTPANE";
inline constexpr wchar_t kClassTabPane[] = L"TEXTTABPANE";
inline constexpr wchar_t kClassFrame[] = L"TextWPP2";
inline constexpr wchar_t kClassMenuBase[] = L"TEXTMENUBASE";
inline constexpr wchar_t kClassTipBase[] = L"TEXTTIPBASE";
inline constexpr wchar_t kClassStatusMessage[] = L"TXSTATMSG";
inline constexpr wchar_t kClassView[] = L"TXVIEW";

inline constexpr int kIconResource = 30020;
inline constexpr COLORREF kFrameBackground = RGB(191, 218, 255);

// Child identifiers of the parts of a frame and of the toolkit's own views.
inline constexpr int kChildPane = 30000;
inline constexpr int kChildMenu = 30005;
inline constexpr int kChildButtons = 30006;
inline constexpr int kChildMenu2 = 30011;
inline constexpr int kChildPopupView = 30017;
inline constexpr int kChildButtons2 = 30018;
inline constexpr int kChildButtons3 = 30019;
inline constexpr int kChildInputCaption = 30199;
inline constexpr int kChildMain = 30200;  // the main view of a frame, a tip or a status message
inline constexpr int kChildMessage = 30201;
inline constexpr int kChildCheckRow = 30202;

// Registers the classes of the toolkit (once; later calls only report the first outcome).
bool register_toolkit_classes();
HINSTANCE toolkit_instance();

// The toolkit's font: "MS UI Gothic", else the first of the Japanese faces that exists.
HFONT toolkit_font();
// Whether the system has a font of that face.
bool font_face_exists(const wchar_t* face);
// The height of one line of the font, and the spacing unit (a twentieth of the base size 90).
int line_height();
int spacing_unit();
// Frees the font (shut-down).
void release_toolkit_font();

// The program's main window (its first top-level frame), or null.
HWND main_window();
void set_main_window(HWND window);

bool has_class(HWND window, const wchar_t* name);
// True for a window of this process.
bool is_own_window(HWND window);
// The frame (class TextWPP2) that holds a window, or null.
HWND frame_window_of(HWND window);

// The internal encoding as a wide string, and back.
std::wstring wide_text(const char* s, intptr_t n = -1);
std::string internal_text(const wchar_t* s, intptr_t n = -1);

}  // namespace qx
