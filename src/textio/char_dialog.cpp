// The character dialog: the scan for extension units, the preselected item and what each answer
// does to the text before it is written.
#include "textio/char_dialog.h"

#include <cctype>
#include <cstring>

#include "core/format.h"
#include "core/path.h"
#include "textio/encoding.h"
#include "textio/file_state.h"
#include "textio/internal_chars.h"
#include "textio/save_ui.h"
#include "textio/text_bytes.h"

namespace qx {
namespace {

// Above this size the scan would hold up every save of a large document.
constexpr intptr_t kScanLimit = 2000000;

bool holds_extension_units(Id encoding) {
  switch (encoding) {
    case kEncodingUni:
    case kEncodingUniB:
    case kEncodingUniBE:
    case kEncodingUtf:
    case kEncodingUtfB:
    case kEncodingEuro:
    case kEncodingSjisEx:
      return true;
    default:
      return false;
  }
}

// Matches only when both strings end together, so ".C" matches ".c" but ".cpp" does not match
// ".c": the loop stops at the end of ".c" with 'p' left, and 'p' != '\0'.
bool equal_ignoring_case(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  }
  return *a == *b;
}

}  // namespace

const char* const kCharacterDialogItems =
    "UTF(rb)\tUTF-8で保存(&T)\n"
    "UNI(rb)\tUnicodeで保存(&U)\n"
    "UNIB(rb)\tUnicode(BOMなし)で保存(&B)\n"
    "SJISEX(rb)\tSJIS-EX(QX拡張)で保存(&S)\n"
    "SJIS(rb)\t該当文字を?で置換して保存(&Z)\n"
    "JUMP(rb)\t該当箇所を表示(&X)\n";

// Walks whole characters through read_char, so a trail byte of a double-byte character is never
// taken for an extension unit; the result is a byte offset from the start of the text.
intptr_t first_extension_unit(Text* text) {
  const std::string_view b = text_bytes(text);
  const auto* begin = reinterpret_cast<const unsigned char*>(b.data());
  const unsigned char* end = begin + b.size();
  for (const unsigned char* p = begin; p < end;) {
    const InternalChar c = read_char(p, end);
    if (c.kind == CharKind::kExtension) return p - begin;
    p += c.length;
  }
  return -1;
}

Id preselected_item(const char* file_name) {
  // A null name becomes "", where strrchr finds no dot, giving JUMP; only the last dot counts, so
  // "a.tar.h" tests ".h" and gives SJISEX.
  const char* name = file_name ? path_file_name(file_name) : "";
  const char* dot = std::strrchr(name, '.');
  for (const char* ext : {".cfg", ".c", ".ci", ".h", ".txc"}) {
    if (dot && equal_ignoring_case(dot, ext)) return QXID("SJISEX");
  }
  return QXID("JUMP");
}

bool run_character_dialog(Text* text, bool* replace_units) {
  *replace_units = false;
  // These cases save without asking, with *replace_units left false; the size test keeps the scan
  // off very large documents.
  if (!is_document(text) || holds_extension_units(text->encoding) || text_length(text) > kScanLimit)
    return true;
  TextFileState* state = text_file_state(text);
  // Cleared before the scan so that a flag set by an earlier cancel does not carry over to this
  // save.
  if (state) state->skip_dialog = false;
  const intptr_t first = first_extension_unit(text);
  if (first < 0) return true;
  const Id preselected = preselected_item(text->file_name);
  const SaveUi& ui = save_ui();
  // Without a choose_encoding hook the preselected item is taken as the answer, so a file that is
  // not ".c"-like gets JUMP and its save stops.
  const Id choice = ui.choose_encoding ? ui.choose_encoding(text, preselected, ui.context) : preselected;
  switch (choice) {
    case kEncodingUtf:
    case kEncodingUni:
    case kEncodingUniB:
    case kEncodingSjisEx: {
      // Recorded in the text so that the writer uses the chosen encoding.
      text->encoding = choice;
      char line[40];
      format_to_buffer(line, "%idで保存", choice);
      save_status(line);
      return true;
    }
    case kEncodingSjis:
      *replace_units = true;
      return true;
    default:
      // Cancelled, or JUMP: the user declined to save; a save in progress stops without more
      // questions.
      if (choice == QXID("JUMP")) text_set_pos(text, first);
      if (state) state->skip_dialog = true;
      return false;
  }
}

}  // namespace qx
