// The pane of a frame and the views on it: parts, placements, and sizing the frame to them.
#include <algorithm>

#include "ui/frame_internal_win32.h"
#include "ui/toolkit_win32.h"
#include "ui/window_procs_win32.h"

namespace qx {

using frame_impl::Frame;
using frame_impl::frame_of;
using frame_impl::Part;

namespace {

// Menu bars are told apart by their child id, not by their placement, which is why they always go
// first.
bool is_menu(const Part& p) {
  const int id = GetDlgCtrlID(p.view);
  return id == kChildMenu || id == kChildMenu2;
}

struct PartKind {
  int child;
  ViewKind kind;
  Id placement;
};

// Unknown part names return false, so set_frame_part does nothing and returns null.
bool part_kind(Id part, PartKind* out) {
  switch (part) {
    case QXID("MENU"):
      *out = {kChildMenu, ViewKind::kMenuBar, QXID("TOP")};
      return true;
    case QXID("MENUC"):
      *out = {kChildMenu2, ViewKind::kMenuBar, QXID("TOP")};
      return true;
    case QXID("BUTTON"):
      *out = {kChildButtons, ViewKind::kButtons, QXID("BOTTOM")};
      return true;
    case QXID("BTN2"):
      *out = {kChildButtons2, ViewKind::kButtons, QXID("BOTTOM")};
      return true;
    case QXID("BTN3"):
      *out = {kChildButtons3, ViewKind::kButtons, QXID("BOTTOM")};
      return true;
    default:
      return false;
  }
}

// Parts whose windows are destroyed are removed here, before each walk, so no stale handle is
// moved or returned.
void drop_dead_parts(Frame* f) {
  f->parts.erase(
      std::remove_if(f->parts.begin(), f->parts.end(), [](const Part& p) { return !IsWindow(p.view); }),
      f->parts.end());
}

}  // namespace

LRESULT CALLBACK pane_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SIZE) {
    layout_frame(GetParent(w));
    return 0;
  }
  return DefWindowProcW(w, m, wp, lp);
}

HWND pane_of(HWND frame) {
  Frame* f = frame_of(frame);
  if (!f) return nullptr;
  // The pane is made on first use, sized to the frame's client area at that time, and reused
  // afterwards.
  if (!f->pane) {
    RECT rc;
    GetClientRect(frame, &rc);
    f->pane = CreateWindowExW(
        0, kClassPane, L"textpane", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, rc.right, rc.bottom, frame,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kChildPane)), toolkit_instance(), nullptr);
  }
  return f->pane;
}

HWND add_frame_view(HWND frame, const ViewSetup& setup, Id placement) {
  Frame* f = frame_of(frame);
  HWND pane = pane_of(frame);
  if (!f || !pane) return nullptr;
  HWND view = create_view(pane, setup);
  if (!view) return nullptr;
  // The parts keep the order they were added in, and layout_frame stacks edge parts in that order.
  f->parts.push_back(Part{view, placement});
  layout_frame(frame);
  return view;
}

HWND set_frame_part(HWND frame, Id part, Text* description) {
  Frame* f = frame_of(frame);
  PartKind k;
  if (!f || !part_kind(part, &k)) return nullptr;
  HWND view = frame_part(frame, k.child);
  if (!description) {
    if (view) DestroyWindow(view);
    // The destroyed view is no longer a window, so this call removes it from the parts.
    drop_dead_parts(f);
    layout_frame(frame);
    return nullptr;
  }
  if (view) {
    view_set_text(view, description);
    layout_frame(frame);
    return view;
  }
  ViewSetup setup;
  setup.kind = k.kind;
  setup.child = k.child;
  setup.text = description;
  return add_frame_view(frame, setup, k.placement);
}

void set_frame_keys(HWND frame, const char* map) {
  Frame* f = frame_of(frame);
  if (!f) return;
  f->keys = map ? map : "";
  // A waiting first stroke of the old map is dropped so that it cannot pair with a key of the new
  // map.
  f->strokes = KeyStrokes{};
}

HWND frame_part(HWND frame, int child) {
  Frame* f = frame_of(frame);
  return f && f->pane ? GetDlgItem(f->pane, child) : nullptr;
}

std::vector<HWND> frame_views(HWND frame) {
  std::vector<HWND> out;
  Frame* f = frame_of(frame);
  if (!f) return out;
  drop_dead_parts(f);
  // The views that fill the pane come first, then the rows along its edges from the top.
  for (const Part& p : f->parts) {
    if (!is_menu(p) && p.placement == 0) out.push_back(p.view);
  }
  for (const Part& p : f->parts) {
    if (!is_menu(p) && p.placement != 0 && p.placement != QXID("BOTTOM")) out.push_back(p.view);
  }
  // Bottom rows are stacked upwards from the pane's lower edge in the order they were added, so
  // reversing that order lists them from top to bottom.
  for (auto it = f->parts.rbegin(); it != f->parts.rend(); ++it) {
    if (!is_menu(*it) && it->placement == QXID("BOTTOM")) out.push_back(it->view);
  }
  return out;
}

void layout_frame(HWND frame) {
  Frame* f = frame_of(frame);
  if (!f || !f->pane) return;
  drop_dead_parts(f);
  RECT r;
  // For example, a 300 by 200 pane with a spacing of 4 and a 20-high menu first gives
  // (0,20,300,200). After the inset that becomes (4,24,296,196), and a 30-high TOP part placed at
  // y 24 moves the top to 58.
  GetClientRect(f->pane, &r);
  const int sp = spacing_unit();
  for (const Part& p : f->parts) {
    if (!is_menu(p)) continue;
    const int h = view_content_size(p.view).cy;
    MoveWindow(p.view, r.left, r.top, r.right - r.left, h, TRUE);
    r.top += h;
  }
  InflateRect(&r, -sp, -sp);
  for (const Part& p : f->parts) {
    if (is_menu(p) || p.placement == 0) continue;
    const SIZE c = view_content_size(p.view);
    // A part gets its content height but never more than what remains, and never less than zero.
    const int h = std::min<int>(c.cy, std::max<int>(0, r.bottom - r.top));
    switch (p.placement) {
      case QXID("TOP"):
        MoveWindow(p.view, r.left, r.top, r.right - r.left, h, TRUE);
        r.top += h + sp;
        break;
      case QXID("BOTTOM"):
        MoveWindow(p.view, r.left, r.bottom - h, r.right - r.left, h, TRUE);
        r.bottom -= h + sp;
        break;
      case QXID("LEFT"): {
        const int w = std::min<int>(c.cx, std::max<int>(0, r.right - r.left));
        MoveWindow(p.view, r.left, r.top, w, r.bottom - r.top, TRUE);
        r.left += w + sp;
        break;
      }
      default:
        break;
    }
  }
  for (const Part& p : f->parts) {
    // Every filling view gets the same remaining rectangle.
    if (!is_menu(p) && p.placement == 0) {
      MoveWindow(p.view, r.left, r.top, std::max<int>(0, r.right - r.left),
                 std::max<int>(0, r.bottom - r.top), TRUE);
    }
  }
}

void fit_frame(HWND frame, int min_width, int max_width) {
  Frame* f = frame_of(frame);
  if (!f) return;
  drop_dead_parts(f);
  const int sp = spacing_unit();
  int width = 0, height = 2 * sp, menus = 0;
  // Menus are summed apart from the rest. A LEFT part adds its width plus spacing to the running
  // width, while any other part raises that width to at least its own. Edge parts add their height
  // plus spacing, and filling parts add just their height.
  for (const Part& p : f->parts) {
    const SIZE c = view_content_size(p.view);
    const LONG style = GetWindowLongW(p.view, GWL_STYLE);
    int cy = c.cy;
    if (is_menu(p)) {
      menus += cy;
      continue;
    }
    if (p.placement == QXID("LEFT")) {
      width += c.cx + sp;
      continue;
    }
    int cx = c.cx + ((style & WS_VSCROLL) && p.placement == 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    // A part wider than max_width less the margins gets room for a horizontal scroll bar when it
    // has one.
    if (cx > max_width - 2 * sp && (style & WS_HSCROLL)) cy += GetSystemMetrics(SM_CYHSCROLL);
    width = std::max(width, cx);
    height += cy + (p.placement == 0 ? 0 : sp);
  }
  // The inner max keeps the upper bound at least min_width, as std::clamp requires; min 200 and
  // max 150 give exactly 200.
  width = std::clamp(width + 2 * sp, min_width, std::max(min_width, max_width));
  HMONITOR mon = MonitorFromWindow(frame, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  GetMonitorInfoW(mon, &mi);
  RECT rc{0, 0, width, height + menus};
  AdjustWindowRectEx(&rc, static_cast<DWORD>(GetWindowLongW(frame, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(frame, GWL_EXSTYLE)));
  // The height is capped at nine tenths of the work area; a 1000-high work area allows 900.
  const int max_h = (mi.rcWork.bottom - mi.rcWork.top) * 9 / 10;
  SetWindowPos(frame, nullptr, 0, 0, rc.right - rc.left, std::min<int>(rc.bottom - rc.top, max_h),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  layout_frame(frame);
}

void center_frame(HWND frame) {
  HWND anchor = GetWindow(frame, GW_OWNER);
  if (!anchor) anchor = frame;
  MONITORINFO mi{sizeof mi, {}, {}, 0};
  GetMonitorInfoW(MonitorFromWindow(anchor, MONITOR_DEFAULTTOPRIMARY), &mi);
  RECT rc;
  GetWindowRect(frame, &rc);
  // The frame is centred on the work area of its owner's monitor, not over the owner. A width of
  // 800 on a work area from 0 to 1920 gives x 560. The max calls below keep the top-left corner
  // inside the work area.
  const int x = (mi.rcWork.left + mi.rcWork.right - (rc.right - rc.left)) / 2;
  const int y = (mi.rcWork.top + mi.rcWork.bottom - (rc.bottom - rc.top)) / 2;
  SetWindowPos(frame, nullptr, std::max<int>(x, mi.rcWork.left), std::max<int>(y, mi.rcWork.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace qx
