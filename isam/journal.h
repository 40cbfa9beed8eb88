#pragma once
// The write journal in the dialog file: before-images of the headers, pages
// and records a change alters, made durable before anything they protect is
// overwritten, and emptied when the change is complete. A replay writes them
// back. A change is one modifying engine call, or all the calls inside an
// open IsamChange (isam/change.h). Internal to isam/.
//
// Replay rules beyond the plain format:
// - Entries are made in batches, one append per flush of the journal, each
//   ending with a seal (isam/fileformat.h). Only entries up to the last whole
//   seal are replayed: after it the file may hold an append that was never
//   flushed, torn or with zeros where its bytes were lost, and nothing such
//   an entry protects has been overwritten. A journal without seals (from
//   another writer) is read as the plain format says.
// - The entries are applied newest first, so that the first image of each
//   header, page and free-chain link (the state before the change) is the
//   one that stands. Within a flush the entries are also laid out so that a
//   replay that applies them oldest first, letting the last header image
//   win, ends in the same state.
// - An entry naming a record, page or count beyond what its file can have
//   held while the change ran (its size now, plus the slots or rows a change
//   appends) is damage: the replay fails before it writes into the data or
//   index file.
#include <cstdint>

#include "isam/fileblock.h"
#include "isam/layer.h"

namespace bv::isam {

// Starts a modifying call on fb: inside an open change it joins the change,
// else it starts one of its own. A journal left by a failed replay is
// replayed first; false when that fails, or when the open change has failed.
bool JournalBegin(IsamFileBlock* fb);
// Ends a call that journalled nothing; a change of its own is dropped.
void JournalAbandon(IsamFileBlock* fb);
// Whether the change has journalled or allocated anything.
bool JournalTouched(const IsamFileBlock* fb);
// Whether an IsamChange is open on fb: the calls leave flushing and emptying
// the journal to its end.
inline bool JournalInChange(const IsamFileBlock* fb) {
    return fb->ChangeDepth > 0;
}

// Held by each modifying call from its start: when the call fails inside an
// open change, the change is marked failed with the call's error.
class ChangeCall {
public:
    explicit ChangeCall(IsamFileBlock* fb) : fb_(fb) {}
    ~ChangeCall();
    ChangeCall(const ChangeCall&) = delete;
    ChangeCall& operator=(const ChangeCall&) = delete;

private:
    IsamFileBlock* fb_;
};

// The before-images below are made durable at once outside a change; inside
// one they wait for its next flush of the journal, and so must every write
// they protect (JournalRecordWrite).

// The data header's before-image, with the link to restore (-2 none): the
// first image of the change, or, for a later reuse of a free record, the
// link and the first image again.
bool JournalDataHeader(IsamFileBlock* fb, const DataFileHeader& before, int32_t link);
// Inside a change, for a record appended beyond the last one: the data
// header's before-image waits for the change's next flush of the journal,
// and the header is written at the commit. Until then nothing the image
// protects is overwritten: the new slot lies beyond the count of the header
// in the file, and a replay or the next open cuts it off.
void JournalDataHeaderLater(IsamFileBlock* fb, const DataFileHeader& before);
// The before-images for deleting record ref: besides the header, an entry
// that puts the status word 0 back into record ref.
bool JournalDeleteRec(IsamFileBlock* fb, const DataFileHeader& before, int32_t ref);
// Record ref is about to be overwritten: unless the change took it or saved
// it already, its bytes go into the journal.
bool JournalRecordImage(IsamFileBlock* fb, int32_t ref);
// Record ref was taken within the change: it needs no image.
void JournalNewRecord(IsamFileBlock* fb, int32_t ref);
// Writes n bytes at the start of record ref. Inside a change, a record that
// the file's header counts is written only after the journal protecting it
// is durable (at the change's next flush of the journal); a record appended
// beyond that count is written at once, as nothing depends on it yet.
bool JournalRecordWrite(IsamFileBlock* fb, int32_t ref, const void* bytes, int32_t n);
// Reads n bytes at the start of record ref as the change has left them.
bool JournalRecordRead(IsamFileBlock* fb, int32_t ref, void* bytes, int32_t n);

// Key k's header before its first change in the change (link -2 none).
bool JournalKeyHeader(IsamFileBlock* fb, int keynr, int32_t link = JournalNoLink);
// Key k's header before a page is taken from its free chain: link is the
// taken page's link, to be put back into it.
bool JournalKeyPop(IsamFileBlock* fb, int keynr, int32_t link);
// Page p of key k before its first change in the change; page is its
// buffer as on disk. Pages allocated in the change are not journalled.
bool JournalPage(IsamFileBlock* fb, int keynr, int32_t page, const uint8_t* buf);
void JournalNewPage(IsamFileBlock* fb, int keynr, int32_t page);
// Whether the change holds the page's before-image, or made the page.
bool JournalHasPage(const IsamFileBlock* fb, int keynr, int32_t page);
// The first header image journalled for key k in this change, or null.
const KeyHeader* JournalFirstKeyImage(const IsamFileBlock* fb, int keynr);

// Makes the entries made since the last flush durable, in one sealed append,
// then writes the records that waited for them.
bool JournalSync(IsamFileBlock* fb);
// Makes the entries durable, then writes what waits in memory for them: the
// dirty pages of fb, the changed key headers, and a deferred data header.
bool JournalWriteDeferred(IsamFileBlock* fb);
// Ends a call whose writes are complete. Outside a change the caller has
// flushed its files and the journal is emptied; inside one nothing happens.
bool JournalEnd(IsamFileBlock* fb);
// Ends an open change: makes its writes durable and empties the journal.
bool JournalCommit(IsamFileBlock* fb);

// Writes the journal back. inProcess: after a failure of this process, from
// the copy of what it appended; else from the file (at open). On failure the
// journal stays for a later attempt (ReplayPending).
bool JournalReplay(IsamFileBlock* fb, bool inProcess);
// Cuts what the headers do not count: data slots beyond RecCount and index
// rows beyond the highest PageCount (an append cut short, backup slots).
bool CutToHeaders(IsamFileBlock* fb);

}  // namespace bv::isam
