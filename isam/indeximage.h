#pragma once
// An index file made whole in memory from the entries it is to hold: the way
// a damaged index is built again from its data file's records, to be written
// beside the old one and renamed over it, so that a kill leaves the old index
// or the new one.
//
// Each tree is built bottom-up as the engine's own insertions could have left
// it: every leaf at the same depth, every page but the root holding at least
// PageSize/2 entries, no free pages. The engine then adds and deletes on it as
// on any other.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "isam/fileio.h"
#include "isam/layer.h"
#include "isam/verify.h"

namespace bv::isam {

struct IndexKeyEntries {
    int32_t KeyLen = 0;  // 1..30
    bool DupsAllowed = false;
    // (key, record number), in any order; keys of at most KeyLen characters.
    std::vector<std::pair<std::string, int32_t>> Entries;
};

// The bytes of an index file whose key k holds keys[k - 1]. False, with why,
// when an entry cannot be held: a key longer than KeyLen, a key (or, with
// duplicates, a key and record number) twice.
bool IndexFileImage(std::vector<IndexKeyEntries> keys, std::string& image, std::string& why);

// Checks fileblock name as it would stand with image in place of its index
// file; nothing is written.
VerifyResult VerifyWithIndexImage(IsamFileSystem& fs, std::string_view name,
                                  const std::string& image, const VerifyOptions& options);

}  // namespace bv::isam
