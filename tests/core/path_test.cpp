// Paths: joining and normalising, name parts and separators (with double-byte characters whose
// trail byte is a backslash), scheme resolution, classification, and the UTF-16 conversion.
#include "core/path.h"

#include <gtest/gtest.h>

#include <string>

#include "core/folders.h"
#include "core/record.h"
#include "core/wide.h"
#include "os/files.h"
#include "os/temp.h"
#include "text_fixture.h"

namespace qx {
namespace {

using testing::content;

// "表" in code page 932 is 0x95 0x5C: its trail byte is a backslash.
constexpr char kHyo[] = "表";
// Compilation stops unless the literal is two bytes plus its NUL with a backslash as its trail
// byte, so every case built from kHyo puts a byte equal to '\\' inside a character, where taking
// it for a separator would split the name.
static_assert(sizeof kHyo == 3 && kHyo[1] == '\\');

// Builds a fresh text holding base, joins name onto it in place and returns the resulting bytes;
// the text is released on each call, so no two cases share state.
std::string joined(const std::string& base, const std::string& name) {
  Text* t = text_new();
  text_append(t, base.c_str());
  path_join(t, name.c_str());
  std::string out = content(t);
  text_release(t);
  return out;
}

// resolve_path and the os functions return UTF-16, while the cases are written as internal bytes,
// so results are converted before they are compared.
std::string to_internal(const std::u16string& s) {
  return utf16_to_internal(s);
}

TEST(PathJoin, FollowsTheJoiningRules) {
  const std::string hyo = kHyo;
  const struct {
    std::string base, name, expected;
  } cases[] = {
      {"C:\\a\\b.txt", "c.txt", "C:\\a\\c.txt"},
      {"C:\\a\\", "c.txt", "C:\\a\\c.txt"},
      {"C:\\a\\b.txt", "D:\\x\\y", "D:\\x\\y"},
      {"C:\\a\\b.txt", "\\\\srv\\share\\f", "\\\\srv\\share\\f"},
      {"C:\\a\\b.txt", "http://host/x", "http://host/x"},
      {"C:\\a\\b.txt", "\\x\\y", "C:\\x\\y"},
      {"\\\\srv\\share\\b.txt", "\\x", "\\x"},
      {"C:\\a\\b.txt", "..\\c", "C:\\c"},
      {"C:\\a\\b.txt", "..\\..\\..\\c", "C:\\c"},  // never above the root
      {"C:\\a\\b.txt", "sub\\.\\d\\..\\e.txt", "C:\\a\\sub\\e.txt"},
      {"C:\\a\\b.txt", "sub\\\\e", "C:\\a\\sub\\e"},
      {"C:\\a\\b.txt", "c\\..\\..", "C:\\"},
      {"\\\\srv\\share\\a\\b", "..\\..\\..\\x", "\\\\srv\\share\\x"},
      {"x.txt", "..\\y", "..\\y"},
      {"a\\b", "..\\..", "..\\"},
      {"a\\b", "..", "."},
      {"/home/u/f", "g/../h", "/home/u/h"},
      {"C:\\" + hyo + "\\a.txt", "b.txt", "C:\\" + hyo + "\\b.txt"},
      {"C:\\a\\" + hyo, "b", "C:\\a\\b"},
      {"C:\\" + hyo + "\\" + hyo + "\\x", "..\\y", "C:\\" + hyo + "\\y"},
  };
  // The base's last name is dropped before joining unless the base ends in a separator:
  // "C:\\a\\b.txt" + "..\\c" drops b.txt, then ".." removes a, giving "C:\\c". A relative base
  // keeps any ".." that cannot be resolved, and "a\\b" + ".." empties the path, which is written
  // as ".".
  for (const auto& c : cases) EXPECT_EQ(joined(c.base, c.name), c.expected) << c.base << " + " << c.name;
  // Found by fuzzing: doubled separators after a drive are no URL, a name that looks like a
  // drive keeps its "./", separators without a server name are no network path.
  const struct {
    const char *path, *expected;
  } normal[] = {
      {"C://x/../y", "C:/y"},
      {"./B:x", "./B:x"},
      {"\\\\/x\\..\\y", "\\y"},
      {"http://h/a/../b", "http://h/a/../b"},
  };
  // path_normalize works on a lone path with no base, so these inputs fix how the start of a path
  // is parsed.
  for (const auto& c : normal) EXPECT_EQ(path_normalize(c.path), c.expected) << c.path;
  const std::string cd = to_internal(os::current_directory());
  // A root such as "/" or "C:\\" already ends in a separator; otherwise the separator added
  // follows the style shown by the directory's first byte.
  const std::string cd_sep = cd.back() == '/' || cd.back() == '\\' ? cd : cd + (cd[0] == '/' ? "/" : "\\");
  // A name starting with ".\\" is taken relative to the current directory, not to the base's
  // folder.
  EXPECT_EQ(joined("C:\\a\\b.txt", ".\\z.txt"), path_normalize(cd_sep + "z.txt"));
}

TEST(PathNames, FileNameExtensionAndSeparators) {
  const std::string hyo = kHyo;
  const struct {
    std::string path, file_name, extension, added, stripped;
  } cases[] = {
      {"C:\\a\\b.txt", "b.txt", ".txt", "C:\\a\\b.txt\\", "C:\\a\\b.txt"},
      {"C:b.txt", "b.txt", ".txt", "C:b.txt\\", "C:b.txt"},
      {"a.b\\c", "c", "", "a.b\\c\\", "a.b\\c"},
      {"file.tar.gz", "file.tar.gz", ".gz", "file.tar.gz\\", "file.tar.gz"},
      {"a.txt:stream", "a.txt:stream", "", "a.txt:stream\\", "a.txt:stream"},
      {"/x/.profile", ".profile", ".profile", "/x/.profile/", "/x/.profile"},
      {"C:\\a\\", "", "", "C:\\a\\", "C:\\a"},
      {"C:\\", "", "", "C:\\", "C:\\"},
      {"\\", "", "", "\\", "\\"},
      {"a\\\\", "", "", "a\\\\", "a\\\\"},  // a doubled separator stays
      {"C:\\" + hyo, hyo, "", "C:\\" + hyo + "\\", "C:\\" + hyo},
      {"", "", "", "", ""},
  };
  // Each path is read both as a string and as a text, since path_file_name accepts either; the
  // added and stripped columns show that a root, an empty path and a doubled separator are left
  // alone, and that kHyo's trail byte is not taken for a separator.
  for (const auto& c : cases) {
    Text* t = text_new();
    text_append(t, c.path.c_str());
    EXPECT_EQ(std::string(path_file_name(c.path.c_str())), c.file_name) << c.path;
    EXPECT_EQ(std::string(path_file_name(t)), c.file_name) << c.path;
    EXPECT_EQ(std::string(path_extension(t)), c.extension) << c.path;
    path_add_separator(t);
    EXPECT_EQ(content(t), c.added) << c.path;
    // Adding a separator changed the text, so it is refilled with the original path before
    // stripping.
    text_clear(t);
    text_append(t, c.path.c_str());
    path_strip_separator(t);
    EXPECT_EQ(content(t), c.stripped) << c.path;
    text_release(t);
  }
}

TEST(PathNames, SetExtension) {
  const struct {
    const char *path, *extension, *expected;
  } cases[] = {
      {"C:\\a\\b.txt", ".log", "C:\\a\\b.log"},
      {"C:\\a\\b", ".log", "C:\\a\\b.log"},
      {"C:\\a.d\\b", ".x", "C:\\a.d\\b.x"},
      {"b.tmp", "", "b"},
  };
  // The extension is replaced only in the last name ("a.d" in a folder is ignored), added when
  // there is none, and removed when the new one is empty.
  for (const auto& c : cases) {
    Text* t = text_new();
    text_append(t, c.path);
    path_set_extension(t, c.extension);
    EXPECT_EQ(content(t), c.expected);
    text_release(t);
  }
}

// A drive counts only with a separator after its colon, a network path only with a share after the
// server, and a scheme only with "//" after its colon, so "ab:/x" is relative.
TEST(PathNames, AbsolutePaths) {
  for (const char* p : {"C:\\", "c:/x", "\\\\server\\share", "http://x", "a://"})
    EXPECT_TRUE(path_is_absolute(p)) << p;
  for (const char* p : {"", "C:", "C:x", "\\x", "/x", "\\\\server", "\\\\\\x", "ab:/x", "x"}) {
    EXPECT_FALSE(path_is_absolute(p)) << p;
  }
}

TEST(ResolvePath, Schemes) {
  Text* qx = special_folder(QXID("QX"));
  const std::string dir = content(qx);  // with its separator
  text_release(qx);
  ASSERT_FALSE(dir.empty());
  const std::string bare = dir.substr(0, dir.size() - 1);
  Text* settings = text_new();
  record_set_string(settings, QXID("FOLDER"), "C:\\texts\\");
  set_system_settings(settings);
  Text* docs = special_folder(QXID("MYDOC"));
  const std::string mydoc = docs ? content(docs) : "";
  text_release(docs);
  const char sep = dir.back();
  const struct {
    std::string path, expected;
  } cases[] = {
      {"qx://", bare},
      {"qx://a.txt", dir + "a.txt"},
      {std::string("qx://") + sep + "a.txt", dir + "a.txt"},
      {"qx://sub\\..\\b.txt", dir + "b.txt"},
      {"home://x.ini", dir + "x.ini"},
      {"file://D:\\abs\\f.txt", "D:\\abs\\f.txt"},
      {"file://name.txt", "C:\\texts\\name.txt"},
      {"mydoc://m.txt", mydoc.empty() ? "" : mydoc + sep + "m.txt"},
      {"C:\\plain\\..\\path", "C:\\plain\\..\\path"},  // no scheme: unchanged
      {"QX://x", "QX://x"},                            // schemes match with case
      {std::string("C:\\") + kHyo + ".txt", std::string("C:\\") + kHyo + ".txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(to_internal(resolve_path(c.path.c_str())), c.expected) << c.path;
  // The result ends in the single character U+8868, so the backslash trail byte produced no
  // separator during conversion.
  EXPECT_EQ(resolve_path((std::string("C:\\") + kHyo).c_str()).back(), u'\u8868');
  EXPECT_TRUE(resolve_path(nullptr).empty());
  EXPECT_TRUE(resolve_path("").empty());
  Text* fields = text_new();
  text_append(fields, "qx://f.txt\tother");
  text_rewind(fields);
  // From a text, only the field at the cursor, up to the TAB, is resolved.
  EXPECT_EQ(to_internal(resolve_path(fields)), dir + "f.txt");  // the current field
  text_release(fields);

  // With the settings cleared, the TEXT folder falls back to the documents folder, and STD is no
  // special folder at all.
  set_system_settings(nullptr);
  Text* text_folder = special_folder(QXID("TEXT"));
  EXPECT_EQ(text_folder ? content(text_folder) : "", mydoc);  // falls back to the documents
  EXPECT_EQ(special_folder(QXID("STD")), nullptr);
  text_release(text_folder);
  text_release(settings);
}

TEST(ResolvePath, SchemePathTest) {
  for (const char* p : {"file://x", "qx://", "qxcfg://a", "mydoc://a"}) EXPECT_TRUE(is_scheme_path(p)) << p;
  for (const char* p : {"home://a", "QX://a", "x", "", "qx:/"}) EXPECT_FALSE(is_scheme_path(p)) << p;
}

TEST(ClassifyPath, ByNameAndByDisk) {
  const std::u16string tmp = os::create_temp_file(os::temp_folder(), u"qxp");
  ASSERT_FALSE(tmp.empty());
  const std::string file = to_internal(tmp);
  // The temporary file supplies a unique name; the MBX and plain folders are made beside it and
  // removed at the end.
  const std::string box = file + ".MBX", folder = file + ".d";
  ASSERT_TRUE(create_folder(box.c_str()));
  ASSERT_TRUE(create_folder(folder.c_str()));
  // Creating a folder that already exists reports failure.
  EXPECT_FALSE(create_folder(folder.c_str()));
  const struct {
    std::string path;
    Id expected;
  } cases[] = {
      {"", QXID("FILEN")},
      {"*.txt", QXID("MASK")},
      {"C:\\a?.c", QXID("MASK")},
      {"C:\\", QXID("FOLDER")},
      {"\\\\qxnoserver", QXID("FOLDER")},
      {file + ".missing", QXID("FILEN")},
      {file, QXID("FILE")},
      {box, QXID("MBX")},
      {box + (box[0] == '/' ? "/" : "\\"), QXID("MBX")},
      {folder, QXID("FOLDER")},
  };
  for (const auto& c : cases) EXPECT_EQ(classify_path(c.path.c_str()), c.expected) << c.path;
  os::FileInfo info;
  // A bare drive "C:" is reported as an existing directory.
  EXPECT_TRUE(path_exists("C:", &info));
  EXPECT_TRUE(info.is_directory());
  EXPECT_TRUE(path_exists(file.c_str(), &info));
  EXPECT_FALSE(info.is_directory());
  EXPECT_FALSE(path_exists((file + ".missing").c_str()));
  os::remove_directory(internal_to_utf16(box.c_str()).c_str());
  os::remove_directory(internal_to_utf16(folder.c_str()).c_str());
  os::delete_file(tmp.c_str());
}

TEST(Wide, InternalToUtf16) {
  const struct {
    std::string internal;
    std::u16string wide;
  } cases[] = {
      {"abc", u"abc"},         {kHyo, u"\u8868"}, {"\xB1", u"\uFF71"},  // half-width katakana
      {"\x95", u"\uFFFD"},                                              // a lead byte cut off
      {"\x85\x40", u"\uFFFD"},  // a pair the code page leaves undefined
  };
  for (const auto& c : cases) EXPECT_EQ(internal_to_utf16(c.internal.c_str()), c.wide) << c.internal;
  // Units outside the code page travel as 3-byte units, surrogate pairs as two of them.
  for (const std::u16string w : {u"\u00E9t\u00E9", u"\U00020B9F\u8868", u"\uFFFE\u0080"}) {
    const std::string internal = utf16_to_internal(w);
    EXPECT_EQ(internal_to_utf16(internal.data(), static_cast<intptr_t>(internal.size())), w);
  }
}

}  // namespace
}  // namespace qx
