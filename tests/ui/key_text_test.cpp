// Key presses to key texts, key map lookup with two-stroke keys, and readable key texts.
#include "ui/key_text.h"

#include <gtest/gtest.h>

#include <string>

#include "os/keyboard.h"
#include "ui/key_map.h"
#include "ui/key_names.h"

namespace qx {
namespace {

constexpr KeyMessage kDown = KeyMessage::kKeyDown;
constexpr KeyMessage kSys = KeyMessage::kSysKeyDown;
constexpr KeyMessage kChar = KeyMessage::kChar;

std::string text_of(KeyMessage m, uint32_t code, unsigned mods) {
  KeyText k;
  return key_text_of_event(m, code, mods, &k) ? k.s : "(none)";
}

TEST(KeyText, FromKeyMessages) {
  const struct {
    KeyMessage m;
    uint32_t code;
    unsigned mods;
    const char* text;
  } cases[] = {
      {kDown, 9, kKeyCtrl, "^{Tab}"},
      {kDown, 9, kKeyShift | kKeyCtrl, "+^{Tab}"},
      {kDown, 13, 0, "{Enter}"},
      {kDown, 27, kKeyShift, "+{Esc}"},  // named keys take every mark, Shift alone too
      {kSys, 121, 0, "{F10}"},
      {kDown, 126, kKeyCtrl | kKeyAlt, "^%{F15}"},
      {kDown, 167, 0, "{ForWard}"},
      {kSys, 'Q', kKeyAlt, "%Q"},
      {kSys, 'Q', kKeyShift | kKeyAlt, "+%Q"},
      {kDown, 'K', kKeyCtrl, "^K"},
      {kDown, 'K', 0, "K"},
      {kDown, '1', kKeyCtrl, "^1"},
      {kDown, '1', kKeyCtrl | kKeyShift, "+^1"},
      {kDown, 'K', kKeyShift, "(none)"},  // the character message follows
      {kDown, 'K', kKeyShift | kKeyCtrl, "(none)"},
      {kSys, '1', kKeyAlt, "(none)"},
      {kDown, 99, 0, "3"},  // numeric pad
      {kDown, 187, kKeyCtrl, "^+"},
      {kDown, 190, kKeyCtrl, "^."},
      {kDown, 106, kKeyCtrl, "^*"},
      {kDown, 111, kKeyCtrl, "^/"},
      {kDown, 106, 0, "(none)"},
      {kDown, 16, kKeyShift, "(none)"},
      {kDown, 17, kKeyCtrl, "(none)"},
      {kDown, 0xF0, 0, "(none)"},
      {kChar, 0x0B, kKeyCtrl, "^K"},
      {kChar, 0x0B, kKeyCtrl | kKeyShift, "+^K"},
      {kChar, 'q', 0, "Q"},
      {kChar, 'q', kKeyAlt, "%Q"},
      {kChar, '!', kKeyShift, "+!"},
      {kChar, 'a', kKeyCtrl, "A"},  // printable characters take only "+" and "%"
      {kChar, u'あ', 0, "あ"},
      {kChar, 0x1F600, 0, "(none)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text_of(c.m, c.code, c.mods), c.text) << c.code << " " << c.mods;
  }
}

TEST(KeyText, PunctuationComesFromTheLayout) {
  // Each character of the set is typed by some key of the layout; that key's text is the
  // character (or a character of the set that the layout types unshifted on the same key).
  for (const char c : std::string("@[\\]^_,-./:;")) {
    os::KeyOfChar k;
    if (!os::key_of_char(c, &k)) continue;
    const std::string t = text_of(kDown, k.vk, 0);
    if (!k.shifted) {
      EXPECT_EQ(t, std::string(1, c)) << c;
    }
    EXPECT_NE(t, "(none)") << c;
  }
}

TEST(KeyNames, TableOrderAndFunctionKeys) {
  const KeyName* t = key_name_table();
  int n = 0;
  while (t[n].code) ++n;
  EXPECT_EQ(n, 32);
  EXPECT_STREQ(t[0].name, "PageDown");
  EXPECT_STREQ(t[14].name, "Space");
  for (int i = 0; i < 15; ++i) EXPECT_EQ(t[15 + i].code, 112 + i);
  EXPECT_STREQ(t[31].name, "ForWard");
  EXPECT_STREQ(key_name(126), "F15");
  EXPECT_EQ(key_name('A'), nullptr);
}

TEST(KeyText, Readable) {
  const struct {
    const char* key;
    const char* shown;
  } cases[] = {
      {"%Q", "Alt+Q"},
      {"+^{Tab}", "Shift+Ctrl+Tab"},
      {"^K^X", "Ctrl+K-Ctrl+X"},
      {"^KX", "Ctrl+K-X"},
      {"{F1}", "F1"},
      {"+", "+"},
      {"^+", "Ctrl++"},
      {"^K{Esc}", "Ctrl+K-Esc"},
      {"+%{Delete}", "Shift+Alt+Delete"},
  };
  for (const auto& c : cases) EXPECT_EQ(readable_key_text(c.key), c.shown) << c.key;
}

const char kMap[] =
    "// the default map\n{Enter}\tENTER\n^{Tab}\tFOCUS\n+^{Tab}\tFOCUSP\n%Q\t\tZOOMIN\n"
    "^KX\tKX\n^K\tKALONE\n^J\n^J\tJ2\n^L\tL\n^L^E\tLE\n//^M\tCOMMENT\n";

TEST(KeyMap, Lookup) {
  const struct {
    const char* key;
    Id command;
    bool pending;
  } cases[] = {
      {"^{Tab}", QXID("FOCUS"), false},
      {"+^{Tab}", QXID("FOCUSP"), false},
      {"%Q", QXID("ZOOMIN"), false},
      {"{Enter}", QXID("ENTER"), false},
      {"^K", 0, true},  // a two-stroke binding comes first
      {"^KX", QXID("KX"), false},
      {"^J", 0, false},  // a line without TAB decides and never fires
      {"^L", QXID("L"), false},
      {"^M", 0, false},
      {"^", 0, true},
      {"", 0, false},
  };
  for (const auto& c : cases) {
    const KeyLookup r = lookup_key(kMap, c.key);
    EXPECT_EQ(r.command, c.command) << c.key;
    EXPECT_EQ(r.pending, c.pending) << c.key;
  }
  KeyText k;
  ASSERT_TRUE(key_text_of_command(kMap, QXID("ZOOMIN"), &k));
  EXPECT_STREQ(k.s, "%Q");
  EXPECT_FALSE(key_text_of_command(kMap, QXID("COMMENT"), &k));
}

TEST(KeyMap, TwoStrokeKeys) {
  KeyStrokes strokes;
  // Ctrl+K waits for a second stroke; the Ctrl key's own repeat leaves it waiting.
  KeyAction a = key_event(kMap, &strokes, kDown, 'K', kKeyCtrl);
  EXPECT_TRUE(a.handled);
  EXPECT_EQ(a.command, 0u);
  EXPECT_STREQ(strokes.pending, "^K");
  EXPECT_FALSE(key_event(kMap, &strokes, kDown, 17, kKeyCtrl).handled);
  EXPECT_STREQ(strokes.pending, "^K");
  // X with Ctrl held: "^K^X" is not bound, "^KX" is.
  a = key_event(kMap, &strokes, kDown, 'X', kKeyCtrl);
  EXPECT_TRUE(a.handled);
  EXPECT_EQ(a.command, QXID("KX"));
  EXPECT_STREQ(strokes.pending, "");
  // Ctrl+L fires at once: its own line comes first.
  EXPECT_EQ(key_event(kMap, &strokes, kDown, 'L', kKeyCtrl).command, QXID("L"));
  // A second stroke that is not bound is dropped and the key goes on to the window.
  key_event(kMap, &strokes, kDown, 'K', kKeyCtrl);
  a = key_event(kMap, &strokes, kDown, 27, 0);
  EXPECT_FALSE(a.handled);
  EXPECT_STREQ(strokes.pending, "");
  // The second stroke may arrive as a character message.
  key_event(kMap, &strokes, kDown, 'K', kKeyCtrl);
  EXPECT_EQ(key_event(kMap, &strokes, kChar, 'x', 0).command, QXID("KX"));
  // Ctrl+Tab through the key handling.
  EXPECT_EQ(key_event(kMap, &strokes, kDown, 9, kKeyCtrl).command, QXID("FOCUS"));
  EXPECT_FALSE(key_event(kMap, &strokes, kDown, 'Z', kKeyCtrl).handled);
}

TEST(KeyMap, EscapeAsSecondStroke) {
  const char map[] = "^Q{Esc}\tQUIT\n^Q^W\tQW\n";
  KeyStrokes strokes;
  EXPECT_TRUE(key_event(map, &strokes, kDown, 'Q', kKeyCtrl).handled);
  EXPECT_EQ(key_event(map, &strokes, kDown, 27, kKeyCtrl).command, QXID("QUIT"));
  EXPECT_TRUE(key_event(map, &strokes, kDown, 'Q', kKeyCtrl).handled);
  EXPECT_EQ(key_event(map, &strokes, kDown, 'W', kKeyCtrl).command, QXID("QW"));
}

}  // namespace
}  // namespace qx
