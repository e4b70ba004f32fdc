// The name parts of a path, separators, joining and normalising: string work only.
#include <vector>

#include "core/path.h"
#include "core/path_internal.h"
#include "core/wide.h"
#include "os/files.h"

namespace qx {
namespace path_impl {

char separator_for(const std::string& s) {
  char sep = 0;
  each_char(s, [&](size_t i) {
    if (!sep && is_sep(s[i])) sep = s[i];
  });
  return sep ? sep : '\\';
}

size_t file_name_offset(const std::string& s) {
  size_t at = s.size() >= 2 && is_letter(s[0]) && s[1] == ':' ? 2 : 0;
  each_char(s, [&](size_t i) {
    if (is_sep(s[i])) at = i + 1;
  });
  return at;
}

bool ends_with_sep(const std::string& s) {
  bool last = false;
  each_char(s, [&](size_t i) { last = is_sep(s[i]); });
  return last;
}

std::string whole(TextArg a) {
  if (!a.p) return {};
  if (is_text(a.p)) {
    Text* t = const_cast<Text*>(static_cast<const Text*>(a.p));
    return std::string(text_contents(t), static_cast<size_t>(text_length(t)));
  }
  return static_cast<const char*>(a.p);
}

std::string field(TextArg a) {
  intptr_t n = 0;
  const char* p = a.p ? text_field(a, &n) : nullptr;
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

void assign(Text* t, const std::string& s) {
  text_clear(t);
  text_append_bytes(t, s.data(), static_cast<intptr_t>(s.size()));
}

}  // namespace path_impl

using namespace path_impl;

namespace {

// Length of the root: "X:\", "X:", "\\server\share\", or one leading separator; 0 for none.
// Separators after the first with no server name between them are doubled separators.
size_t root_length(const std::string& s) {
  if (s.size() >= 2 && is_letter(s[0]) && s[1] == ':') return s.size() >= 3 && is_sep(s[2]) ? 3 : 2;
  if (s.size() >= 3 && is_sep(s[0]) && is_sep(s[1]) && !is_sep(s[2])) {
    int seps = 0;
    size_t end = s.size();
    each_char(s, [&](size_t i) {
      if (i >= 2 && end == s.size() && is_sep(s[i]) && ++seps == 2) end = i + 1;
    });
    return end;
  }
  return !s.empty() && is_sep(s[0]) ? 1 : 0;
}

}  // namespace

bool path_is_absolute(const char* path) {
  if (!path) return false;
  const std::string s(path);
  if (s.size() >= 3 && is_letter(s[0]) && s[1] == ':' && is_sep(s[2])) return true;
  if (s.size() >= 3 && s[0] == '\\' && s[1] == '\\' && !is_sep(s[2])) {
    bool has_sep = false;
    each_char(s, [&](size_t i) { has_sep |= i >= 2 && is_sep(s[i]); });
    if (has_sep) return true;
  }
  return s.find("://") != std::string::npos;
}

std::string path_normalize(const std::string& path) {
  // URL-like paths are left alone; "C://x" is a drive path with doubled separators.
  const size_t url = path.find("://");
  if (url != std::string::npos && url != 1) return path;
  const size_t root = root_length(path);
  const char fallback = separator_for(path);
  // Each name keeps the separator that followed it: turning a '/' into a '\' after a stray
  // lead byte would join the two into one double-byte character.
  struct Part {
    std::string name;
    char sep;
  };
  std::vector<Part> parts;
  std::string part;
  bool folder = false;  // the result names a folder: keep a trailing separator
  auto take = [&](char sep) {
    folder = part == "." || part == "..";
    if (part == "..") {
      if (!parts.empty() && parts.back().name != "..") {
        parts.pop_back();
      } else if (root == 0) {
        parts.push_back({part, sep});  // a relative path keeps what it cannot resolve
      }                                // above a root, ".." stays at the root
    } else if (!part.empty() && part != ".") {
      parts.push_back({part, sep});
    }
    part.clear();
  };
  const std::string rest = path.substr(root);
  each_char(rest, [&](size_t i) {
    if (is_sep(rest[i])) {
      take(rest[i]);
    } else {
      part.append(rest, i, static_cast<size_t>(text_char_len(rest.c_str() + i)));
    }
  });
  if (!part.empty()) {
    take(0);
  } else if (!rest.empty()) {
    folder = true;
  }
  // A relative path whose first name looks like a drive ("./B:x") keeps its "." so as not to
  // turn into a path on that drive.
  if (root == 0 && !parts.empty() && parts[0].name.size() >= 2 && is_letter(parts[0].name[0]) &&
      parts[0].name[1] == ':') {
    parts.insert(parts.begin(), Part{".", fallback});
  }
  std::string out = path.substr(0, root);
  for (size_t i = 0; i < parts.size(); ++i) {
    out += parts[i].name;
    if (i + 1 < parts.size() || folder) out += parts[i].sep ? parts[i].sep : fallback;
  }
  // Nothing left of a relative path: its own folder.
  return out.empty() && !path.empty() ? std::string(".") : out;
}

std::string path_impl::join_paths(const std::string& base, const std::string& name) {
  std::string out;
  if (path_is_absolute(name.c_str())) {
    out = name;
  } else if (name.size() >= 2 && name[0] == '.' && is_sep(name[1])) {
    out = utf16_to_internal(os::current_directory());
    if (!ends_with_sep(out)) out += separator_for(out);
    out += name.substr(2);
  } else if (!name.empty() && is_sep(name[0])) {
    const bool drive = base.size() >= 2 && is_letter(base[0]) && base[1] == ':';
    out = (drive ? base.substr(0, 2) : std::string()) + name;
  } else {
    out = base.substr(0, file_name_offset(base)) + name;
  }
  return path_normalize(out);
}

void path_join(Text* path, TextArg other) {
  if (path) assign(path, join_paths(whole(path), field(other)));
}

void path_add_separator(Text* path) {
  const std::string s = whole(path);
  if (!path || s.empty() || ends_with_sep(s)) return;
  text_to_end(path);
  const char sep[2] = {separator_for(s), 0};
  text_append_bytes(path, sep, 1);
}

void path_strip_separator(Text* path) {
  const std::string s = whole(path);
  if (!path || !ends_with_sep(s) || s.size() <= root_length(s)) return;
  if (ends_with_sep(s.substr(0, s.size() - 1))) return;  // a doubled separator stays
  text_set_pos(path, text_length(path) - 1);
  text_delete(path, 1);
}

const char* path_file_name(TextArg path) {
  if (!path.p) return nullptr;
  const char* p = is_text(path.p) ? text_contents(const_cast<Text*>(static_cast<const Text*>(path.p)))
                                  : static_cast<const char*>(path.p);
  return p + file_name_offset(p);
}

const char* path_extension(Text* path) {
  if (!path) return nullptr;
  const char* p = text_contents(path);
  const std::string s(p, static_cast<size_t>(text_length(path)));
  size_t dot = s.size();
  each_char(s, [&](size_t i) {
    if (s[i] == '.') dot = i;
    if (is_sep(s[i]) || s[i] == ':') dot = s.size();
  });
  return p + dot;
}

void path_set_extension(Text* path, const char* extension) {
  if (!path) return;
  const intptr_t at = path_extension(path) - text_contents(path);
  text_set_pos(path, at);
  text_delete(path, text_length(path) - at);
  text_to_end(path);
  if (extension && *extension)
    text_append_bytes(path, extension, static_cast<intptr_t>(std::string(extension).size()));
}

}  // namespace qx
