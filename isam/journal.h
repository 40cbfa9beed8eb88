#pragma once
// The write journal in the dialog file: before-images of the headers and
// pages a modifying operation changes, made durable before anything they
// protect is overwritten, and emptied when the operation is complete. A replay
// writes them back. Internal to isam/.
//
// Replay rules beyond the plain format:
// - A torn last entry (the file ends inside it) was never completely written,
//   so nothing it protects was overwritten: reading stops there.
// - When a header was journalled more than once in one operation (several
//   free pages taken, or a deletion that must restore a record's status
//   word), the first image is the header before the operation; the links of
//   all entries are written, and the header is set from the first image. The
//   entries are laid out so that a replay that lets the last image win ends in
//   the same state.
// - An entry naming a record, page or count beyond what its file can have
//   held while the operation ran (its size now, plus the slot or rows one
//   operation appends) is damage: the replay fails before it writes into the
//   data or index file.
#include <cstdint>

#include "isam/fileblock.h"

// Starts a modifying operation on fb. A journal left by a failed replay is
// replayed first; false when that fails.
bool JournalBegin(IsamFileBlock* fb);
// Ends the operation without anything to undo (nothing was journalled).
void JournalAbandon(IsamFileBlock* fb);
// Whether the operation has journalled or allocated anything.
bool JournalTouched(const IsamFileBlock* fb);

// The data header's before-image (at most once per operation), with the link
// to restore (-2 none). Made durable at once.
bool JournalDataHeader(IsamFileBlock* fb, const DataFileHeader& before, int32_t link);
// The before-images for deleting record ref: besides the header, an entry
// that puts the status word 0 back into record ref. Made durable at once.
bool JournalDeleteRec(IsamFileBlock* fb, const DataFileHeader& before, int32_t ref);

// Key k's header before its first change in the operation (link -2 none).
bool JournalKeyHeader(IsamFileBlock* fb, int keynr, int32_t link = JournalNoLink);
// Key k's header before a page is taken from its free chain: link is the
// taken page's link, to be put back into it.
bool JournalKeyPop(IsamFileBlock* fb, int keynr, int32_t link);
// Page p of key k before its first change in the operation; page is its
// buffer as on disk. Pages allocated in the operation are not journalled.
bool JournalPage(IsamFileBlock* fb, int keynr, int32_t page, const uint8_t* buf);
void JournalNewPage(IsamFileBlock* fb, int keynr, int32_t page);
// The first header image journalled for key k in this operation, or null.
const KeyHeader* JournalFirstKeyImage(const IsamFileBlock* fb, int keynr);

// Makes the journal durable if it has grown since the last flush.
bool JournalSync(IsamFileBlock* fb);
// Empties the journal (1 byte, flushed) and ends the operation.
bool JournalEnd(IsamFileBlock* fb);

// Writes the journal back. inProcess: after a failure of this process, from
// the copy of what it appended completely; else from the file (at open).
// On failure the journal stays for a later attempt (ReplayPending).
bool JournalReplay(IsamFileBlock* fb, bool inProcess);
