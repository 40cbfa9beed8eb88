/*
 * Walks, opens and looks up registers that have one unique key, number 1. A walk first settles a
 * record number through the index or takes the caller's, then checks its range, and only then
 * reads the record. The lookups all rest on RecOfKey, whose 0 stands for no record.
 */
#include "registers/keyedregister.h"

#include "registers/fileblockopen.h"
#include "registers/storagefailure.h"

namespace bv::registers {

namespace {

IsamKeyTable OneKeyTable(uint8_t keyLen) {
    IsamKeyTable t{};
    t.Key[0].KeyLen = keyLen;
    // Without duplicates one key names at most one record, which RecOfKey and KeyedAs rely on.
    t.Key[0].DupsAllowed = 0;
    return t;
}

}  // namespace

bool KeySelectRecord(IsamFileBlockPtr fb, FixtRtnTypes rtn, const IsamKeyStr& key, int32_t& Rc,
                     bool& FileEnd, void* record) {
    IsamKeyStr k = key;
    // Record numbers run from 1 to FileLen - 1: with a FileLen of 5, record 4 can be read and 5
    // counts as the file's end.
    const int32_t last = FileLen(fb) - 1;
    FileEnd = false;
    bool success = true;
    switch (rtn) {
        case FindRtn:
            FindKey(fb, 1, Rc, k);
            success = IsamSuccess();
            break;
        case NextRtn:
            NextKey(fb, 1, Rc, k);
            success = IsamSuccess();
            FileEnd = !success;
            break;
        case SearchRtn:
            SearchKey(fb, 1, Rc, k);
            success = IsamSuccess();
            break;
        case ClearRtn:
            ClearKey(fb, 1);
            success = IsamSuccess();
            // The 0 makes the check below answer false with FileEnd true, so that clearing reads
            // no record.
            Rc = 0;
            break;
        // These do not move in the index: Rc stays as the caller passed it and only its range is
        // checked.
        case FindRcRtn:
        case RcRtn:
        case PrevRtn:
            break;
    }
    FileEnd = FileEnd || Rc > last;
    const bool there = !FileEnd && success && Rc > 0;
    // FileEnd thus also becomes true after a search that found nothing, not just at the end of a
    // walk.
    FileEnd = !there;
    if (!there) return false;
    GetRec(fb, Rc, record);
    if (IsamSuccess()) return true;
    FileEnd = true;
    return false;
}

bool OpenKeyedRegister(IsamFileBlockPtr& file, const std::string& name, int32_t recLen,
                       uint8_t keyLen, std::string& failure) {
    return OpenOrCreateFileBlock(file, name, recLen, 1, OneKeyTable(keyLen), failure);
}

bool OpenKeyedRegisterToRead(IsamFileBlockPtr& file, const std::string& name, int32_t recLen,
                             std::string& failure) {
    file = nullptr;
    if (!FileBlockRecLenFits(name, recLen, failure)) return false;
    if (OpenFileBlockForReading(file, name, failure)) return true;
    file = nullptr;
    // A text already set, such as the one about an unfinished change, is kept.
    if (failure.empty()) failure = StorageFailureText(name);
    return false;
}

void CloseKeyedRegister(IsamFileBlockPtr& file, bool& open) {
    if (open && file) CloseFileBlock(file);
    file = nullptr;
    open = false;
}

int32_t RecOfKey(IsamFileBlockPtr fb, const IsamKeyStr& key) {
    int32_t found = 0;
    FindKey(fb, 1, found, key);
    return IsamSuccess() ? found : 0;
}

bool KeyedAs(IsamFileBlockPtr fb, const IsamKeyStr& key, int32_t n) {
    // Without the test of n, a missing key, found as 0, would match record 0.
    return n > 0 && RecOfKey(fb, key) == n;
}

bool KeyTakenByOther(IsamFileBlockPtr fb, const IsamKeyStr& key, int32_t ownRec) {
    const int32_t found = RecOfKey(fb, key);
    // If record 7 holds the key, ownRec 7 gives false, while 0 or 3 gives true.
    return found != 0 && found != ownRec;
}

}  // namespace bv::registers
