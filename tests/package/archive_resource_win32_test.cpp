// The demo archive linked in as resource 30030: found in the program's own image and used in
// place, with the entries of a quick build.
#include <gtest/gtest.h>

#include <string>

#include "core/status.h"
#include "core/text.h"
#include "core/ui_thread.h"
#include "os/resource.h"
#include "package/archive_entry.h"
#include "package/archive_open.h"
#include "package/entry_contents.h"

namespace qx {
namespace {

TEST(ArchiveResource, OpensTheProgramsOwnResourceInPlace) {
  register_ui_thread();
  os::ResourceBytes resource;
  ASSERT_TRUE(os::own_rcdata_resource(kArchiveResourceId, &resource));
  const ArchiveView* view = open_package_archive();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->start, resource.data);  // not a copy
  EXPECT_EQ(std::string(text_contents(status_log()), text_length(status_log())), "resource\r\n");

  int count = 0;
  ArchiveEntry e;
  EntryWalk walk(*view);
  std::string contents;
  while (walk.next(&e)) {
    ++count;
    EXPECT_TRUE(entry_file_bytes(e, &contents)) << std::string(e.name);
  }
  EXPECT_TRUE(walk.at_clean_end());
  EXPECT_EQ(count, 28);
  ASSERT_TRUE(find_entry(*view, "qxw2.txt", &e));
  ASSERT_TRUE(entry_contents(e, &contents));
  EXPECT_NE(contents.find("＿∥.a.help.setup∥＿"), std::string::npos);
  // The real programs: the stand-in editor with its window class (UTF-16), and the setup
  // program, stored as qxsetup.exe, with its menu.
  const std::u16string editor_class = u"TextWPP2";
  const struct {
    const char* name;
    std::string mark;
  } programs[] = {
      {"qxwrite.exe",
       std::string(reinterpret_cast<const char*>(editor_class.data()), 2 * editor_class.size())},
      {"qxsetup.exe", "SET\tセットアップ開始(&S)"},
  };
  for (const auto& program : programs) {
    ASSERT_TRUE(find_entry(*view, program.name, &e)) << program.name;
    ASSERT_TRUE(entry_contents(e, &contents));
    EXPECT_EQ(contents.substr(0, 2), "MZ") << program.name;
    EXPECT_NE(contents.find(program.mark), std::string::npos) << program.name;
  }
}

}  // namespace
}  // namespace qx
