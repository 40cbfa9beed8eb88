/*
 * Opens and closes fileblocks that have a single unique key, and looks up records by it. The
 * KeyedRegister template builds its rewrite and delete steps on RecOfKey and KeyedAs.
 */
#include "labels/keyedregister.h"

#include "registers/fileblockopen.h"
#include "registers/storagefailure.h"

namespace {

IsamKeyTable OneKeyTable(uint8_t keyLen) {
    IsamKeyTable t{};
    t.Key[0].KeyLen = keyLen;
    // Adding a key that another record holds then fails, which is how KeyedRegister refuses
    // duplicates.
    t.Key[0].DupsAllowed = 0;
    return t;
}

}  // namespace

bool OpenKeyedRegister(IsamFileBlockPtr& file, const std::string& name, int32_t recLen,
                       uint8_t keyLen, std::string& failure) {
    return OpenOrCreateFileBlock(file, name, recLen, 1, OneKeyTable(keyLen), failure);
}

bool OpenKeyedRegisterToRead(IsamFileBlockPtr& file, const std::string& name, int32_t recLen,
                             std::string& failure) {
    file = nullptr;
    // Checked before opening, so a file of another record length is turned away with file still
    // null.
    if (!FileBlockRecLenFits(name, recLen, failure)) return false;
    if (OpenFileBlockForReading(file, name, failure)) return true;
    file = nullptr;
    // Fills in a general text only when the open left no reason of its own.
    if (failure.empty()) failure = StorageFailureText(name);
    return false;
}

void CloseKeyedRegister(IsamFileBlockPtr& file, bool& open) {
    // Both are reset below, so a second call does nothing.
    if (open && file) CloseFileBlock(file);
    file = nullptr;
    open = false;
}

int32_t RecOfKey(IsamFileBlockPtr fb, const IsamKeyStr& key) {
    int32_t found = 0;
    FindKey(fb, 1, found, key);
    // Any failed search counts as not found, whatever FindKey left in found.
    return IsamSuccess() ? found : 0;
}

bool KeyedAs(IsamFileBlockPtr fb, const IsamKeyStr& key, int32_t n) {
    // Without n > 0 a missing key, found as 0, would count as held by record 0.
    return n > 0 && RecOfKey(fb, key) == n;
}
