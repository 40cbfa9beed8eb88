#pragma once
// Helpers of the B-tree pages shared by the key operations and their tests.
// Internal to isam/.
#include <cstdint>

#include "foundation/shortstr.h"
#include "isam/layer.h"

namespace bv::isam {

// Keys compare as unsigned bytes over the shorter length; then the shorter
// key is the smaller. Negative, 0 or positive.
int CompareKeys(const uint8_t* a, int alen, const uint8_t* b, int blen);

// The binary search of one page. entries points at entry 1; count entries of
// entryLen bytes. Without dups only keys are compared.
struct PageSearch {
    bool Found;
    int Mid;  // the matching entry when Found
    int Hi;   // else: the sought entry belongs after entry Hi (0: before entry 1)
};
PageSearch SearchPage(const uint8_t* entries, int count, int entryLen, int keyLen, bool dups,
                      const IsamKeyStr& key, int32_t ref);

}  // namespace bv::isam
