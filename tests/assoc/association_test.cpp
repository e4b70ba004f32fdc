// Extension bindings in the class registry (in memory natively, the real one under Wine): what
// binding and unbinding write, which extensions count as bound, and the dialogs' operations.
#include "assoc/association.h"

#include <gtest/gtest.h>

#include "assoc/extension_dialogs.h"
#include "core/record.h"
#include "core/wide.h"
#include "registry_fixture.h"
#include "support/ask_recorder.h"

namespace qx::test {
namespace {

// The editor target every test binds to; the expected command and icon strings below are built
// from its path.
const AssocTarget kEditor{"C:\\QX WRITE 2\\qxwrite.exe", true};
// The command value a bound verb gets: the editor's path in quotes, then the quoted "%1" that
// stands for the file.
const std::u16string kCommand = u"\"C:\\QX WRITE 2\\qxwrite.exe\" \"%1\"";

// The flag picks the class-name prefix, "text_" for true and "qx_" for false; the dot is dropped
// and "file" appended, so ".txt" gives "text_txtfile".
TEST(Association, ClassNamesAndEditorValues) {
  EXPECT_EQ(extension_class_name(".txt", true), "text_txtfile");
  EXPECT_EQ(extension_class_name(".md", false), "qx_mdfile");
  EXPECT_EQ(expand_editor_value(kEditorCommandTemplate, kEditor.editor),
            "\"C:\\QX WRITE 2\\qxwrite.exe\" \"%1\"");
  EXPECT_EQ(expand_editor_value(kEditorIconTemplate, kEditor.editor), "\"C:\\QX WRITE 2\\qxwrite.exe\",2");
  // A value holding no editor mark passes through unchanged.
  EXPECT_EQ(expand_editor_value("notepad.exe \"%1\"", kEditor.editor), "notepad.exe \"%1\"");
}

// Only .txt gets a document-type name, EditFlags 0x10000 and a DefaultIcon beside its commands;
// the next test shows what other extensions get.
TEST(Association, BindingTxtWritesTheDocumentTypeFlagsIconAndCommands) {
  KeepClassKey txt(u".txt"), txt_class(u"text_txtfile");
  ASSERT_TRUE(bind_extension(".txt", QXID("EDIT"), true, kEditor));
  ASSERT_TRUE(bind_extension(".txt", QXID("OPEN"), true, kEditor));
  EXPECT_EQ(class_value(u".txt"), u"text_txtfile");
  EXPECT_EQ(class_value(u"text_txtfile"), internal_to_utf16("テキスト ドキュメント"));
  uint32_t flags = 0;
  EXPECT_TRUE(classes(u"text_txtfile").get_dword(u"EditFlags", &flags));
  EXPECT_EQ(flags, 0x10000u);
  EXPECT_EQ(class_value(u"text_txtfile\\DefaultIcon"), u"\"C:\\QX WRITE 2\\qxwrite.exe\",2");
  EXPECT_EQ(class_value(u"text_txtfile\\shell\\edit\\command"), kCommand);
  EXPECT_EQ(class_value(u"text_txtfile\\shell\\open\\command"), kCommand);
  EXPECT_TRUE(is_bound(".txt", QXID("EDIT"), kEditor));
  // The command's path is matched without regard to case, so the lower-case path still counts as
  // bound, while the same file name in another folder does not.
  EXPECT_TRUE(is_bound(".txt", QXID("OPEN"), AssocTarget{"c:\\qx write 2\\QXWRITE.EXE", true}));
  EXPECT_FALSE(is_bound(".txt", QXID("EDIT"), AssocTarget{"C:\\Other\\qxwrite.exe", true}));
}

TEST(Association, BindingOtherExtensionsWritesOnlyTheirCommand) {
  KeepClassKey md(u".md"), md_class(u"text_mdfile");
  ASSERT_TRUE(bind_extension(".md", QXID("EDIT"), true, kEditor));
  EXPECT_EQ(class_value(u".md"), u"text_mdfile");
  // No document-type name is written for .md, so the class key's default value stays missing.
  EXPECT_EQ(class_value(u"text_mdfile"), std::nullopt);
  uint32_t flags = 0;
  EXPECT_FALSE(classes(u"text_mdfile").get_dword(u"EditFlags", &flags));
  EXPECT_FALSE(classes(u"text_mdfile\\DefaultIcon").valid());
  EXPECT_EQ(class_value(u"text_mdfile\\shell\\edit\\command"), kCommand);
  EXPECT_FALSE(is_bound(".md", QXID("OPEN"), kEditor));
  // Without its dot a name has no extension key to hang a binding on.
  EXPECT_FALSE(bind_extension("md", QXID("EDIT"), true, kEditor));
  EXPECT_FALSE(bind_extension("", QXID("EDIT"), true, kEditor));
}

// Removal empties both command values instead of deleting their keys, and such extensions drop out
// of the list.
TEST(Association, UnbindingEmptiesTheCommandAndDropsTheExtensionFromTheList) {
  KeepClassKey a(u".qxa"), a_class(u"text_qxafile"), b(u".qxb"), b_class(u"text_qxbfile");
  add_extension(".qxa", kEditor);
  add_extension("qxb", kEditor);  // the dot is added
  Text* list = text_new();
  list_bound_extensions(list, kEditor);
  std::string listed(text_contents(list), static_cast<size_t>(text_length(list)));
  EXPECT_NE(listed.find(".qxa\r\n"), std::string::npos);
  EXPECT_NE(listed.find(".qxb\r\n"), std::string::npos);

  remove_extension(".qxa", kEditor);
  EXPECT_EQ(class_value(u"text_qxafile\\shell\\edit\\command"), u"");
  EXPECT_EQ(class_value(u"text_qxafile\\shell\\open\\command"), u"");
  // The list is refilled, not appended to, or ".qxa" would still be found in it.
  list_bound_extensions(list, kEditor);
  listed.assign(text_contents(list), static_cast<size_t>(text_length(list)));
  EXPECT_EQ(listed.find(".qxa\r\n"), std::string::npos);
  EXPECT_NE(listed.find(".qxb\r\n"), std::string::npos);
  text_release(list);
}

// Each spelling is trimmed, given its dot and matched without case, and each binds EDIT alone,
// never OPEN.
TEST(Association, AddingBatchFilesBindsOnlyTheEditVerb) {
  KeepClassKey bat(u".bat"), bat_class(u"text_batfile");
  // The class root ignores case: ".BAT" is the same key, and batch files must go on running.
  for (const char* name : {"bat", ".bat", ".BAT", " Bat "}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(add_extension(name, kEditor));
    EXPECT_TRUE(is_bound(".bat", QXID("EDIT"), kEditor));
    EXPECT_FALSE(is_bound(".bat", QXID("OPEN"), kEditor));
  }
}

// A name is trimmed and given a dot when it lacks one; an empty name, dots alone, a backslash or a
// line break is refused with "".
TEST(Association, AddTakesNamesWithOrWithoutTheirDotAndRefusesWhatIsNoExtension) {
  const struct {
    const char* name;
    const char* extension;  // "" when refused
  } cases[] =
      {
          {".md", ".md"}, {"md", ".md"},      {"  md\t", ".md"}, {"..md", "..md"},
          {"表", ".表"},  // 0x95 0x5C: its second byte is no backslash
          {"", ""},       {"   ", ""},        {".", ""},         {" . ", ""},
          {".a\\b", ""},  {"txt\\shell", ""}, {".m\nd", ""},
      };
  for (const auto& c : cases) EXPECT_EQ(extension_from_name(c.name), c.extension) << c.name;

  // A refused name writes nothing and says why; a blank one is just nothing.
  KeepClassKey a(u".a");
  AskRecorder said;
  EXPECT_FALSE(add_extension(".a\\b", kEditor));
  EXPECT_FALSE(add_extension("  ", kEditor));
  EXPECT_FALSE(classes(u".a").valid());
  EXPECT_FALSE(classes(u".a\\b").valid());
  ASSERT_EQ(said.asked().size(), 1u);
  // The message quotes the refused name exactly as given.
  EXPECT_EQ(said.asked()[0], "拡張子として登録できない名前です: .a\\b");
}

// The dialog works on the given name only when it starts with a dot; otherwise it falls back to
// ".txt".
TEST(ExtensionDialog, OneExtensionsVerbsChangeWhereTheBoxesChanged) {
  KeepClassKey ext(u".qxc"), ext_class(u"text_qxcfile");
  EXPECT_EQ(dialog_extension(""), ".txt");
  EXPECT_EQ(dialog_extension("qxc"), ".txt");
  EXPECT_EQ(dialog_extension(".qxc"), ".qxc");
  // The record holds one 0 or 1 per verb, read from the registry: here neither verb is bound yet.
  Text* before = extension_verbs_record(".qxc", kEditor);
  EXPECT_EQ(record_get_int(before, QXID("OPEN")), 0);
  EXPECT_EQ(record_get_int(before, QXID("EDIT")), 0);
  Text* after = text_copy(before);
  // Only OPEN differs between before and after, so apply binds OPEN and leaves EDIT, unchanged at
  // 0, unbound.
  record_set_int(after, QXID("OPEN"), 1);
  apply_extension_verbs(".qxc", before, after, kEditor);
  EXPECT_TRUE(is_bound(".qxc", QXID("OPEN"), kEditor));
  EXPECT_FALSE(is_bound(".qxc", QXID("EDIT"), kEditor));
  text_release(after);
  text_release(before);
}

TEST(ExtensionDialog, ScriptExtensionsAreRefused) {
  // The script extensions are matched without regard to case.
  for (const char* script : {".bat", ".vbs", ".js", ".BAT", ".Js"})
    EXPECT_TRUE(refuse_script_extension(script)) << script;
  EXPECT_FALSE(refuse_script_extension(".txt"));
}

TEST(ExtensionDialog, TheAddPresetIsTheSwitchOrTxt) {
  Text* plan = text_new();
  // With no EXT field in the plan, the preset is ".txt"; once EXT is set, its value is used.
  EXPECT_EQ(extension_to_add(plan), ".txt");
  record_set_string(plan, QXID("EXT"), ".md");
  EXPECT_EQ(extension_to_add(plan), ".md");
  text_release(plan);
}

}  // namespace
}  // namespace qx::test
