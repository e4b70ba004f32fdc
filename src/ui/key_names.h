// The named keys of key texts ("{Enter}", "{F1}"): virtual-key code and name.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

struct KeyName {
  uint8_t code;  // virtual-key code; 0 ends the table
  const char* name;
};

// The 32 named keys in their fixed order, followed by an entry with code 0.
const KeyName* key_name_table();

// The name of a key, or null when it has none.
const char* key_name(uint32_t code);

// The code of the key named by the n bytes at name, or 0.
uint8_t key_code_of_name(const char* name, size_t n);

}  // namespace qx
