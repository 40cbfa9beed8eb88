#pragma once
// The key lookups the imports make before they add or change a record.
#include <cstdint>
#include <string>
#include <string_view>

#include "import/layer.h"
#include "registers/registerops.h"

namespace bv::import {

// The key a text is stored under: cut to the key field, and "XXX" for an
// empty one, as the register writes it. Looking up this form, not the longer
// text, finds the record that an earlier import of the same line made, so a
// second import changes it instead of adding a record the index refuses.
std::string StoredKey(std::string_view text, int capacity);

struct Found {
    bool Exst = false;
    bool Fault = false;  // the register failed for another reason than a missing key
    int32_t Rc = 0;
};

// Reads the record of key into the register's working record when it exists.
Found Lookup(Register reg, std::string_view key);

// Writes the register's working record: over the record f found, or as a
// new record when f found none. rc is then the record's number; false when
// the register refused the write.
bool StoreFound(Register reg, const Found& f, int32_t& rc);

}  // namespace bv::import
