// Choice lists of CHOICE controls: comma-separated entries, each optionally keyed by a decimal
// number or a name of up to six characters and a colon ("0:なし,2:HTMLエディタの一覧に登録",
// "なし,細線,太線").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx {

struct ChoiceEntry {
  bool keyed = false;
  uint32_t key = 0;   // the number, or the packed name
  std::string label;  // code page 932
};

std::vector<ChoiceEntry> parse_choice_list(const char* list);

// The entry to select for a field value: the entry keyed by it, else the value as a 0-based
// index; 0 (the first entry) when neither fits.
int choice_index(const std::vector<ChoiceEntry>& entries, uint32_t value);

// The value that selecting the entry stores: its key, or its index when it has none.
uint32_t choice_value(const std::vector<ChoiceEntry>& entries, int index);

}  // namespace qx
