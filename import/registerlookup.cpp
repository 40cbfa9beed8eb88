/*
 * Finds a record by its key and writes it back, or adds it when none was found.
 */
#include "import/registerlookup.h"

#include "isam/efiler.h"

namespace bv::import {

std::string StoredKey(std::string_view text, int capacity) {
    std::string key(text.substr(0, size_t(capacity)));
    return key.empty() ? std::string("XXX") : key;
}

Found Lookup(Register reg, std::string_view key) {
    Found f;
    bool end = false;
    FixtSelect(reg, FindRtn, key, f.Rc, f.Exst, end);
    // A key that is merely missing is no fault, so callers can tell a new record from a failing
    // register.
    f.Fault = !f.Exst && !IsamSuccess() && IsamErrorClass() != IsamClassNotFound;
    return f;
}

bool StoreFound(Register reg, const Found& f, int32_t& rc) {
    rc = f.Rc;
    return f.Exst ? PutRecSelect(reg, rc) : AddRecSelect(reg, true, rc);
}

}  // namespace bv::import
