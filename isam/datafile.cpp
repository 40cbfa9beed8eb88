// The data file: fixed-length records in slots, a LIFO free chain through the
// status words, and the header written back after every change.
#include <cstring>

#include "isam/efiler.h"
#include "isam/isamstate.h"
#include "isam/journal.h"

namespace {

int64_t SlotOffset(const IsamFileBlock* fb, int32_t ref) {
    return int64_t(ref) * fb->Header.RecLen;
}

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
// a change the flush and the emptying wait for its end.
bool FinishRecordOp(IsamFileBlock* fb, bool header = true) {
    return (!header || WriteHeader(fb)) && (JournalInChange(fb) || FileFlush(fb->Dat.get())) &&
           JournalEnd(fb);
}

}  // namespace

void AddRec(IsamFileBlockPtr fb, int32_t& ref, const void* record) {
    IsamBegin();
    ChangeCall call(fb);
    if (!IsamCheck(fb, IsamAccess::Write) || !JournalBegin(fb)) return;
    const DataFileHeader before = fb->Header;
    int32_t number;
    int32_t link = JournalNoLink;
    if (fb->Header.FreeHead == -1) {
        number = fb->Header.RecCount + 1;
        fb->Header.RecCount = number;
    } else {
        number = fb->Header.FreeHead;
        int32_t next = 0;
        bool inRange = number >= 1 && number <= fb->Header.RecCount;
        if (inRange && !FileRead(fb->Dat.get(), SlotOffset(fb, number), &next, 4)) {
            JournalAbandon(fb);
            return;
        }
        if (!inRange || !(next == -1 || (next >= 1 && next <= fb->Header.RecCount))) {
            JournalAbandon(fb);
            IsamFail(IsamErrFreeChainDamaged);
            return;
        }
        fb->Header.FreeHead = next;
        fb->Header.FreeCount -= 1;
        link = next;
    }
    // Backup slots of the change lie beyond the records it may still append.
    if (fb->Op.BackupNext != 0 && number >= fb->Op.BackupNext - int32_t(fb->Op.ImagedRecs.size())) {
        fb->Header = before;
        JournalAbandon(fb);
        IsamFail(IsamErrAddRecUndone);
        return;
    }
    JournalNewRecord(fb, number);
    // A record appended inside a change overwrites nothing: its header waits
    // for the change's one flush of the journal instead of a flush of its own.
    if (JournalInChange(fb) && link == JournalNoLink) {
        JournalDataHeaderLater(fb, before);
        if (!FileWrite(fb->Dat.get(), SlotOffset(fb, number), record, fb->Header.RecLen)) {
            UndoRecordOp(fb, before, 10001);
            return;
        }
        ref = number;
        return;
    }
    if (!JournalDataHeader(fb, before, link) ||
        !FileWrite(fb->Dat.get(), SlotOffset(fb, number), record, fb->Header.RecLen) ||
        !FinishRecordOp(fb)) {
        UndoRecordOp(fb, before, IsamErrAddRecUndone);
        return;
    }
    ref = number;
}

void GetRec(IsamFileBlockPtr fb, int32_t ref, void* record, bool /*lockflag*/) {
    IsamBegin();
    if (!IsamCheck(fb, IsamAccess::Read)) return;
    FileRead(fb->Dat.get(), SlotOffset(fb, ref), record, fb->Header.RecLen);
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
    if (!FileRead(fb->Dat.get(), SlotOffset(fb, ref), &status, 4)) {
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
// Its bytes before the call are saved first, so that a crash or a failed
// write leaves the record whole as it was.
void PutRec(IsamFileBlockPtr fb, int32_t ref, const void* record, bool /*lockflag*/) {
    IsamBegin();
    ChangeCall call(fb);
    if (!IsamCheck(fb, IsamAccess::Write)) return;
    if (ref == 0) {
        IsamFail(IsamErrPutRecZero);
        return;
    }
    if (!BeginOnRecordInUse(fb, ref)) return;
    const DataFileHeader before = fb->Header;
    if (!JournalRecordImage(fb, ref) ||
        !FileWrite(fb->Dat.get(), SlotOffset(fb, ref), record, fb->Header.RecLen) ||
        !FinishRecordOp(fb, false)) {
        const int64_t cause = IsamError();
        fb->Header = before;
        if (JournalReplay(fb, true)) IsamFail(cause);
    }
}

void DeleteRec(IsamFileBlockPtr fb, int32_t ref) {
    IsamBegin();
    ChangeCall call(fb);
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
    if (!FileWrite(fb->Dat.get(), SlotOffset(fb, ref), &head, 4) || !FinishRecordOp(fb))
        UndoRecordOp(fb, before, IsamErrDeleteRecUndone);
}

int32_t UsedRecs(IsamFileBlockPtr fb) {
    IsamBegin();
    if (!IsamCheck(fb, IsamAccess::Read)) return 0;
    return fb->Header.RecCount - fb->Header.FreeCount;
}

int32_t FileLen(IsamFileBlockPtr fb) {
    IsamBegin();
    if (!IsamCheck(fb, IsamAccess::Read)) return 0;
    return fb->Header.RecCount + 1;
}
