// Serialising a dialog template into the platform's extended in-memory form: the header
// (DLGTEMPLATEEX) with menu, class, caption and font, then one DWORD-aligned item
// (DLGITEMTEMPLATEEX) per control with its class atom or name, its text and no creation data.
#include <algorithm>

#include "core/wide.h"
#include "ui/dialog_template.h"

namespace qx {

namespace {

constexpr int16_t kMargin = 7;       // dialog units around the controls
constexpr uint32_t kSetFont = 0x40;  // the header carries a font
constexpr uint32_t kShellFont = 0x48;

class Writer {
 public:
  void word(uint16_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
  }
  void dword(uint32_t v) {
    word(static_cast<uint16_t>(v));
    word(static_cast<uint16_t>(v >> 16));
  }
  void byte(uint8_t v) { bytes_.push_back(v); }
  void string(const std::u16string& s) {
    for (char16_t u : s) word(u);
    word(0);
  }
  void align() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  std::vector<uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace

std::vector<uint8_t> template_bytes(const DialogTemplate& dialog, uint32_t style) {
  Writer w;
  w.word(1);       // version
  w.word(0xFFFF);  // signature of the extended form
  w.dword(0);      // help id
  w.dword(0);      // extended style
  w.dword(style);
  w.word(static_cast<uint16_t>(std::min<size_t>(dialog.controls.size(), 0xFFFF)));
  w.word(0);  // x, y: placed by the owner
  w.word(0);
  w.word(static_cast<uint16_t>(dialog.right + kMargin));
  w.word(static_cast<uint16_t>(dialog.bottom + kMargin));
  w.word(0);  // no menu
  w.word(0);  // the standard dialog class
  w.string(internal_to_utf16(dialog.caption.c_str()));
  if ((style & kSetFont) || (style & kShellFont) == kShellFont) {
    w.word(9);    // points
    w.word(400);  // weight
    w.byte(0);    // italic
    w.byte(1);    // the default character set
    w.string(u"MS UI Gothic");
  }
  size_t n = 0;
  for (const DialogControl& c : dialog.controls) {
    if (n++ == 0xFFFF) break;
    w.align();
    w.dword(0);  // help id
    w.dword(0);  // extended style
    w.dword(c.style);
    w.word(static_cast<uint16_t>(c.rect.x));
    w.word(static_cast<uint16_t>(c.rect.y));
    w.word(static_cast<uint16_t>(c.rect.cx));
    w.word(static_cast<uint16_t>(c.rect.cy));
    w.dword(c.window_id);
    if (c.atom) {
      w.word(0xFFFF);
      w.word(c.atom);
    } else {
      w.string(internal_to_utf16(c.class_name.c_str(),
                                 static_cast<intptr_t>(std::min<size_t>(c.class_name.size(), 20))));
    }
    w.string(internal_to_utf16(c.text.c_str(), static_cast<intptr_t>(c.text.size())));
    w.word(0);  // no creation data
  }
  return w.take();
}

}  // namespace qx
