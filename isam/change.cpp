#include "isam/change.h"

#include "isam/isamstate.h"
#include "isam/journal.h"

namespace bv::isam {

namespace {

// A scope outlives its fileblock when the fileblock is closed inside it.
bool StillOpen(IsamFileBlockPtr fb) {
    return IsamIsOpen(fb) && fb->ChangeDepth > 0;
}

}  // namespace

IsamChange::IsamChange(IsamFileBlockPtr fb) : fb_(fb) {
    if (!Engine().Started || !IsamIsOpen(fb) || fb->ReadOnly) return;
    if (fb->ChangeDepth++ == 0) {
        fb->ChangeFailed = false;
        fb->ChangeError = 0;
    }
    open_ = true;
}

IsamChange::~IsamChange() {
    if (!open_ || !StillOpen(fb_)) return;
    // The caller's engine state (the error that made it leave) stands.
    IsamOutcomeKept kept;
    if (--fb_->ChangeDepth == 0) Undo();
}

// Replays what the change journalled; a replay that fails stays pending for
// the next call or the next open.
void IsamChange::Undo() {
    if (JournalTouched(fb_)) {
        for (auto& [k, h] : fb_->Op.KeyHeaders) {
            fb_->Key(k).Header = h;
            fb_->Key(k).HeaderChanged = false;
        }
        if (fb_->Op.DataHeaderJournalled) fb_->Header = fb_->Op.FirstData;
        fb_->Rows = fb_->Op.RowsBefore;
        JournalReplay(fb_, true);
    }
    fb_->Op = OpJournal{};
    fb_->ChangeFailed = false;
}

bool IsamChange::Changed() const {
    return open_ && StillOpen(fb_) && (JournalTouched(fb_) || fb_->ChangeFailed);
}

bool IsamChange::Commit() {
    IsamCall call;
    if (!open_) return IsamCheck(fb_, IsamAccess::Write);
    open_ = false;
    if (!StillOpen(fb_)) {
        IsamFail(IsamErrNotAFileBlock);
        return false;
    }
    if (--fb_->ChangeDepth > 0) {
        if (fb_->ChangeFailed) IsamFail(fb_->ChangeError);
        return IsamOk();
    }
    if (fb_->ChangeFailed) {
        const int64_t error = fb_->ChangeError;
        Undo();
        IsamBegin();
        IsamFail(error);
        return false;
    }
    if (JournalCommit(fb_)) {
        fb_->Op = OpJournal{};
        return true;
    }
    const int64_t cause = IsamFaultError();
    const int32_t dos = Engine().DosError;
    Undo();
    IsamBegin();
    IsamNoteDos(dos);
    IsamFail(cause);
    return false;
}

}  // namespace bv::isam
