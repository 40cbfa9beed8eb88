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
//
// Flushes of a change. Its calls only add before-images to the journal in
// memory and write what those images do not protect: a record appended
// beyond the count of the data header in the file, and index rows beyond
// the index file's rows (a replay, or the next open, cuts both off). Key
// pages and headers stay in the page cache, the data header in memory, and
// the writes into records the header counts (an overwrite in place, a
// reused free record, a deletion's link) wait in memory too. The next flush
// of the journal writes all images made so far in one sealed append and
// then lets those writes through: an evicted dirty page, a page given back
// to the free chain, and the commit. So a change of any number of calls
// flushes four times at most, each of which durability needs:
//   1. the journal, before anything it protects is overwritten;
//   2. and 3. the data and the index file at the commit (each only when the
//      change wrote it), before the journal is emptied: the replay must not
//      undo a change whose writes are lost. The index file's writes are
//      sent to the disk with the data file's, before the first of the two
//      flushes, so that the second finds them done and waits for the disk's
//      flush alone;
//   4. the emptied journal: until it is durable, a power loss still rolls
//      the change back (whole, but no longer durable once Commit returned).
// A record's image before an overwrite lies in the journal itself, so it
// costs no flush of its own. A page given back to the free chain flushes the
// journal before its link is written; placing such calls after those that
// only journal lets their images share that flush.
#include "isam/efiler.h"
#include "isam/layer.h"

namespace bv::isam {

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
    // Whether a call inside has changed the fileblock so far, or failed.
    bool Changed() const;

private:
    void Undo();

    IsamFileBlockPtr fb_;
    bool open_ = false;
};

}  // namespace bv::isam
