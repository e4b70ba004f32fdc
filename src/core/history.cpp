// The process-wide history lists and the edits made to them.
#include "core/history.h"

#include <cstring>
#include <string>

#include "core/ask.h"
#include "core/path.h"
#include "core/text_hooks.h"
#include "os/files.h"

namespace qx {
namespace {

struct HistoryKind {
  Id id;
  const char* title;
};

// The order of kinds gives each list its slot in lists; a null title means the kind has no menu
// title.
const HistoryKind kKinds[] = {
    {QXID("FHIST"), "最近開いたファイル"},
    {QXID("PRJECT"), "最近開いたプロジェクト"},
    {QXID("FOLDER"), "最近開いたフォルダ"},
    {QXID("MASK"), nullptr},
    {QXID("SEARCH"), nullptr},
    {QXID("STR"), nullptr},
    {QXID("CDIHST"), nullptr},
};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];

// One list per kind, made on first open; each slot keeps the reference from text_new, and callers
// get their own through text_add_ref.
Text* lists[kKindCount] = {};

int index_of(Id id) {
  for (int i = 0; i < kKindCount; ++i) {
    if (kKinds[i].id == id) return i;
  }
  return -1;
}

// An empty string when the text has no current line, so the comparisons below need no null check.
std::string current_line(Text* list) {
  intptr_t n = 0;
  const char* p = text_line(list, &n);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

// Cuts the list after its limit's line.
void trim(Text* list) {
  // Steps over the limit's lines from the top; with fewer lines nothing is cut, else everything
  // from the cursor to the end goes: a CDIHST list of 51 lines loses its 51st.
  text_rewind(list);
  for (int i = 0; i < history_limit(list->list_kind); ++i) {
    if (!text_next_line(list)) return;
  }
  const intptr_t cut = text_pos(list);
  if (cut < text_length(list)) text_delete(list, text_length(list) - cut);
}

}  // namespace

Text* open_history(Id id) {
  const int i = index_of(id);
  if (i < 0) return nullptr;
  // Installed only when no hook is set, so a hook set earlier stays in place.
  if (!text_hooks().write_history) text_hooks().write_history = history_write_back;
  if (!lists[i]) {
    Text* list = text_new();
    if (!list) return nullptr;
    list->list_kind = id;
    if (id == QXID("MASK")) text_append(list, "*.txt\n*.c\n*.c;*.cpp;*.h\n");
    lists[i] = list;
  }
  return text_add_ref(lists[i]);
}

void add_history(Text* list, TextArg name) {
  intptr_t n = 0;
  const char* p = name.p ? text_field(name, &n) : nullptr;
  if (!list || !p || n == 0) return;
  // Copied before the list is edited, so the name stays whole while lines of a text are deleted.
  const std::string entry(p, static_cast<size_t>(n));
  text_rewind(list);
  // Removes every copy of the name, not just the first; after a deletion the loop reads again at
  // the same position without stepping.
  while (!text_at_end(list)) {
    if (current_line(list) == entry) {
      text_delete_line(list);
    } else if (!text_next_line(list)) {
      break;
    }
  }
  text_rewind(list);
  // The name goes in as the first line, with its newline added by the insertion.
  text_insert(list, entry.data(), kInsertLength | kInsertAddNewline | static_cast<uint32_t>(entry.size()));
  trim(list);
  text_rewind(list);
  // The STR list's kind is not SEARCH, so this recursion stops after one level.
  if (list->list_kind == QXID("SEARCH")) {
    Text* strings = open_history(QXID("STR"));
    add_history(strings, entry.c_str());
    text_release(strings);
  }
}

int history_limit(Id id) {
  return id == QXID("CDIHST") ? 50 : 300;
}

const char* history_title(Id id) {
  const int i = index_of(id);
  return i < 0 ? nullptr : kKinds[i].title;
}

const char* history_menu_items() {
  return "--\nOPEN\t開く(&O) >>\n"
         "--\nEDIT\t編集(&E)>>\t開いて編集します\n"
         "--\nGC\t整理(&G)\t存在しないファイル名を削除します\n"
         "--\nCLEAR\t消去(&L)\t履歴を全て削除します\n";
}

// GC walks the list like add_history: a missing file's line is deleted and the same position is
// read again.
bool history_command(Text* list, Id command) {
  if (!list) return false;
  switch (command) {
    case QXID("GC"):
      text_rewind(list);
      while (!text_at_end(list)) {
        const std::string name = current_line(list);
        if (!path_exists(name.c_str())) {
          text_delete_line(list);
        } else if (!text_next_line(list)) {
          break;
        }
      }
      text_rewind(list);
      return true;
    case QXID("CLEAR"):
      // Returns true whether or not the user agrees: the command was handled.
      if (ask_user(1, "履歴を消去しますか？") == kAskOk) text_clear(list);
      return true;
    default:
      return false;
  }
}

void history_write_back(Text* list) {
  if (!list) return;
  // Trimmed even when the list has no file to write to; an empty resolved path skips the write.
  trim(list);
  if (!list->file_name) return;
  const std::u16string path = resolve_path(list->file_name);
  if (!path.empty()) os::write_whole_file(path.c_str(), text_contents(list), text_length(list));
}

}  // namespace qx
