// Saving texts: round trips through files in every encoding, saves that fail part way, locks
// held across a save, the character dialog, the checks of a view's save command, segments of
// larger files and saving on release.
#include <gtest/gtest.h>

#include <cstring>

#include "core/debug.h"
#include "core/text_hooks.h"
#include "core/ui_thread.h"
#include "file_fixture.h"
#include "textio/encode.h"
#include "textio/encoding.h"
#include "textio/file_state.h"
#include "textio/save_checks.h"
#include "textio/segment.h"
#include "textio/text_encoding.h"
#include "textio/text_load.h"
#include "textio/text_save.h"

namespace qx::test {
namespace {

using Save = FileTest;

// Japanese text that every Japanese encoding holds, and the same with an emoji and "é", which
// only the Unicode encodings (and SJISEX, as extension units) hold.
const std::string kJapanese = "日本語のテキスト、ｶﾀｶﾅ\r\n二行目 line 2\r\n";

// Returns the internal bytes of base followed by "😀 café\r\n" as converted by text_append_wide.
// The emoji and é are the characters that need extension units; SJIS later replaces exactly two
// characters in such text.
std::string with_units(const std::string& base) {
  Text* t = text_copy(base.c_str());
  // Moves to the end so the wide text follows base instead of going in at the cursor.
  text_to_end(t);
  text_append_wide(t, u"😀 café\r\n");
  std::string s = content(t);
  text_release(t);
  return s;
}

// identifier_to_name writes the name into the 8-byte buffer; the result only labels traces.
std::string name_of(Id id) {
  char buf[8];
  return identifier_to_name(id, buf);
}

// Lists the files named "txo*" in the folder. The tests expect none after any save, whether it
// succeeded or failed.
std::vector<std::string> temp_files_in(const std::string& folder) {
  std::vector<os::FileInfo> found;
  os::list_files(widen(folder + "txo*").c_str(), &found);
  std::vector<std::string> names;
  for (const os::FileInfo& f : found) names.push_back(narrow(f.name));
  return names;
}

TEST_F(Save, EveryEncodingRoundTripsThroughAFile) {
  struct Case {
    Id encoding;
    std::string internal;
    Id detected;  // what loading the file detects; 0: not checked
  };
  const std::string unicode = with_units(kJapanese);
  // The Western sample is built through text_append_wide so that é, ï and À take whatever internal
  // form the text gives them; its content is copied into the case table before release.
  Text* western = text_new();
  text_append_wide(western, u"caf\u00E9 na\u00EFve \u00C0 la carte\r\n");
  const Case cases[] = {
      {kEncodingSjis, kJapanese, kEncodingSjis},
      {kEncodingSjisEx, unicode, 0},
      {kEncodingAscii, "plain text\r\n", kEncodingAscii},
      {kEncodingEuc, kJapanese, kEncodingEuc},
      // JIS writes half-width katakana as full-width ones.
      {kEncodingJis, "日本語のテキスト、カタカナ\r\n二行目 line 2\r\n", kEncodingJis},
      {kEncodingUtf, unicode, kEncodingUtf},
      {kEncodingUtfB, unicode, kEncodingUtfB},
      {kEncodingUni, unicode, kEncodingUni},
      {kEncodingUniB, unicode, kEncodingUniB},
      {kEncodingUniBE, unicode, kEncodingUniBE},
      {kEncodingEuro, content(western), kEncodingEuro},
  };
  text_release(western);
  for (const Case& c : cases) {
    SCOPED_TRACE(name_of(c.encoding));
    Text* t = make_text();
    text_append_bytes(t, c.internal.c_str(), static_cast<intptr_t>(c.internal.size()));
    // The encoding set here decides what text_save_as writes.
    t->encoding = c.encoding;
    ASSERT_EQ(text_save_as(t, at("rt.txt").c_str()), 1);
    std::string expected;
    // The expected file is computed independently with the no-mark flag off, so the saved file
    // must match the plain encoder output, mark included.
    ASSERT_TRUE(encode_bytes(c.internal.data(), c.internal.size(), c.encoding, false, expected));
    EXPECT_EQ(read_file(at("rt.txt")), expected);

    Text* back = make_text();
    ASSERT_EQ(text_load(back, at("rt.txt").c_str(), 0), 1);
    const Id detected = convert_loaded_text(back);
    // A detected value of 0 (SJISEX) skips both the detection check and the second save.
    if (c.detected) {
      EXPECT_EQ(detected, c.detected);
    }
    EXPECT_EQ(content(back), c.internal);
    // Saved again in what was detected, the file comes out the same.
    if (c.detected) {
      // Loading leaves the text unmodified, so the flag is set by hand before saving again.
      back->flags |= kTextModified;
      ASSERT_EQ(text_save(back), 1);
      EXPECT_EQ(read_file(at("rt.txt")), expected);
    }
  }
}

// The text-level forms return null on input they cannot convert: a cut JIS code, a cut SJIS lead
// byte. With the no-mark flag set, the UTF-16 mark is dropped. Converting in place to or from 0,
// SJIS, SJISEX or ASCII leaves the internal bytes as they are.
TEST_F(Save, TextLevelConversions) {
  // decode_bytes / encode_text give new texts; the in-place forms leave the internal ones alone.
  Text* decoded = decode_bytes("\xE3\x81\x82", 3, kEncodingUtf);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(content(decoded), "あ");
  EXPECT_EQ(decode_bytes("\x1B$B\x30", 4, kEncodingJis), nullptr);  // a JIS code cut off
  Text* encoded = encode_text("あ", 2, kEncodingUni, false);
  ASSERT_NE(encoded, nullptr);
  EXPECT_EQ(content(encoded), std::string("\xFF\xFE\x42\x30", 4));
  Text* bare = encode_text("あ", 2, kEncodingUni, true);
  EXPECT_EQ(content(bare), std::string("\x42\x30", 2));
  EXPECT_EQ(encode_text("\x82", 1, kEncodingSjis, false), nullptr);  // a lead byte cut off

  Text* t = make_text();
  text_append(t, "あ");
  ASSERT_TRUE(convert_to_external(t, kEncodingUtfB));
  EXPECT_EQ(content(t), "\xEF\xBB\xBF\xE3\x81\x82");
  ASSERT_TRUE(convert_to_internal(t, kEncodingUtfB));
  EXPECT_EQ(content(t), "あ");
  for (const Id same : {Id(0), kEncodingSjis, kEncodingSjisEx, kEncodingAscii}) {
    EXPECT_TRUE(convert_to_external(t, same));
    EXPECT_TRUE(convert_to_internal(t, same));
    EXPECT_EQ(content(t), "あ");
  }
  text_release(decoded);
  text_release(encoded);
  text_release(bare);
}

TEST_F(Save, WesternOutputSaysWhatItDropped) {
  register_ui_thread();
  static bool shown;
  shown = false;
  // The hook ORs every request, so a later refresh that hides the log cannot clear a show seen
  // earlier. The flag is static because a captureless lambda cannot reach a local.
  set_debug_refresh_hook([](bool show) { shown = shown || show; });
  Text* log = debug_log();
  // Cleared so the search below can only match a message written by this encode.
  text_clear(log);
  Text* t = encode_text("caf\x80\x43\x50 あ", 8, kEncodingEuro, false);  // "caf" U+00E9-ish unit, あ
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(content(t).find("\x82"), std::string::npos);
  EXPECT_NE(content(log).find("欧文に変換できない文字があり、削除しました。"), std::string::npos);
  EXPECT_TRUE(shown);
  set_debug_refresh_hook(nullptr);
  text_release(t);
}

// Saving a text loaded from a missing file creates the file. The LF in the text is written as CR
// LF ("first\n" gives "first\r\n"). The recorded write time equals the file's own.
TEST_F(Save, SavingWritesTheFileAndClearsTheFlags) {
  Text* t = make_text();
  ASSERT_EQ(text_load(t, at("new.txt").c_str(), 0), 1);
  EXPECT_TRUE(t->flags & kTextNewFile);
  text_append(t, "first\n");
  ASSERT_EQ(text_save(t), 1);
  EXPECT_EQ(read_file(at("new.txt")), "first\r\n");
  EXPECT_FALSE(t->flags & (kTextModified | kTextNewFile));
  EXPECT_EQ(text_file_state(t, false)->write_time, write_time(at("new.txt")));
  EXPECT_TRUE(temp_files_in(folder_).empty());

  Text* unnamed = make_text();
  text_append(unnamed, "x");
  // A text with no file name cannot be saved and stays modified.
  EXPECT_EQ(text_save(unnamed), 0);
  EXPECT_TRUE(unnamed->flags & kTextModified);
}

// The old file stays whole whenever the new content cannot be written completely: the first
// write refused, a write refused part way, or a target that may not be replaced.
TEST_F(Save, AFailedSaveKeepsTheOldFile) {
  // Static so the captureless lambda handed to set_write_fault can read and lower it.
  static intptr_t allowed;
  struct Case {
    const char* what;
    intptr_t allowed_bytes;  // -1: no fault
    bool read_only;
  };
  const Case cases[] = {
      {"disk full at once", 0, false},
      {"disk full part way", 10, false},
      {"read-only target", -1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(write_file(at("keep.txt"), "old content\r\n"));
    Text* doc = make_text(true);
    ASSERT_EQ(text_load(doc, at("keep.txt").c_str(), 0), 1);
    // Edits at the start and the end leave the gap in the middle: the file takes two writes.
    text_append(doc, "new start ");
    text_to_end(doc);
    text_append(doc, std::string(5000, 'x').c_str());
    text_rewind(doc);
    text_append(doc, "y");
    ASSERT_GT(doc->gap_start, 0);
    allowed = c.allowed_bytes;
    if (allowed >= 0) {
      // Refuses any write larger than what is left of the allowance, and lowers the allowance by
      // each write it lets through. With 0 the first write fails. With 10 the part after the gap,
      // over 5000 bytes, cannot go through in one write.
      set_write_fault([](intptr_t n) {
        if (n > allowed) return false;
        allowed -= n;
        return true;
      });
    }
    if (c.read_only) {
      ASSERT_TRUE(os::set_file_attributes(widen(at("keep.txt")).c_str(), os::kAttrReadOnly));
    }
    status_.clear();
    EXPECT_EQ(text_save(doc), 0);
    // Removed before the checks so the retry below can succeed.
    set_write_fault(nullptr);
    EXPECT_EQ(read_file(at("keep.txt")), "old content\r\n");
    EXPECT_TRUE(doc->flags & kTextModified);
    EXPECT_TRUE(temp_files_in(folder_).empty());
    // Both lines are appended without a separator: the progress line, then the failure.
    EXPECT_EQ(status_, "保存中...保存に失敗しました");
    // Cleared so the retry can replace the file. In the disk-full cases this changes nothing.
    os::set_file_attributes(widen(at("keep.txt")).c_str(), os::kAttrNormal);
    // Once the disk has room again, the same text saves.
    ASSERT_EQ(text_save(doc), 1);
    EXPECT_EQ(read_file(at("keep.txt")), content(doc));
  }
}

TEST_F(Save, ALockIsLetGoForTheSaveAndTakenAgain) {
  ASSERT_TRUE(write_file(at("locked.txt"), "before"));
  Text* t = make_text();
  ASSERT_EQ(text_load(t, at("locked.txt").c_str(), 2), 1);
  text_to_end(t);
  text_append(t, " after");
  ASSERT_EQ(text_save(t), 1);
  EXPECT_NE(t->file_handle, os::kNoFile);
  EXPECT_FALSE(t->flags & kTextNoLock);
  const os::FileHandle other =
      os::open_file(widen(at("locked.txt")).c_str(), os::FileMode::kRead, os::FileShare::kDenyWrite);
  EXPECT_EQ(other, os::kNoFile);
  os::close_file(other);
  // Lets the lock go; with lock mode 2 held, even the deny-write open above was refused, so the
  // file is read back only after this.
  text_close_held_file(t);
  EXPECT_EQ(read_file(at("locked.txt")), "before after");
}

TEST_F(Save, TheCharacterDialogDecidesWhatBecomesOfExtensionUnits) {
  const std::string text = with_units("a");  // "a😀 café\r\n"
  struct Case {
    Id choice;
    int saved;
    Id encoding_after;
    const char* status;
  };
  // JUMP and 0 both cancel the save and leave the encoding SJIS. 0 leaves the cursor at the end,
  // while JUMP puts it at 1, the first extension unit after "a". SJIS saves with two characters
  // replaced.
  const Case cases[] = {
      {kEncodingUtf, 1, kEncodingUtf, "utfで保存"},
      {kEncodingUni, 1, kEncodingUni, "uniで保存"},
      {kEncodingUniB, 1, kEncodingUniB, "unibで保存"},
      {kEncodingSjisEx, 1, kEncodingSjisEx, "sjisexで保存"},
      {kEncodingSjis, 1, kEncodingSjis, "2個置換しました"},
      {QXID("JUMP"), 0, kEncodingSjis, ""},
      {0, 0, kEncodingSjis, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(name_of(c.choice));
    ASSERT_TRUE(write_file(at("d.txt"), "old"));
    Text* doc = make_text(true);
    ASSERT_EQ(text_load(doc, at("d.txt").c_str(), 0), 1);
    text_clear(doc);
    doc->encoding = kEncodingSjis;
    text_append_bytes(doc, text.c_str(), static_cast<intptr_t>(text.size()));
    // One queued answer, which choose_encoding returns instead of the preselection.
    choices_ = {c.choice};
    // With status messages off, the expected lines hold no progress line such as 保存中....
    save_ui().status_messages = false;
    status_.clear();
    EXPECT_EQ(text_save(doc), c.saved);
    EXPECT_EQ(doc->encoding, c.encoding_after);
    if (c.saved) {
      EXPECT_EQ(status_, c.status);
      std::string expected;
      encode_bytes(text.data(), text.size(), c.encoding_after, false, expected);
      EXPECT_EQ(read_file(at("d.txt")), expected);
    } else {
      EXPECT_EQ(status_, "保存に失敗しました");
      EXPECT_EQ(read_file(at("d.txt")), "old");
      // A cancelled dialog sets skip_dialog in the text's file state.
      EXPECT_TRUE(text_file_state(doc, false)->skip_dialog);
      EXPECT_EQ(text_pos(doc), c.choice ? 1 : text_length(doc));  // JUMP shows the first unit
    }
  }
  // SJIS replaced each character that needs extension units (a surrogate pair is one) by '?'.
  std::string replaced;
  encode_bytes(text.data(), text.size(), kEncodingSjis, false, replaced);
  EXPECT_EQ(replaced, "a? caf?\r\n");
}

// The dialog opens only for a document whose text has extension units and whose encoding cannot
// hold them. It preselects JUMP for a.txt in SJIS and SJISEX for the other three name and encoding
// pairs.
TEST_F(Save, TheCharacterDialogAsksOnlyWhenItMatters) {
  const std::string units = with_units("");
  struct Case {
    const char* name;
    bool document;
    Id encoding;
    std::string text;
    Id preselected;  // 0: no dialog
  };
  const Case cases[] = {
      {"a.txt", true, kEncodingSjis, units, QXID("JUMP")},
      {"a.C", true, 0, units, QXID("SJISEX")},
      {"a.cfg", true, kEncodingEuc, units, QXID("SJISEX")},
      {"a.h", true, kEncodingJis, units, QXID("SJISEX")},
      {"a.txt", true, kEncodingSjis, kJapanese, 0},  // no extension units
      {"a.txt", true, kEncodingUtf, units, 0},       // an encoding that holds them
      {"a.txt", true, kEncodingSjisEx, units, 0},
      {"a.txt", false, kEncodingSjis, units, 0},  // not a document
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Text* t = make_text(c.document);
    ASSERT_EQ(text_load(t, at(c.name).c_str(), 0), 1);
    text_clear(t);
    t->encoding = c.encoding;
    text_append_bytes(t, c.text.c_str(), static_cast<intptr_t>(c.text.size()));
    // Reset to 0 so a 0 afterwards proves the dialog was not opened.
    preselected_ = 0;
    // Answering SJISEX lets every case save, so the result is 1 throughout.
    choices_ = {kEncodingSjisEx};
    EXPECT_EQ(text_save(t), 1);
    EXPECT_EQ(preselected_, c.preselected);
  }
}

TEST_F(Save, TheViewAsksBeforeOverwritingAnotherProgramsChanges) {
  struct Case {
    int answer;
    int saved;
    const char* on_disk;
    const char* in_text;
  };
  const Case cases[] = {
      {kAskCancel, 0, "theirs", "mine"},
      {kAskIgnore, 1, "mine", "mine"},
      {kAskOk, 0, "theirs", "theirs"},  // reloaded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ASSERT_TRUE(write_file(at("w.txt"), "original"));
    Text* doc = make_text(true);
    ASSERT_EQ(text_load(doc, at("w.txt").c_str(), kLoadWatch), 1);
    text_clear(doc);
    text_append(doc, "mine");
    ASSERT_TRUE(write_file(at("w.txt"), "theirs"));
    // Moves the file's write time past the one recorded at loading, so the check sees another
    // program's change.
    ASSERT_TRUE(os::set_file_write_time(widen(at("w.txt")).c_str(),
                                        text_file_state(doc, false)->write_time + 20000000));
    asked_.clear();
    answers_ = {static_cast<uint32_t>(c.answer)};
    // Cancel saves nothing. Ignore overwrites the file with "mine". OK reloads "theirs" into the
    // text and returns 0 without saving.
    EXPECT_EQ(save_with_checks(doc), c.saved);
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], "\r\nファイルが他アプリで編集されています\r\n" + at("w.txt") + "\r\n");
    EXPECT_EQ(read_file(at("w.txt")), c.on_disk);
    EXPECT_EQ(content(doc), c.in_text);
  }
  // Without the watch flag, or with the option to ignore changes, nobody is asked.
  Text* unwatched = make_text(true);
  ASSERT_EQ(text_load(unwatched, at("w.txt").c_str(), 0), 1);
  text_append(unwatched, "x");
  // This time the write time is moved earlier; without the watch flag there is still no question.
  ASSERT_TRUE(os::set_file_write_time(widen(at("w.txt")).c_str(), write_time(at("w.txt")) - 20000000));
  asked_.clear();
  EXPECT_EQ(save_with_checks(unwatched), 1);
  EXPECT_TRUE(asked_.empty());
}

TEST_F(Save, ReadOnlyFilesAreWrittenOnlyAfterTwoConfirmations) {
  struct Case {
    std::vector<uint32_t> answers;
    int saved;
    size_t questions;
  };
  const Case cases[] = {
      {{kAskNo}, 0, 1},
      {{kAskOk, kAskNo}, 0, 2},
      {{kAskOk, kAskOk}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.questions);
    ASSERT_TRUE(write_file(at("ro.txt"), "old"));
    ASSERT_TRUE(os::set_file_attributes(widen(at("ro.txt")).c_str(), os::kAttrReadOnly));
    Text* doc = make_text(true);
    ASSERT_EQ(text_load(doc, at("ro.txt").c_str(), 0), 1);
    text_append(doc, "new ");
    asked_.clear();
    // Once the queue is empty, the ask handler answers kAskNo.
    answers_.assign(c.answers.begin(), c.answers.end());
    EXPECT_EQ(save_with_checks(doc), c.saved);
    // Declining is no failure to report: only the questions were asked.
    ASSERT_EQ(asked_.size(), c.questions);
    EXPECT_EQ(asked_[0], at("ro.txt") + "\r\nはリードオンリーファイルです。\r\n強制的に保存しますか？");
    if (c.questions > 1) {
      EXPECT_EQ(asked_[1],
                at("ro.txt") + "\r\nはリードオンリーファイルです。\r\n本当に上書きしてよいですか？");
    }
    // "new " went in at the cursor at the start, giving "new old". The forced save leaves the
    // read-only attribute in place.
    EXPECT_EQ(read_file(at("ro.txt")), c.saved ? "new old" : "old");
    os::FileInfo info;
    ASSERT_TRUE(os::file_info(widen(at("ro.txt")).c_str(), &info));
    EXPECT_TRUE(info.attributes & os::kAttrReadOnly);
    os::set_file_attributes(widen(at("ro.txt")).c_str(), os::kAttrNormal);
  }
}

TEST_F(Save, AFailureNoQuestionExplainsIsReported) {
  ASSERT_TRUE(write_file(at("f.txt"), "old"));
  Text* doc = make_text(true);
  ASSERT_EQ(text_load(doc, at("f.txt").c_str(), 0), 1);
  text_append(doc, "new");
  // Every write is refused, and the only question shown is the failure report.
  set_write_fault([](intptr_t) { return false; });
  EXPECT_EQ(save_with_checks(doc), 0);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0], at("f.txt") + "\r\n保存できません");
  EXPECT_EQ(read_file(at("f.txt")), "old");
}

TEST_F(Save, SegmentsGoBackIntoTheirPlace) {
  // A rest of more than one copy block, so that it is carried over in pieces.
  std::string rest(1048576 + 1000, 'r');
  for (size_t i = 0; i < rest.size(); i += 997) rest[i] = static_cast<char>('a' + i % 26);
  const std::string before = "HEAD:", segment = "segment", file = before + segment + rest;
  ASSERT_TRUE(write_file(at("big.dat"), file));
  Text* t = make_text();
  // Offset 5 is the length of "HEAD:" and 7 the length of "segment".
  ASSERT_EQ(text_load_segment(t, at("big.dat").c_str(), 5, 7), 1);
  EXPECT_EQ(content(t), segment);
  // A segment running past the end of the file fails, so the segment is loaded again before
  // editing.
  EXPECT_EQ(text_load_segment(t, at("big.dat").c_str(), 5, static_cast<int64_t>(file.size())), 0);
  ASSERT_EQ(text_load_segment(t, at("big.dat").c_str(), 5, 7), 1);

  const char* edits[] = {"a longer segment", "short", ""};
  for (const char* edit : edits) {
    SCOPED_TRACE(edit);
    text_clear(t);
    text_append(t, edit);
    status_.clear();
    ASSERT_EQ(text_save(t), 1);
    // Longer, shorter and empty segments each shift the rest to follow the new segment directly.
    EXPECT_EQ(read_file(at("big.dat")), before + edit + rest);
    // The stored segment length follows each save, so the next save replaces the right span.
    EXPECT_EQ(text_file_state(t, false)->segment_length, static_cast<int64_t>(std::strlen(edit)));
    EXPECT_NE(status_.find("100%"), std::string::npos);
  }
  // A failure part way leaves the file whole.
  text_append(t, "lost");
  // Writes of 1000 bytes or more are refused. The last saved segment was "", so a whole file is
  // HEAD: followed by the rest.
  set_write_fault([](intptr_t n) { return n < 1000; });
  EXPECT_EQ(text_save(t), 0);
  set_write_fault(nullptr);
  EXPECT_EQ(read_file(at("big.dat")), before + rest);
}

TEST_F(Save, ReleaseSavesATextMarkedForIt) {
  // Made with text_new instead of make_text because it is released here; make_text would release
  // it again at teardown.
  Text* t = text_new();
  ASSERT_EQ(text_load(t, at("r.txt").c_str(), 2), 1);
  text_append(t, "written on release");
  t->flags |= kTextSaveOnRelease;
  text_release(t);
  EXPECT_EQ(read_file(at("r.txt")), "written on release");
  // The lock went with the text.
  const os::FileHandle f =
      os::open_file(widen(at("r.txt")).c_str(), os::FileMode::kRead, os::FileShare::kExclusive);
  // An exclusive open succeeds only because releasing the text also let its lock go.
  EXPECT_NE(f, os::kNoFile);
  os::close_file(f);
}

// With the first notify flag, the owner takes both saves and no file is written: SAVE for
// text_save, SAVETO for text_save_as. With the second flag, the file is written and the owner
// hears SAVED.
TEST_F(Save, OwnersTakeSavesOrHearOfThem) {
  static std::vector<Id> told;
  told.clear();
  Text* t = make_text();
  ASSERT_EQ(text_load(t, at("o.txt").c_str(), 0), 1);
  text_append(t, "x");
  t->owner_proc = [](Text*, Id message, intptr_t, intptr_t) -> intptr_t {
    told.push_back(message);
    return 1;
  };
  t->flags |= kTextOwnerNotify1;
  EXPECT_EQ(text_save(t), 1);
  EXPECT_EQ(text_save_as(t, at("p.txt").c_str()), 1);
  EXPECT_FALSE(exists(at("o.txt")) || exists(at("p.txt")));
  // XOR turns the first notify flag off and the second on.
  t->flags ^= kTextOwnerNotify1 | kTextOwnerNotify2;
  EXPECT_EQ(text_save(t), 1);
  EXPECT_TRUE(exists(at("o.txt")));
  EXPECT_EQ(told, (std::vector<Id>{QXID("SAVE"), QXID("SAVETO"), QXID("SAVED")}));
}

}  // namespace
}  // namespace qx::test
