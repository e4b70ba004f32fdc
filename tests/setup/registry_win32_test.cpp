// What the installation leaves in the real registry: value kinds and lengths as the shell
// expects them, the previous folder by kind, the application entries and the uninstall entry.
#include <gtest/gtest.h>
#include <windows.h>

#include "assoc/association.h"
#include "core/record.h"
#include "setup/plan.h"
#include "setup/previous_folder.h"
#include "setup/registration.h"
#include "setup_fixture.h"

namespace qx::test {
namespace {

// The type and byte count of a value as advapi32 reports them.
std::pair<DWORD, DWORD> value_kind(HKEY root, const wchar_t* key, const wchar_t* name) {
  // Both start at 0, so a failed query leaves the caller with type 0 and no bytes.
  DWORD type = 0, bytes = 0;
  HKEY k = nullptr;
  EXPECT_EQ(RegOpenKeyExW(root, key, 0, KEY_READ, &k), ERROR_SUCCESS) << "missing key";
  // With a null data buffer the call reports only the type and the byte count, and for REG_SZ that
  // count includes the terminating NUL.
  EXPECT_EQ(RegQueryValueExW(k, name, nullptr, &type, nullptr, &bytes), ERROR_SUCCESS) << "missing value";
  if (k) RegCloseKey(k);
  return {type, bytes};
}

// The command `"C:\QX\qxwrite.exe" "%1"` has 24 characters, so with its NUL it must take 25 UTF-16
// units, that is 50 bytes. EditFlags must be a 4-byte REG_DWORD.
TEST(RegistryWin32, StringsCountTheirNulAndEditFlagsIsADword) {
  register_ui_thread();
  const AssocTarget editor{"C:\\QX\\qxwrite.exe", true};
  ASSERT_TRUE(bind_extension(".qxw", QXID("EDIT"), true, editor));
  const auto command = value_kind(HKEY_CLASSES_ROOT, L"text_qxwfile\\shell\\edit\\command", nullptr);
  EXPECT_EQ(command.first, static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(command.second, (wcslen(L"\"C:\\QX\\qxwrite.exe\" \"%1\"") + 1) * sizeof(wchar_t));
  const os::RegistryKey root(os::RegistryRoot::kClassesRoot);
  // Keys are removed deepest first, so each one has no subkeys left when it is deleted.
  for (const char16_t* k : {u"text_qxwfile\\shell\\edit\\command", u"text_qxwfile\\shell\\edit",
                            u"text_qxwfile\\shell", u"text_qxwfile", u".qxw"}) {
    root.delete_subkey(k);
  }

  // The key is made directly through advapi32, so set_dword is tested only through opening an
  // existing key.
  HKEY raw = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\QXRegistryWin32", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &raw, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(raw);
  ASSERT_TRUE(os::RegistryKey(os::RegistryRoot::kCurrentUser)
                  .open(u"Software\\QXRegistryWin32")
                  .set_dword(u"EditFlags", 0x10000));
  const auto flags = value_kind(HKEY_CURRENT_USER, L"Software\\QXRegistryWin32", L"EditFlags");
  EXPECT_EQ(flags.first, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(flags.second, 4u);
  // The key holds only a value and no subkeys, so one delete removes it.
  RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\QXRegistryWin32");
}

// For each kind the folder is written and then read back by a second plan. HIST holds the whole
// path, and DST and FOLDER hold its split.
TEST(RegistryWin32, PreviousFolderLivesBelowTheRootOfTheKind) {
  TestMachine m;
  for (const bool common : {true, false}) {
    Text* plan = new_setup_plan(!common, m.context);
    set_installation_folder(plan, common ? "C:\\Program Files\\QX WRITE 2" : "D:\\Mine\\QX");
    ASSERT_TRUE(write_previous_folder(plan));
    // A separate plan, so the values can only have come from the registry.
    Text* again = new_setup_plan(!common, m.context);
    ASSERT_TRUE(use_previous_folder(again));
    EXPECT_EQ(record_string(again, QXID("HIST")), common ? "C:\\Program Files\\QX WRITE 2" : "D:\\Mine\\QX");
    EXPECT_EQ(record_string(again, QXID("DST")), common ? "C:\\Program Files" : "D:\\Mine");
    EXPECT_EQ(record_string(again, QXID("FOLDER")), common ? "QX WRITE 2" : "QX");
    const auto kind =
        value_kind(common ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER, L"Software\\QXSoftware\\QXW2", L"folder");
    EXPECT_EQ(kind.first, static_cast<DWORD>(REG_SZ));
    text_release(again);
    text_release(plan);
  }
}

TEST(RegistryWin32, ApplicationAndUninstallEntries) {
  // Wine's registry has both parents; make sure, as Windows always has them.
  os::RegistryKey(os::RegistryRoot::kClassesRoot).create(u"Applications");
  os::RegistryKey(os::RegistryRoot::kLocalMachine)
      .create(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths");
  // The result is expected to be 2; the open command under Applications and the App Paths default
  // value are both checked below.
  EXPECT_EQ(register_application("C:\\QX\\qxwrite.exe"), 2);
  std::u16string value;
  EXPECT_TRUE(os::RegistryKey(os::RegistryRoot::kClassesRoot)
                  .open(u"Applications\\qxwrite.exe\\shell\\open\\command")
                  .get_string(nullptr, &value));
  EXPECT_EQ(value, u"\"C:\\QX\\qxwrite.exe\" \"%1\"");
  EXPECT_TRUE(os::RegistryKey(os::RegistryRoot::kLocalMachine)
                  .open(u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\qxwrite.exe")
                  .get_string(nullptr, &value));
  EXPECT_EQ(value, u"C:\\QX\\qxwrite.exe");

  // The setup program's path is built from the installation folder, quoted, and followed by the
  // -uninst switch.
  const std::string command = uninstall_command("C:\\Program Files\\QX WRITE 2");
  EXPECT_EQ(command, "\"C:\\Program Files\\QX WRITE 2\\qxsetup.exe\" -uninst");
  ASSERT_TRUE(uninstall_entry(kUninstallName, command, false));
  const auto kind = value_kind(
      HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QX Writing Editor 2",
      L"UninstallString");
  EXPECT_EQ(kind.first, static_cast<DWORD>(REG_SZ));
  // The byte count equals (size + 1) × 2 only because the command is ASCII, so each char becomes
  // one UTF-16 unit.
  EXPECT_EQ(kind.second, (command.size() + 1) * sizeof(wchar_t));
  // The third argument true removes the product's key; the command is then unused.
  EXPECT_TRUE(uninstall_entry(kUninstallName, "", true));
  EXPECT_FALSE(os::RegistryKey(os::RegistryRoot::kLocalMachine)
                   .open(u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\QX Writing Editor 2")
                   .valid());
  EXPECT_TRUE(os::RegistryKey(os::RegistryRoot::kLocalMachine)
                  .open(kUninstallKey)
                  .valid());  // the system's key stays
}

}  // namespace
}  // namespace qx::test
