// Texts: the one string type of the system. A reference-counted gap buffer with a cursor,
// organised as lines (CR LF) and TAB-separated fields, living in slots of a process-wide pool so
// that any pointer can be tested for being a text handle.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/identifier.h"

namespace qx {

namespace os {
class CriticalSection;
}

struct Text;

// Receives owner notifications: the text, a message (LOAD, SAVE, DELETE, SETCLM …) and two
// arguments. Returns a message-specific result.
using TextOwnerProc = intptr_t (*)(Text* text, Id message, intptr_t a, intptr_t b);

// Something told of every change of a text (the undo log, the line index, the view).
// Returns false to refuse a change that is about to happen (views only).
struct TextObserver {
  virtual ~TextObserver() = default;
  virtual bool text_may_change(Text*) { return true; }
  // Told before n bytes at pos are removed, while they are still in the text (the undo log
  // keeps them).
  virtual void text_deleting(Text*, intptr_t /*pos*/, intptr_t /*n*/) {}
  virtual void text_changed(Text* text, intptr_t pos, intptr_t inserted, intptr_t deleted) = 0;
  // Told when the text is torn down, after it has let go of the observer; an observer that the
  // text owns (the undo log) frees itself here.
  virtual void text_released(Text*) {}
};

// Flag bits of Text::flags.
enum TextFlag : uint32_t {
  kTextLarge = 1u << 0,            // created large (text_new_large)
  kTextSuppressChange1 = 1u << 1,  // change marking suppressed (either bit)
  kTextSuppressChange2 = 1u << 2,
  kTextOutOfMemory = 1u << 3,  // a buffer could not be grown
  kTextModified = 1u << 4,
  kTextOwnerNotify1 = 1u << 5,  // owner notification bits: LOAD/SAVE/DELETE/SETCLM go to the owner
  kTextOwnerNotify2 = 1u << 6,
  kTextSaveOnRelease = 1u << 7,
  kTextHistory = 1u << 8,      // a history list bound to a file
  kTextTabFields = 1u << 9,    // header fields TAB-separated
  kTextContiguous = 1u << 10,  // always handed out as one string
  kTextForwardUnderscore = 1u << 11,
  kTextOwnsFile = 1u << 12,    // the file handle is closed when the text is cleared
  kTextHeaderMode = 1u << 13,  // a text-header block was recognised
  kTextNewFile = 1u << 14,     // the file did not exist when loaded
  kTextReadOnly = 1u << 15,    // the file could not be opened for writing
  kTextNoLock = 1u << 16,      // the lock could not be had: read shared
  kTextWatchFile = 1u << 17,
};
inline constexpr uint32_t kTextSuppressChange = kTextSuppressChange1 | kTextSuppressChange2;
inline constexpr uint32_t kTextOwnerNotify = kTextOwnerNotify1 | kTextOwnerNotify2;

// One text. Fields are plain data for the subsystems that own them; content is reached through
// the functions below, which keep the gap buffer's invariants:
//   content = buf[0, gap_start) + buf[gap_end, capacity); length = gap_start + capacity - gap_end;
//   allocation = capacity + 2; buf[capacity] == 0; buf[gap_start] == 0 while the gap is not empty.
// Owned blocks and strings (aux, file_name, help, key_scratch, view_data) are allocated with
// std::malloc and freed with std::free on release; cs is allocated with new.
struct Text {
  // Buffer part.
  char* buf = nullptr;
  intptr_t capacity = 0;
  intptr_t gap_start = 0;
  intptr_t gap_end = 0;
  intptr_t cursor = 0;        // a buffer offset, or -1 for none
  int32_t record_width = 0;   // 0 lines, 1 raw bytes, 2+ fixed records
  intptr_t initial_size = 0;  // 0: default
  intptr_t growth_step = 0;   // 0: default
  uint32_t change_count = 0;
  uint32_t flags = 0;         // TextFlag bits
  void* aux = nullptr;        // owned auxiliary block (freed on release)
  char* file_name = nullptr;  // owned (internal encoding), set under _FNAME / _FNAMEP
  intptr_t file_handle = -1;  // an open file held as a lock (os/ handle), -1 for none
  int32_t lock_mode = 0;      // of the held file: 0 none, 1 deny write, 2 exclusive
  Id encoding = 0;            // detected encoding of the loaded file (0: undetermined)
  // Links.
  Id list_kind = 0;  // the kind of list the text holds (CDIHST …)
  Text* owner = nullptr;
  TextOwnerProc owner_proc = nullptr;
  char* help = nullptr;  // owned, set under _HELP
  TextObserver* view = nullptr;
  Text* line_index = nullptr;  // record-mode index of the lines of a large document
  TextObserver* undo = nullptr;
  Text* owned_texts = nullptr;  // record-mode list of text handles released with this text
  void* view_data = nullptr;    // owned by the view functions
  // Counts and locks.
  int32_t refs = 0;                   // 1 to 255 while in use; see text_add_ref
  uint8_t lock_bits = 0;              // low 4 bits: while any is set, insert and delete are refused
  char* key_scratch = nullptr;        // 80 bytes, allocated on first use (header field names)
  Text* child = nullptr;              // released together with this text
  os::CriticalSection* cs = nullptr;  // optional per-text lock
};

// A string-or-text argument: a NUL-terminated byte string or a text handle, told apart at run
// time with is_text (the argument may also come from a number parsed out of a file).
struct TextArg {
  const void* p;
  TextArg(const char* s) : p(s) {}         // NOLINT: implicit by design
  TextArg(const Text* t) : p(t) {}         // NOLINT
  TextArg(std::nullptr_t) : p(nullptr) {}  // NOLINT
  static TextArg from_pointer(const void* any) { return TextArg(static_cast<const char*>(any)); }
};

// Insertion flags of text_insert.
inline constexpr uint32_t kInsertText = 1u << 31;        // the source is a whole text
inline constexpr uint32_t kInsertLength = 1u << 30;      // low 28 bits: byte count of the source
inline constexpr uint32_t kInsertNewlines = 1u << 29;    // LF not preceded by CR becomes CR LF
inline constexpr uint32_t kInsertAddNewline = 1u << 28;  // CR LF after the source
inline constexpr uint32_t kInsertLengthMask = (1u << 28) - 1;

// Character classes (flags of char_class).
enum CharClass : uint16_t {
  kClassLead = 0x0001,
  kClassTrail = 0x0002,
  kClassKana = 0x0004,
  kClassExtLead = 0x0008,
  kClassDigit = 0x0010,
  kClassUpper = 0x0020,
  kClassLower = 0x0040,
  kClassSpace = 0x0080,
  kClassNameExtra = 0x1000,
  kClassEnd = 0x2000,
  kClassToken = 0x4000,
  kClassLetter = 0x0060,
  kClassAlnum = 0x0070,
};

// The 256-entry table of byte classes (built once, before any text exists).
const uint16_t* char_class_table();
inline uint16_t char_class(unsigned char b) {
  return char_class_table()[b];
}

// Creation and lifetime.
Text* text_new();                       // small text, capacity 250
Text* text_new_large();                 // capacity 65,536
Text* text_copy(TextArg source);        // whole content of a text, or a plain string; cursor at the end
Text* text_from_field(TextArg source);  // the current field; cursor at the start
Text* text_add_ref(Text* text);         // refused (returns null) when 255 references are held
void text_release(Text* text);          // an invalid handle is reported to the debug output, not freed
bool is_text(const void* p);            // p is the start of a slot in use
bool text_reset_buffer(Text* text, intptr_t initial_size, intptr_t growth_step);
void text_set_record_width(Text* text, int width);

// Reading.
intptr_t text_length(const Text* text);
intptr_t text_pos(const Text* text);
const char* text_line(TextArg source, intptr_t* length = nullptr);
const char* text_field(TextArg source, intptr_t* length = nullptr);
const char* text_current(Text* text);  // the rest of the line from it is one run of bytes
const char* text_contents(Text* text);
int text_char_len(const char* p);
uint32_t text_char_code(const char* p);
intptr_t text_line_count(Text* text);
const char* text_record(Text* text, intptr_t n);  // of the line index, else of a record-mode text
char* text_dup_string(TextArg source);            // caller frees with text_free_string
void text_free_string(char* s);

// Cursor movement.
bool text_set_pos(Text* text, intptr_t pos);
bool text_seek(Text* text, intptr_t n);
bool text_rewind(Text* text);
bool text_to_end(Text* text);
bool text_next_line(Text* text);
bool text_prev_line(Text* text);
bool text_line_start(Text* text);
bool text_next_char(Text* text);
bool text_at_end(const Text* text);  // also true for a null text, so that loops end

// Inserting: each returns the bytes inserted (0 on failure: null arguments, a locked text, a
// refusing view, or out of memory with kTextOutOfMemory set and the content unchanged).
// text_insert leaves the cursor at the start of the inserted bytes, the others past them.
intptr_t text_insert(Text* text, const void* source, uint32_t flags);
// A plain string with LFs turned into CR LF (not in raw mode), or a text's current line. In
// record mode one record: the first record-width bytes of a plain source, or a text's current
// line cut or padded with NULs.
intptr_t text_append(Text* text, TextArg source);
intptr_t text_append_bytes(Text* text, TextArg source, intptr_t n);
intptr_t text_insert_bytes(Text* text, TextArg source, intptr_t n);
intptr_t text_append_char(Text* text, uint32_t code);
intptr_t text_append_newline(Text* text);
intptr_t text_append_text(Text* text, const Text* source);
intptr_t text_append_field(Text* text, TextArg source);
intptr_t text_append_wide(Text* text, const char16_t* wide, intptr_t n = -1);  // n < 0: up to a NUL

// Deleting.
intptr_t text_delete(Text* text, intptr_t n);
intptr_t text_delete_line(Text* text);
void text_clear(Text* text);  // also frees the buffer and the key scratch area, closes an owned file

// Sets up the text pool and its lock (done by start-up; also done on first use).
void text_pool_init();

}  // namespace qx
