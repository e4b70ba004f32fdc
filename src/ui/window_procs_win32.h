// The window procedures of the toolkit's classes, for their registration in one place.
#pragma once

#include <windows.h>

namespace qx {

LRESULT CALLBACK frame_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK pane_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK view_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK popup_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK tip_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK status_message_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace qx
