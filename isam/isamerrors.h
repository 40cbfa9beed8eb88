#pragma once
// The storage engine's error numbers. They are part of the file format's
// contract: callers and the message catalogue (foundation/messages.cpp, texts
// "Btree: ...") know them by number, so no value may ever change.
#include <cstdint>

#include "isam/layer.h"

namespace bv::isam {

enum IsamErrorNumber : int64_t {
    // File system faults, mapped from the system's error at open, create and
    // delete.
    IsamErrPathNotFound = 9900,
    IsamErrTooManyOpenFiles = 9901,
    IsamErrFileNotFound = 9903,
    IsamErrInvalidHandle = 9904,
    IsamErrInvalidAccess = 9908,

    // Engine start: fewer page buffers obtained than a descent needs.
    IsamErrPageStackTooSmall = 10000,

    // A write failed and the journal replay restored the state before the
    // call; the class-3 range is 10001..10009.
    IsamErrAddRecUndone = 10001,
    IsamErrDeleteRecUndone = 10002,
    IsamErrAddKeyUndone = 10003,
    IsamErrDeleteKeyUndone = 10004,
    IsamErrUndoneLast = 10009,

    // Creating and opening fileblocks.
    IsamErrIndexOpen = 10010,  // the index file cannot be opened, or the open mark is set
    IsamErrRecLenTooSmall = 10020,
    IsamErrNoMemoryForKeys = 10030,
    IsamErrTooManyKeys = 10050,
    IsamErrKeyLenOutOfRange = 10055,
    IsamErrBadHeader = 10060,  // more keys than allowed, or files shorter than their headers
    IsamErrNoMemoryForBlock = 10090,
    IsamErrNoMemoryForOpen = 10100,
    IsamErrBadPageLen = 10120,
    IsamErrBadIndexKeyLen = 10121,
    IsamErrBadPageSize = 10122,
    IsamErrNotOpen = 10080,
    IsamErrCloseFailed = 10160,

    // Common checks of every operation.
    IsamErrReadOnly = 10065,
    IsamErrBadKeyNr = 10164,
    IsamErrNotAFileBlock = 10445,
    IsamErrNotStarted = 10455,

    // Reads and writes.
    IsamErrShortRead = 10070,
    IsamErrShortWrite = 10075,
    IsamErrGeneral = 10140,  // any other failing system call, or an offset beyond 2 GB
    // A page of a tree that cannot be one: its count out of range, a descent
    // deeper than a tree grows, an empty page where entries must be. Of the
    // same class as 10140, so that every caller treats it as it did before it
    // had a number of its own; the catalogue has no text for it and shows
    // its number.
    IsamErrPageDamaged = 10141,

    // Records and keys.
    IsamErrKeyTooLong = 10125,
    IsamErrPutRecZero = 10130,
    IsamErrRecOutOfRange = 10135,
    IsamErrFreeChainDamaged = 10170,
    IsamErrReplayFailed = 10180,
    IsamErrKeyNotFound = 10200,  // FindKey; the not-found range is 10200..10299
    IsamErrSearchNotFound = 10210,
    IsamErrDeleteKeyNotFound = 10220,
    IsamErrKeyExists = 10230,
    IsamErrNoNextKey = 10250,
    IsamErrNotFoundLast = 10299,

    IsamErrBadMode = 10310,
    IsamErrLockFailed = 10330,
    IsamErrReorgFileNotFound = 10410,
    IsamErrReplayReadOnly = 10430,
    IsamErrAlreadyStarted = 10450,
    IsamErrTooFewPageBuffers = 10451,
};

// The classes IsamErrorClass sorts the numbers into.
enum IsamErrorClassNr : int {
    IsamClassNone = 0,
    IsamClassNotFound = 1,  // not found, or no further entry
    IsamClassAccess = 2,    // file and access faults
    IsamClassUndone = 3,    // a failed write that the journal undid
    IsamClassOther = 4,
};

}  // namespace bv::isam
