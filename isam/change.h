#pragma once
// A change of a fileblock made of several engine calls (a register record
// with its key, a re-keying, a deletion with its un-keying) that is whole or
// absent after a crash at any point: its calls share one journal of
// before-images, which is emptied only when the whole change is durable. The
// next open of a fileblock whose change was cut short replays the journal
// and finds the state before the change.
//
// A call inside the change that fails leaves the fileblock as before the
// change; the change then refuses its further calls with that call's error
// and cannot commit. A change ended without Commit (an early return) is
// undone. Changes on one fileblock nest: only the outermost one commits.
// A single engine call outside a change is a change of its own, as always.
#include "isam/efiler.h"

class IsamChange {
public:
    // Opens a change on fb. On a fileblock that is not open for writing the
    // scope does nothing: the calls inside refuse on their own.
    explicit IsamChange(IsamFileBlockPtr fb);
    ~IsamChange();
    IsamChange(const IsamChange&) = delete;
    IsamChange& operator=(const IsamChange&) = delete;

    // Makes the change durable and ends it. Sets the engine state as an
    // engine call does: false when a call inside failed or when the change
    // could not be made durable; either way nothing of it stands.
    bool Commit();

private:
    void Undo();

    IsamFileBlockPtr fb_;
    bool open_ = false;
};
