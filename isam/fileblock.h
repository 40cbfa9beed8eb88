#pragma once
// What the engine keeps in memory for an open fileblock. Internal to isam/.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "isam/efiler.h"
#include "isam/fileformat.h"
#include "isam/fileio.h"
#include "isam/layer.h"
#include "isam/readcache.h"

namespace bv::isam {

// A navigation position: the path from the root to the current entry. Depth 0
// stands before the first entry. Index 0 on a level means "left of entry 1".
struct KeyPosition {
    struct Step {
        int32_t Page;
        int32_t Index;
    };
    Step Path[MaxHeight];
    int Depth = 0;
    bool Valid = true;
};

struct KeyState {
    KeyHeader Header;  // the copy in memory; written back when it changes
    int32_t KeyLen = 0;
    int32_t PageSize = DefaultPageSize;
    int32_t KeyOffset = 0;  // of this key's slot within a row
    bool HeaderChanged = false;
    KeyPosition Pos;

    int32_t PageLen() const { return Header.PageLen; }
    int32_t EntryLen() const { return KeyLen + 9; }
    bool Dups() const { return Header.DupsAllowed != 0; }
};

// The journal bookkeeping of the change in progress: one modifying engine
// call, or every call inside an open IsamChange (isam/change.h). Each header
// and page is journalled once per change, so its first image is the state
// before the change.
struct OpJournal {
    bool Active = false;
    int32_t RowsBefore = 0;
    bool DataHeaderJournalled = false;
    DataFileHeader FirstData{};  // the data header's first image, when journalled
    // Key numbers whose header was journalled, with the image first journalled.
    std::vector<std::pair<int, KeyHeader>> KeyHeaders;
    std::set<std::pair<int, int32_t>> Pages;     // (key, page) journalled
    std::set<std::pair<int, int32_t>> NewPages;  // allocated within the change
    std::set<int32_t> NewRecs;                   // records taken within the change: no image needed
    std::set<int32_t> ImagedRecs;                // records whose image is in the journal
    std::set<int32_t> FreedRecs;                 // records deleted within the change
    // Writes into records that the file's header counts, made inside the
    // change: each waits until the journal entry protecting its bytes is
    // durable, and the next flush of the journal writes them all. A write
    // starts at its record; a later one over the same record lands on it.
    std::map<int32_t, std::vector<uint8_t>> DeferredRecs;
    // The data header in memory is newer than in the file and is written at
    // the commit, after the journal holding its before-image is durable.
    bool DataHeaderDeferred = false;
};

struct IsamFileBlock {
    FileBlockNames Names;
    std::unique_ptr<IsamFile> Dat, Ix, Dia;
    // The read caches Dat and Ix are wrapped in (owned by them), null before
    // the open has wrapped them.
    ReadCachedFile* DatCache = nullptr;
    ReadCachedFile* IxCache = nullptr;
    DataFileHeader Header{};
    int32_t NrOfKeys = 0;        // the low byte of Header.NrOfKeys
    std::vector<KeyState> Keys;  // Keys[k - 1] is key number k
    int32_t RowLen = 0;
    int32_t Rows = 0;  // rows after row 0: the highest PageCount
    bool ReadOnly = false;
    bool WriteThrough = true;
    // Opened read-only over what an open for writing would have mended: a
    // journal it would replay (the files may show a change half done), or
    // files longer than their headers count, which it would cut.
    bool RecoveryLeft = false;

    // The journal's length as far as it was written completely, and how much
    // of that is known to be durable. Bytes past JournalLen (a torn append)
    // are never replayed by this process.
    int64_t JournalLen = 1;
    int64_t JournalFlushed = 1;
    // What this process appended since the journal was last empty: a replay
    // after a failure works from it, whatever the file kept.
    std::vector<uint8_t> JournalCopy;
    // The journal holds entries that a failed replay could not apply yet; the
    // next modifying operation replays first.
    bool ReplayPending = false;
    // Entries made since the last flush of the journal: written in one append
    // with a seal when the journal is made durable.
    std::vector<uint8_t> JournalPending;
    OpJournal Op;
    // Open IsamChange scopes on this fileblock; their calls share one journal.
    int ChangeDepth = 0;
    // A call inside the open change failed (the change was undone then), with
    // its error: the change refuses further calls and cannot commit.
    bool ChangeFailed = false;
    int64_t ChangeError = 0;

    KeyState& Key(int keynr) { return Keys[size_t(keynr - 1)]; }
    int64_t PageOffset(int keynr, int32_t page) const {
        return int64_t(page) * RowLen + Keys[size_t(keynr - 1)].KeyOffset;
    }
};

}  // namespace bv::isam
