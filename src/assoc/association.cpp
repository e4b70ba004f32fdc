// Extension bindings in the class root. Registry names and values are UTF-16; the editor path and
// extensions arrive in the internal encoding and are converted at the registry's door.
#include "assoc/association.h"

#include "core/status.h"
#include "core/wide.h"
#include "os/registry.h"

namespace qx {
namespace {

os::RegistryKey classes_root() {
  return os::RegistryKey(os::RegistryRoot::kClassesRoot);
}

// The default value of a key of the class root; empty when the key or value is missing.
std::u16string default_value(const std::u16string& key_path) {
  std::u16string value;
  const os::RegistryKey key = classes_root().open(key_path);
  // A missing key and an unreadable default value both give an empty string, which callers take as
  // "not bound".
  if (!key.valid() || !key.get_string(nullptr, &value)) return {};
  return value;
}

std::string verb_command_key(const std::string& class_name, Id verb) {
  // Any verb other than OPEN selects the edit command.
  return class_name + (verb == QXID("OPEN") ? "\\shell\\open\\command" : "\\shell\\edit\\command");
}

std::string quoted(const std::string& path) {
  std::string q(1, '"');
  // The path is only wrapped in quotes; no character inside it is escaped.
  q.append(path).push_back('"');
  return q;
}

char16_t fold(char16_t c) {
  // Only ASCII 'a' to 'z' are folded to upper case; every other UTF-16 unit compares as it is.
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}
bool starts_with_folded(const std::u16string& s, const std::u16string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (fold(s[i]) != fold(prefix[i])) return false;
  }
  return true;
}

bool is_txt(std::string_view extension) {
  // OR-ing 0x20 lowers ASCII capitals, so ".TXT" and ".Txt" both count as ".txt".
  return extension.size() == 4 && extension[0] == '.' && (extension[1] | 0x20) == 't' &&
         (extension[2] | 0x20) == 'x' && (extension[3] | 0x20) == 't';
}

}  // namespace

std::string extension_class_name(std::string_view extension, bool nt6) {
  // One leading dot is dropped, so ".txt" and "txt" both give "text_txtfile" when nt6 is set.
  if (!extension.empty() && extension[0] == '.') extension.remove_prefix(1);
  return std::string(nt6 ? "text_" : "qx_") + std::string(extension) + "file";
}

std::string expand_editor_value(std::string_view value, const std::string& editor) {
  const std::string_view placeholder = kEditorPlaceholder;
  if (value.substr(0, placeholder.size()) != placeholder) return std::string(value);
  // With the editor "C:\\qx\\qxeditor.exe", "QX.EXE \"%1\"" becomes "\"C:\\qx\\qxeditor.exe\"
  // \"%1\"". Values without the placeholder are returned unchanged.
  return quoted(editor).append(value.substr(placeholder.size()));
}

bool create_key_and_value(std::string_view key_path, std::string_view value, const std::string& editor) {
  const std::u16string path = internal_to_utf16(std::string(key_path).c_str());
  const os::RegistryKey key = classes_root().create(path);
  if (!key.valid()) {
    status_print("regCreateKey(%ws) 失敗\n", path.c_str());
    return false;
  }
  return key.set_string(nullptr, internal_to_utf16(expand_editor_value(value, editor).c_str()));
}

bool is_bound(std::string_view extension, Id verb, const AssocTarget& target) {
  // An empty extension or an empty editor path is never bound.
  if (extension.empty() || target.editor.empty()) return false;
  const std::u16string class_name = default_value(internal_to_utf16(std::string(extension).c_str()));
  if (class_name.empty()) return false;
  const std::u16string command =
      default_value(internal_to_utf16(verb_command_key(utf16_to_internal(class_name), verb).c_str()));
  // The prefix includes the closing quote, so a command naming "qxeditor.exe2" in the same folder
  // does not count as bound.
  return starts_with_folded(command, internal_to_utf16(quoted(target.editor).c_str()));
}

bool bind_extension(std::string_view extension, Id verb, bool on, const AssocTarget& target) {
  // Only names with their dot have an extension key; anything else would write a stray class.
  if (extension.size() < 2 || extension[0] != '.') return false;
  const std::string class_name = extension_class_name(extension, target.nt6);
  if (!create_key_and_value(extension, class_name, target.editor)) return false;
  // Only ".txt" gets the document name and EditFlags, and it gets them only when the class value
  // could be written. The icon is written only when binding.
  if (is_txt(extension) && create_key_and_value(class_name, "テキスト ドキュメント", target.editor)) {
    classes_root().create(internal_to_utf16(class_name.c_str())).set_dword(u"EditFlags", 0x10000);
    if (on) create_key_and_value(class_name + "\\DefaultIcon", kEditorIconTemplate, target.editor);
  }
  const std::string command_key = verb_command_key(class_name, verb);
  if (!on) {
    // The command is emptied rather than removed; the binding is gone all the same.
    create_key_and_value(command_key, "", target.editor);
    // Unbinding gives false even when the emptied command was written.
    return false;
  }
  return create_key_and_value(command_key, kEditorCommandTemplate, target.editor);
}

void list_bound_extensions(Text* list, const AssocTarget& target) {
  if (!list) return;
  text_clear(list);
  const os::RegistryKey root = classes_root();
  std::u16string name;
  // Subkeys are read by index until subkey_name fails. Only names that begin with '.' are checked,
  // and only their edit verb.
  for (uint32_t i = 0; root.subkey_name(i, &name); ++i) {
    if (name.empty() || name[0] != u'.') continue;
    const std::string extension = utf16_to_internal(name);
    if (!is_bound(extension, QXID("EDIT"), target)) continue;
    text_append(list, extension.c_str());
    text_append_newline(list);
  }
}

}  // namespace qx
