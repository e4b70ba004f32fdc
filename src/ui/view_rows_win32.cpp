// Reading a view's text into rows and giving each row its place.
#include <algorithm>

#include "ui/item_state.h"
#include "ui/toolkit_win32.h"
#include "ui/view_internal_win32.h"

namespace qx::view_impl {

namespace {

// The bytes of a field up to its TAB, BEL or line end.
const char* label_end(const char* p) {
  while (!is_line_end(*p) && *p != '\t' && *p != '\a') p += text_char_len(p);
  return p;
}

// A label for DrawText: "&(...)" directives are left out, accelerators stay.
std::wstring label_of(const char* from, const char* to) {
  std::string kept;
  for (const char* p = from; p < to;) {
    if (p[0] == '&' && p[1] == '(') {
      const char* close = p + 2;
      while (close < to && *close != ')') ++close;
      // An unclosed "&(" drops everything up to the end of the field.
      p = close < to ? close + 1 : to;
      continue;
    }
    // Whole characters are copied, measured by text_char_len.
    const int n = text_char_len(p);
    kept.append(p, static_cast<size_t>(n));
    p += n;
  }
  return wide_text(kept.data(), static_cast<intptr_t>(kept.size()));
}

std::wstring field_text(const char* field) {
  // A null field gives an empty string.
  if (!field) return {};
  return wide_text(field, field_end(field) - field);
}

// The key text is the field after BEL. Only item lines read their flag word, and the flag word
// decides whether the row is selectable and which tip it shows.
void fill_item(Text* text, Row* r, const ItemLine& l, const char* s) {
  if (l.label) {
    const char* end = label_end(l.label);
    r->label = label_of(l.label, end);
    if (*end == '\a') r->keys = field_text(end + 1);
  }
  if (l.kind == LineKind::kItem) {
    r->flags = item_flags(text, r->pos, kItemRead);
    r->selectable = !(r->flags & kItemDisabled);
    r->tip = field_text(item_field(s + r->pos, 3));
  }
}

// Writes each line's computed flag word into it once, so that later changes only rewrite numbers.
void evaluate(View* v) {
  // This is set before the early return, so each text is looked at only once; view_set_text clears
  // it for a new text.
  v->evaluated = true;
  // Views over part of a text, line lists and text views write nothing.
  if (v->setup.end >= 0 || v->setup.kind == ViewKind::kLines || v->setup.kind == ViewKind::kText) return;
  for (intptr_t p = v->setup.begin; p >= 0 && p < text_length(v->text);) {
    const ItemLine l = item_name(text_contents(v->text) + p);
    if (l.kind == LineKind::kItem) item_flags(v->text, p, kItemRead | kItemStore);
    // A negative next position ends the loop.
    p = next_line(text_contents(v->text), p);
  }
}

// Records each line's start and keeps the widest line's width, measured in the toolkit font.
void rebuild_lines(View* v) {
  const intptr_t length = text_length(v->text);
  // A shorter text cannot be an extension of the one measured before, so everything is measured
  // again.
  if (length < v->measured_length) {
    v->lines.clear();
    v->measured_length = 0;
    v->widest = 0;
  }
  const char* s = text_contents(v->text);
  // Lines already seen keep their widths: a growing log only measures what was added.
  intptr_t p = v->lines.empty() ? 0 : v->lines.back();
  if (!v->lines.empty()) v->lines.pop_back();
  HDC dc = GetDC(v->hwnd);
  HGDIOBJ old = SelectObject(dc, toolkit_font());
  // With p <= length, a text ending in a newline gets a final empty line, and an empty text gets
  // one line at 0.
  while (p <= length) {
    v->lines.push_back(p);
    intptr_t e = p;
    while (e < length && s[e] != '\n') ++e;
    intptr_t shown = e;
    if (shown > p && s[shown - 1] == '\r') --shown;
    const std::wstring w = wide_text(s + p, shown - p);
    const DWORD size = GetTabbedTextExtentW(dc, w.c_str(), static_cast<int>(w.size()), 0, nullptr);
    // The low word of GetTabbedTextExtent's result is the width.
    v->widest = std::max<int>(v->widest, LOWORD(size));
    if (e >= length) break;
    p = e + 1;
  }
  SelectObject(dc, old);
  ReleaseDC(v->hwnd, dc);
  v->measured_length = length;
}

}  // namespace

// The current row is remembered by its id, or by its line position when the id is 0, and looked
// for again after the rows are rebuilt.
void rebuild(View* v) {
  const Id current =
      v->current >= 0 && v->current < static_cast<int>(v->rows.size()) ? v->rows[v->current].id : 0;
  const intptr_t current_pos =
      v->current >= 0 && v->current < static_cast<int>(v->rows.size()) ? v->rows[v->current].pos : -1;
  v->rows.clear();
  v->lines.clear();
  if (v->text && v->setup.kind == ViewKind::kText) {
    rebuild_lines(v);
    layout(v);
    return;
  }
  v->measured_length = 0;
  if (!v->text) {
    v->current = -1;
    layout(v);
    return;
  }
  if (!v->evaluated) evaluate(v);
  const intptr_t length = text_length(v->text);
  // A negative setup end means the text's end; any other end is clamped to the length.
  const intptr_t end = v->setup.end < 0 ? length : std::min(v->setup.end, length);
  for (intptr_t p = v->setup.begin; p >= 0 && p < end;) {
    const char* s = text_contents(v->text);
    const ItemLine l = item_name(s + p);
    Row r;
    r.pos = p;
    r.kind = l.kind;
    r.id = l.id;
    const intptr_t next = next_line(s, p);
    switch (v->setup.kind) {
      case ViewKind::kMenuBar:
        // Each group line becomes a title. Every later line pushes the last title's group_end
        // forward, so the group spans all of its lines. Lines before the first group are skipped.
        if (l.kind == LineKind::kGroup) {
          r.label = label_of(l.after_name, label_end(l.after_name));
          r.selectable = true;
          // The last line has no next line, so the group ends at end.
          r.group_end = next < 0 ? end : next;
          v->rows.push_back(std::move(r));
        } else if (!v->rows.empty()) {
          v->rows.back().group_end = next < 0 ? end : next;
        }
        break;
      // Line lists show each line raw, and every line is selectable.
      case ViewKind::kLines: {
        const char* e = s + p;
        while (!is_line_end(*e)) ++e;
        r.label = wide_text(s + p, e - (s + p));
        r.selectable = true;
        v->rows.push_back(std::move(r));
        break;
      }
      default:
        // Group ends and blank text lines make no row.
        if (l.kind == LineKind::kGroupEnd) break;
        if (l.kind == LineKind::kText && is_line_end(s[p])) break;
        if (l.kind == LineKind::kGroup || l.kind == LineKind::kSubGroup) {
          r.label = label_of(l.after_name, label_end(l.after_name));
        } else if (l.kind == LineKind::kText) {
          const char* e = s + p;
          while (!is_line_end(*e)) ++e;
          r.label = label_of(s + p, e);
        } else {
          fill_item(v->text, &r, l, s);
        }
        v->rows.push_back(std::move(r));
        break;
    }
    p = next;
  }
  // Keep the current item across a rebuild: by identifier, else by position.
  v->current = -1;
  for (size_t i = 0; i < v->rows.size(); ++i) {
    if (!v->rows[i].selectable) continue;
    // A remembered id must match by id; only a current row without an id is matched by position.
    // If neither matches, no row is current.
    if ((current && v->rows[i].id == current) || (!current && v->rows[i].pos == current_pos)) {
      v->current = static_cast<int>(i);
      break;
    }
  }
  layout(v);
}

// Gives each row its rectangle in content coordinates and sets the content size, then updates the
// scroll bars to match.
void layout(View* v) {
  HDC dc = GetDC(v->hwnd);
  HGDIOBJ old = SelectObject(dc, toolkit_font());
  const int lh = line_height();
  const int sp = spacing_unit();
  auto text_width = [&](const std::wstring& s, UINT flags) {
    RECT rc{0, 0, 0, 0};
    if (!s.empty())
      DrawTextW(dc, s.c_str(), static_cast<int>(s.size()), &rc, DT_CALCRECT | DT_SINGLELINE | flags);
    return static_cast<int>(rc.right - rc.left);
  };
  RECT client{};
  GetClientRect(v->hwnd, &client);
  SIZE& c = v->content;
  switch (v->setup.kind) {
    case ViewKind::kText:
      // Example: widest 300, 10 lines, lh 16, sp 4 gives content 308 by 168.
      c = {v->widest + 2 * sp, static_cast<LONG>(v->lines.size()) * lh + 2 * sp};
      break;
    case ViewKind::kMenuBar: {
      int x = sp;
      for (Row& r : v->rows) {
        // Titles are laid out left to right from sp, each its label width plus 8 pixels on either
        // side.
        const int w = text_width(r.label, 0) + 16;
        r.rc = {x, 0, x + w, lh + 6};
        x += w;
      }
      c = {x + sp, lh + 6};
      break;
    }
    case ViewKind::kButtons: {
      int x = 2 * sp;
      const int h = lh + 10;
      bool first = true;
      for (Row& r : v->rows) {
        if (r.kind == LineKind::kSeparator || r.kind == LineKind::kSpacer) {
          x += 2 * sp;
          continue;
        }
        if (!first) x += 2 * sp;
        first = false;
        const bool box = r.flags & (kItemCheckBox | kItemRadio);
        // A check box or radio is an 18-pixel mark, its label and 4 pixels more. A push button is
        // its label plus 24, and never less than 80.
        const int w = box ? 18 + text_width(r.label, 0) + 4 : std::max(text_width(r.label, 0) + 24, 80);
        r.rc = {x, sp, x + w, sp + h};
        x += w;
      }
      c = {x + 2 * sp, h + 2 * sp};
      // The row stands in the middle of a wider view.
      const int shift = std::max<int>(0, (client.right - c.cx) / 2);
      for (Row& r : v->rows) OffsetRect(&r.rc, shift, 0);
      break;
    }
    case ViewKind::kItems:
    case ViewKind::kLines: {
      const bool marks = v->setup.popup || std::any_of(v->rows.begin(), v->rows.end(), [](const Row& r) {
                           return (r.flags & (kItemCheckBox | kItemRadio)) != 0;
                         });
      const int mark = v->setup.kind == ViewKind::kLines ? sp : marks ? 22 : sp + 2;
      const UINT prefix = v->setup.kind == ViewKind::kLines ? DT_NOPREFIX | DT_EXPANDTABS : 0;
      int y = 2, width = 0;
      for (Row& r : v->rows) {
        const bool rule = r.kind == LineKind::kSeparator || r.kind == LineKind::kSpacer;
        // Rules are 7 pixels high and other rows lh + 4, the height key_down's page count assumes.
        const int h = rule ? 7 : lh + 4;
        int w = mark + text_width(r.label, prefix) + 12;
        if (!r.keys.empty()) w += 28 + text_width(r.keys, DT_NOPREFIX);
        width = std::max(width, w);
        r.rc = {0, y, 0, y + h};
        y += h;
      }
      c = {width, y + 2};
      // Every row spans the wider of the content and the client, so highlighting fills the whole
      // width.
      for (Row& r : v->rows) r.rc.right = std::max<LONG>(c.cx, client.right);
      break;
    }
  }
  SelectObject(dc, old);
  ReleaseDC(v->hwnd, dc);
  update_scroll_bars(v);
}

}  // namespace qx::view_impl
