#pragma once
// The numbered message catalogue: a fixed table from message number to a
// Swedish text (1252), and its English beside it. Numbers 0..17 and 100..106 are the system's file
// errors, 9500..10499 the storage engine's errors ("Btree: ..."). A number
// without an entry never fails: it yields one of two fallback texts.
#include <cstdint>
#include <span>

#include "foundation/layer.h"
#include "foundation/shortstr.h"
#include "foundation/wording.h"

namespace bv::foundation {

// The catalogue text of number, at most 100 characters. Entries 101 and 10193
// hold their letters in the OEM code page; ShowMsg repairs them when shown.
MyMsgStrng MsgText(int32_t number);
// Whether number has a text of its own, so that MsgText gives neither of the
// fallback texts.
bool HasMsgText(int32_t number);
// The same text as words in both languages, for a message that embeds it and
// is shown or printed in its place's language. Its Swedish is MsgText's,
// whole (not cut at 100 characters) and with the OEM-stored letters in 1252.
Wording MsgWording(int32_t number);

struct MsgEntry {
    int32_t Number;
    TextPair Text;  // the engine's entries without their "Btree: "
    bool Oem =
        false;  // its Swedish stored with å and ö of code page 850, as the old table had them
};
// The written entries, for the check that each has both its texts.
std::span<const MsgEntry> MsgEntries();

// The file error numbers the catalogue knows, for mapping this system's own
// error conditions onto them (see errno mapping in the file layer).
enum FileErrorNumber : int32_t {
    ErrFileNotFound = 2,
    ErrPathNotFound = 3,
    ErrTooManyOpenFiles = 4,
    ErrAccessDenied = 5,
    ErrInvalidHandle = 6,
    ErrOutOfMemory = 8,
    ErrInvalidAccessMode = 12,
    ErrInvalidDrive = 15,
    ErrReadPastEnd = 100,
    ErrWriteFailed = 101,
    ErrFileNotOpen = 103,
    ErrNotOpenForReading = 104,
    ErrNotOpenForWriting = 105,
    ErrInvalidNumber = 106,
};

}  // namespace bv::foundation
