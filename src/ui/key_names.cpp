// The table of named keys.
#include "ui/key_names.h"

#include <cstring>

namespace qx {

namespace {

// The entry with code 0 ends every scan, so no key with code 0 can be named; lookups are linear
// and the first match wins.
constexpr KeyName kNames[] = {
    {34, "PageDown"},  {33, "PageUp"},   {45, "Insert"}, {46, "Delete"}, {38, "Up"},   {37, "Left"},
    {39, "Right"},     {40, "Down"},     {36, "Home"},   {35, "End"},    {27, "Esc"},  {9, "Tab"},
    {8, "BS"},         {13, "Enter"},    {32, "Space"},  {112, "F1"},    {113, "F2"},  {114, "F3"},
    {115, "F4"},       {116, "F5"},      {117, "F6"},    {118, "F7"},    {119, "F8"},  {120, "F9"},
    {121, "F10"},      {122, "F11"},     {123, "F12"},   {124, "F13"},   {125, "F14"}, {126, "F15"},
    {166, "BackWard"}, {167, "ForWard"}, {0, nullptr},
};

}  // namespace

const KeyName* key_name_table() {
  return kNames;
}

const char* key_name(uint32_t code) {
  // Codes above 255 never match a table entry.
  for (const KeyName* k = kNames; k->code; ++k) {
    if (k->code == code) return k->name;
  }
  return nullptr;
}

uint8_t key_code_of_name(const char* name, size_t n) {
  for (const KeyName* k = kNames; k->code; ++k) {
    // Lengths are compared first, so "F1" does not match the prefix of "F10"; the comparison is
    // case-sensitive.
    if (std::strlen(k->name) == n && std::memcmp(k->name, name, n) == 0) return k->code;
  }
  return 0;
}

}  // namespace qx
