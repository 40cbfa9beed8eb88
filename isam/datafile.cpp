// The data file: fixed-length records in slots, a LIFO free chain through the
// status words, and the header written back after every change.
#include <cstring>

#include "isam/efiler.h"
#include "isam/isamstate.h"
#include "isam/journal.h"

namespace bv::isam {

namespace {

bool WriteHeader(IsamFileBlock* fb) {
    fb->Header.OpenMark = 0;
    return FileWrite(fb->Dat.get(), 0, &fb->Header, sizeof(DataFileHeader));
}

// A write of the operation failed: the header in memory returns to before,
// the journal puts the files back, and repaired is reported when it could.
void UndoRecordOp(IsamFileBlock* fb, const DataFileHeader& before, int64_t repaired) {
    fb->Header = before;
    if (JournalReplay(fb, true)) IsamFail(repaired);
}

// Ends a record operation: header, data file durable, journal emptied. Inside
// a change the header, the flush and the emptying wait for its commit.
bool FinishRecordOp(IsamFileBlock* fb, bool header = true) {
    if (JournalInChange(fb)) {
        fb->Op.DataHeaderDeferred = fb->Op.DataHeaderDeferred || header;
        return true;
    }
    return (!header || WriteHeader(fb)) && FileFlush(fb->Dat.get()) && JournalEnd(fb);
}

// Takes a record number: the free head, or one appended. link is the link to
// restore when a free record is taken (-2 for an append). False, with the
// header as before, when the free chain is damaged or cannot be read.
bool TakeNumber(IsamFileBlock* fb, int32_t& number, int32_t& link) {
    link = JournalNoLink;
    if (fb->Header.FreeHead == -1) {
        number = fb->Header.RecCount + 1;
        fb->Header.RecCount = number;
        return true;
    }
    number = fb->Header.FreeHead;
    int32_t next = 0;
    const bool inRange = number >= 1 && number <= fb->Header.RecCount;
    if (inRange && !JournalRecordRead(fb, number, &next, 4)) return false;
    if (!inRange || !(next == -1 || (next >= 1 && next <= fb->Header.RecCount))) {
        IsamFail(IsamErrFreeChainDamaged);
        return false;
    }
    fb->Header.FreeHead = next;
    fb->Header.FreeCount -= 1;
    link = next;
    return true;
}

}  // namespace

void AddRec(IsamFileBlockPtr fb, int32_t& ref, const void* record) {
    IsamCall call;
    ChangeCall change(fb);
    if (!IsamCheck(fb, IsamAccess::Write) || !JournalBegin(fb)) return;
    const DataFileHeader before = fb->Header;
    int32_t number = 0, link = JournalNoLink;
    if (!TakeNumber(fb, number, link)) {
        JournalAbandon(fb);
        return;
    }
    // A record freed earlier in the change holds its bytes from before the
    // change only where the deletion's link did not go: they are saved whole.
    const bool freedHere = link != JournalNoLink && fb->Op.FreedRecs.count(number);
    if (freedHere && !JournalRecordImage(fb, number)) {
        UndoRecordOp(fb, before, IsamErrAddRecUndone);
        return;
    }
    JournalNewRecord(fb, number);
    // A record appended inside a change overwrites nothing: its header waits
    // for the change's one flush of the journal instead of a flush of its own.
    bool journalled = true;
    if (JournalInChange(fb) && link == JournalNoLink)
        JournalDataHeaderLater(fb, before);
    else
        journalled = JournalDataHeader(fb, before, link);
    if (!journalled || !JournalRecordWrite(fb, number, record, fb->Header.RecLen) ||
        !FinishRecordOp(fb)) {
        UndoRecordOp(fb, before, IsamErrAddRecUndone);
        return;
    }
    ref = number;
}

void GetRec(IsamFileBlockPtr fb, int32_t ref, void* record, bool /*lockflag*/) {
    IsamCall call;
    if (!IsamCheck(fb, IsamAccess::Read)) return;
    JournalRecordRead(fb, ref, record, fb->Header.RecLen);
}

// Begins the journal of an operation on record ref, which must lie in
// 1..RecCount and be in use (status word 0); 10135 otherwise, with nothing
// begun.
static bool BeginOnRecordInUse(IsamFileBlockPtr fb, int32_t ref) {
    if (ref < 1 || ref > fb->Header.RecCount) {
        IsamFail(IsamErrRecOutOfRange);
        return false;
    }
    if (!JournalBegin(fb)) return false;
    int32_t status = 0;
    if (!JournalRecordRead(fb, ref, &status, 4)) {
        JournalAbandon(fb);
        return false;
    }
    if (status != 0) {
        JournalAbandon(fb);
        IsamFail(IsamErrRecOutOfRange);
        return false;
    }
    return true;
}

// Only a record in use is overwritten: a number beyond RecCount would grow
// the file past its header, and a free record holds a link of the chain.
// Its bytes before the call are journalled first, so that a crash or a
// failed write leaves the record whole as it was.
void PutRec(IsamFileBlockPtr fb, int32_t ref, const void* record, bool /*lockflag*/) {
    IsamCall call;
    ChangeCall change(fb);
    if (!IsamCheck(fb, IsamAccess::Write)) return;
    if (ref == 0) {
        IsamFail(IsamErrPutRecZero);
        return;
    }
    if (!BeginOnRecordInUse(fb, ref)) return;
    const DataFileHeader before = fb->Header;
    if (!JournalRecordImage(fb, ref) || !JournalRecordWrite(fb, ref, record, fb->Header.RecLen) ||
        !FinishRecordOp(fb, false)) {
        const int64_t cause = IsamFaultError();
        fb->Header = before;
        if (JournalReplay(fb, true)) IsamFail(cause);
    }
}

void DeleteRec(IsamFileBlockPtr fb, int32_t ref) {
    IsamCall call;
    ChangeCall change(fb);
    if (!IsamCheck(fb, IsamAccess::Write)) return;
    // A record already in the free chain is refused: deleting it again would
    // link the chain into a loop.
    if (!BeginOnRecordInUse(fb, ref)) return;
    const DataFileHeader before = fb->Header;
    if (!JournalDeleteRec(fb, before, ref)) {
        UndoRecordOp(fb, before, IsamErrDeleteRecUndone);
        return;
    }
    int32_t head = fb->Header.FreeHead;
    fb->Header.FreeHead = ref;
    fb->Header.FreeCount += 1;
    if (!JournalRecordWrite(fb, ref, &head, 4) || !FinishRecordOp(fb))
        UndoRecordOp(fb, before, IsamErrDeleteRecUndone);
}

int32_t UsedRecs(IsamFileBlockPtr fb) {
    IsamCall call;
    if (!IsamCheck(fb, IsamAccess::Read)) return 0;
    return fb->Header.RecCount - fb->Header.FreeCount;
}

int32_t FileLen(IsamFileBlockPtr fb) {
    IsamCall call;
    if (!IsamCheck(fb, IsamAccess::Read)) return 0;
    return fb->Header.RecCount + 1;
}

}  // namespace bv::isam
