// Finding a help section in the release notes kept by the setup window.
#include "setup/help_section.h"

#include "core/format.h"

namespace qx {
namespace {

constexpr std::string_view kSectionStart = "＿∥";

// The line at pos without its line end, and the start of the next line.
std::string_view line_at(std::string_view s, size_t pos, size_t* next) {
  size_t end = s.find('\n', pos);
  *next = end == std::string_view::npos ? s.size() : end + 1;
  if (end == std::string_view::npos) end = s.size();
  if (end > pos && s[end - 1] == '\r') --end;
  return s.substr(pos, end - pos);
}

}  // namespace

Id help_section_id(Id command) {
  return command == QXID("HLPSUP") ? QXID("SETUP") : command;
}

bool help_section(std::string_view notes, Id id, std::string* out) {
  char marker[64];
  format_to_buffer(marker, "＿∥.a.help.%id∥＿", id);
  size_t pos = 0;
  size_t next = 0;
  while (pos < notes.size() && line_at(notes, pos, &next) != marker) pos = next;
  if (pos >= notes.size()) return false;
  const size_t start = next;
  size_t end = start;
  for (pos = start; pos < notes.size(); pos = next) {
    const std::string_view line = line_at(notes, pos, &next);
    if (line.substr(0, kSectionStart.size()) == kSectionStart) break;
    if (!line.empty()) end = next;
  }
  out->assign(notes.substr(start, end - start));
  return true;
}

}  // namespace qx
