#include "isam/journal.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "isam/invariants.h"
#include "isam/isamstate.h"

namespace bv::isam {

namespace {

// What this process knows of its journal: the copy holds every byte written
// after the mark, all of it flushed, and nothing waits to be appended.
bool JournalInOrder(const IsamFileBlock* fb) {
    return fb->JournalPending.empty() && fb->JournalFlushed == fb->JournalLen &&
           fb->JournalLen == 1 + int64_t(fb->JournalCopy.size());
}

// Whether a replay puts back what a write of n bytes into record ref covers:
// its image is in the journal, the change took it (nothing depended on its
// bytes), or the change deleted it and the write is its free-chain link,
// whose status word the deletion's entries restore.
bool RecordWriteCovered(const OpJournal& op, int32_t ref, int32_t n) {
    return op.ImagedRecs.count(ref) || op.NewRecs.count(ref) ||
           (op.FreedRecs.count(ref) && n <= int32_t(sizeof(int32_t)));
}

// Entries wait in memory until the journal is made durable, so that each
// flush covers exactly one append.
void Append(IsamFileBlock* fb, const void* data, size_t n) {
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    fb->JournalPending.insert(fb->JournalPending.end(), bytes, bytes + n);
}

JournalHeaderEntry DataEntry(const DataFileHeader& h, int32_t link) {
    JournalHeaderEntry e{};
    e.Tag = JournalHeaderTag;
    e.FileNr = 0;
    // FreeHead, FreeCount, RecCount, RecLen, NrOfKeys; the last 8 bytes stay 0.
    std::memcpy(e.Image, &h, 20);
    e.Link = link;
    return e;
}

// A data-header entry whose bytes without meaning carry mark and value.
JournalHeaderEntry MarkedEntry(const DataFileHeader& h, int32_t mark, int32_t value) {
    JournalHeaderEntry e = DataEntry(h, JournalNoLink);
    std::memcpy(e.Image + 20, &mark, 4);
    std::memcpy(e.Image + 24, &value, 4);
    return e;
}

JournalHeaderEntry KeyEntry(int keynr, const KeyHeader& h, int32_t link) {
    JournalHeaderEntry e{};
    e.Tag = JournalHeaderTag;
    e.FileNr = int16_t(keynr);
    std::memcpy(e.Image, &h, sizeof(KeyHeader));
    e.Link = link;
    return e;
}

int16_t PageCount(const uint8_t* buf) {
    int16_t c;
    std::memcpy(&c, buf, 2);
    return c;
}

// The data header as it was before the change.
const DataFileHeader& DataBefore(const IsamFileBlock* fb) {
    return fb->Op.DataHeaderJournalled ? fb->Op.FirstData : fb->Header;
}

// The pending entries with their seal, as the next append writes them.
std::vector<uint8_t> SealedBatch(const IsamFileBlock* fb, int64_t at) {
    std::vector<uint8_t> batch = fb->JournalPending;
    const int64_t end = at + int64_t(batch.size()) + int64_t(sizeof(JournalHeaderEntry));
    JournalHeaderEntry seal = MarkedEntry(DataBefore(fb), JournalSealMark, int32_t(end));
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&seal);
    batch.insert(batch.end(), p, p + sizeof seal);
    return batch;
}

// One operation appends at most one data slot, or one row for each page it
// allocates: a split on every level of the tree and a new root. A replay
// allows a header image made in the middle of a change this many calls'
// appends beyond what the files hold (see WithinFiles).
constexpr int64_t MaxRowsPerOperation = MaxHeight + 1;
constexpr int64_t MaxCallsPerChange = 4;

// Outside a change an image is made durable at once; inside one it waits for
// the change's next flush of the journal.
bool DurableNow(IsamFileBlock* fb) {
    return JournalInChange(fb) || JournalSync(fb);
}

// A header image made in the middle of a change names the counts as they are
// now. When the change has appended more than a replay allows beyond the
// files' sizes, the appended slots and rows (written at once, as nothing
// depends on them) are made durable first, so that the files a replay finds
// hold what the image counts.
bool CoverAppends(IsamFileBlock* fb) {
    const OpJournal& op = fb->Op;
    const int32_t countBefore = DataBefore(fb).RecCount;
    if (fb->Header.RecCount - countBefore >= MaxCallsPerChange && !FileFlush(fb->Dat.get()))
        return false;
    const int64_t rows = int64_t(fb->Rows) - op.RowsBefore;
    if (fb->Ix && rows >= MaxCallsPerChange * MaxRowsPerOperation && !FileFlush(fb->Ix.get()))
        return false;
    return true;
}

}  // namespace

ChangeCall::~ChangeCall() {
    if (IsamOk() || !IsamIsOpen(fb_) || !JournalInChange(fb_) || fb_->ChangeFailed) return;
    fb_->ChangeFailed = true;
    fb_->ChangeError = IsamFaultError();
}

bool JournalBegin(IsamFileBlock* fb) {
    if (fb->ChangeFailed) {
        IsamFail(fb->ChangeError);
        return false;
    }
    if (fb->ReplayPending && !JournalReplay(fb, true)) return false;
    if (fb->Op.Active) return true;
    fb->Op = OpJournal{};
    fb->Op.Active = true;
    fb->Op.RowsBefore = fb->Rows;
    return true;
}

void JournalAbandon(IsamFileBlock* fb) {
    if (!JournalInChange(fb)) fb->Op = OpJournal{};
}

bool JournalTouched(const IsamFileBlock* fb) {
    const OpJournal& op = fb->Op;
    return op.DataHeaderJournalled || !op.KeyHeaders.empty() || !op.Pages.empty() ||
           !op.NewPages.empty() || !op.ImagedRecs.empty() || !op.NewRecs.empty() ||
           fb->JournalLen > 1 || !fb->JournalPending.empty();
}

bool JournalDataHeader(IsamFileBlock* fb, const DataFileHeader& before, int32_t link) {
    OpJournal& op = fb->Op;
    if (!op.DataHeaderJournalled) {
        op.DataHeaderJournalled = true;
        op.FirstData = before;
        JournalHeaderEntry e = DataEntry(before, link);
        Append(fb, &e, sizeof e);
    } else if (link != JournalNoLink) {
        if (!CoverAppends(fb)) return false;
        // The header naming the record being taken, then the first image, so
        // that it is also the last one.
        JournalHeaderEntry e[2] = {DataEntry(before, link), DataEntry(op.FirstData, JournalNoLink)};
        Append(fb, e, sizeof e);
    }
    return DurableNow(fb);
}

void JournalDataHeaderLater(IsamFileBlock* fb, const DataFileHeader& before) {
    OpJournal& op = fb->Op;
    op.DataHeaderDeferred = true;
    if (op.DataHeaderJournalled) return;
    op.DataHeaderJournalled = true;
    op.FirstData = before;
    JournalHeaderEntry e = DataEntry(before, JournalNoLink);
    Append(fb, &e, sizeof e);
}

// The true image, an image naming ref as the free head with link 0 (so that
// ref's status word becomes 0 again), and the true image once more for a
// replay that lets the last image win. Within a change whose data header was
// journalled already, the first image takes the place of both true ones.
bool JournalDeleteRec(IsamFileBlock* fb, const DataFileHeader& before, int32_t ref) {
    OpJournal& op = fb->Op;
    DataFileHeader marker = before;
    marker.FreeHead = ref;
    if (!op.DataHeaderJournalled) {
        op.DataHeaderJournalled = true;
        op.FirstData = before;
        JournalHeaderEntry e[3] = {DataEntry(before, JournalNoLink), DataEntry(marker, 0),
                                   DataEntry(before, JournalNoLink)};
        Append(fb, e, sizeof e);
    } else {
        if (!CoverAppends(fb)) return false;
        JournalHeaderEntry e[2] = {DataEntry(marker, 0), DataEntry(op.FirstData, JournalNoLink)};
        Append(fb, e, sizeof e);
    }
    op.FreedRecs.insert(ref);
    return DurableNow(fb);
}

// The "RECJ" entry naming ref, then the record's bytes, 8 in each entry; all
// of them hold the header before the change.
bool JournalRecordImage(IsamFileBlock* fb, int32_t ref) {
    OpJournal& op = fb->Op;
    if (op.NewRecs.count(ref) || op.ImagedRecs.count(ref)) return true;
    const int32_t len = fb->Header.RecLen;
    const int32_t parts = (len + JournalRecordBytesPerEntry - 1) / JournalRecordBytesPerEntry;
    std::vector<uint8_t> old(size_t(parts) * JournalRecordBytesPerEntry, 0);
    if (!JournalRecordRead(fb, ref, old.data(), len)) return false;
    op.ImagedRecs.insert(ref);
    const DataFileHeader& before = DataBefore(fb);
    std::vector<JournalHeaderEntry> e(size_t(parts) + 1);
    e[0] = MarkedEntry(before, JournalRecordInJournalMark, ref);
    for (int32_t i = 0; i < parts; ++i) {
        e[size_t(i) + 1] = DataEntry(before, JournalNoLink);
        std::memcpy(e[size_t(i) + 1].Image + 20, &old[size_t(i) * JournalRecordBytesPerEntry],
                    JournalRecordBytesPerEntry);
    }
    Append(fb, e.data(), e.size() * sizeof(JournalHeaderEntry));
    return DurableNow(fb);
}

void JournalNewRecord(IsamFileBlock* fb, int32_t ref) {
    fb->Op.NewRecs.insert(ref);
}

bool JournalRecordWrite(IsamFileBlock* fb, int32_t ref, const void* bytes, int32_t n) {
    const int32_t len = fb->Header.RecLen;
    if (!JournalInChange(fb) || ref > DataBefore(fb).RecCount)
        return FileWrite(fb->Dat.get(), int64_t(ref) * len, bytes, n);
    ISAM_ASSERT(RecordWriteCovered(fb->Op, ref, n),
                "a record is written only over bytes the journal can restore");
    std::vector<uint8_t>& waiting = fb->Op.DeferredRecs[ref];
    if (waiting.size() < size_t(n)) waiting.resize(size_t(n));
    std::memcpy(waiting.data(), bytes, size_t(n));
    return true;
}

bool JournalRecordRead(IsamFileBlock* fb, int32_t ref, void* bytes, int32_t n) {
    if (!FileRead(fb->Dat.get(), int64_t(ref) * fb->Header.RecLen, bytes, n)) return false;
    auto it = fb->Op.DeferredRecs.find(ref);
    if (it != fb->Op.DeferredRecs.end())
        std::memcpy(bytes, it->second.data(), std::min(it->second.size(), size_t(n)));
    return true;
}

const KeyHeader* JournalFirstKeyImage(const IsamFileBlock* fb, int keynr) {
    for (auto& [k, h] : fb->Op.KeyHeaders)
        if (k == keynr) return &h;
    return nullptr;
}

bool JournalKeyHeader(IsamFileBlock* fb, int keynr, int32_t link) {
    if (JournalFirstKeyImage(fb, keynr)) return true;
    const KeyHeader& h = fb->Key(keynr).Header;
    fb->Op.KeyHeaders.emplace_back(keynr, h);
    JournalHeaderEntry e = KeyEntry(keynr, h, link);
    Append(fb, &e, sizeof e);
    return true;
}

bool JournalKeyPop(IsamFileBlock* fb, int keynr, int32_t link) {
    const KeyHeader* first = JournalFirstKeyImage(fb, keynr);
    if (!first) return JournalKeyHeader(fb, keynr, link);
    if (!CoverAppends(fb)) return false;
    // The header as it is now names the page being taken; the first image
    // follows so that it is also the last one.
    JournalHeaderEntry e[2] = {KeyEntry(keynr, fb->Key(keynr).Header, link),
                               KeyEntry(keynr, *first, JournalNoLink)};
    Append(fb, e, sizeof e);
    return true;
}

bool JournalPage(IsamFileBlock* fb, int keynr, int32_t page, const uint8_t* buf) {
    auto id = std::make_pair(keynr, page);
    if (fb->Op.NewPages.count(id) || fb->Op.Pages.count(id)) return true;
    const KeyState& k = fb->Key(keynr);
    int16_t c = PageCount(buf);
    if (c < 1 || c > k.PageSize) {
        // A page of the tree always holds entries; one that does not cannot
        // be journalled, so it is not changed either.
        IsamFail(IsamErrPageDamaged, page);
        return false;
    }
    std::vector<uint8_t> e(size_t(14 + c * k.EntryLen()), 0);
    JournalPageHead head{c, int16_t(keynr), {0, 0}};
    std::memcpy(e.data(), &head, sizeof head);
    std::memcpy(e.data() + 6, buf + 6, size_t(c * k.EntryLen()));
    JournalPageTail tail;
    tail.PageNr = page;
    std::memcpy(&tail.LeftPage, buf + 2, 4);
    std::memcpy(e.data() + 6 + c * k.EntryLen(), &tail, sizeof tail);
    fb->Op.Pages.insert(id);
    Append(fb, e.data(), e.size());
    return true;
}

void JournalNewPage(IsamFileBlock* fb, int keynr, int32_t page) {
    fb->Op.NewPages.insert(std::make_pair(keynr, page));
}

bool JournalHasPage(const IsamFileBlock* fb, int keynr, int32_t page) {
    const auto id = std::make_pair(keynr, page);
    return fb->Op.Pages.count(id) || fb->Op.NewPages.count(id);
}

bool JournalSync(IsamFileBlock* fb) {
    if (!fb->JournalPending.empty()) {
        const std::vector<uint8_t> batch = SealedBatch(fb, fb->JournalLen);
        // The first append also marks the journal as sealed, in the same
        // write: a mark that lands has its entries' beginning with it.
        std::vector<uint8_t> out;
        out.reserve(batch.size() + 1);
        if (fb->JournalLen == 1) out.push_back(JournalSealedByte);
        out.insert(out.end(), batch.begin(), batch.end());
        const int64_t at = fb->JournalLen - int64_t(out.size() - batch.size());
        if (!FileWrite(fb->Dia.get(), at, out.data(), int32_t(out.size()))) return false;
        fb->JournalLen += int64_t(batch.size());
        fb->JournalCopy.insert(fb->JournalCopy.end(), batch.begin(), batch.end());
        fb->JournalPending.clear();
    }
    if (fb->JournalFlushed < fb->JournalLen) {
        if (!FileFlush(fb->Dia.get())) return false;
        fb->JournalFlushed = fb->JournalLen;
    }
    ISAM_ASSERT(JournalInOrder(fb), "the journal is written whole and flushed");
    // Every image made so far is durable: the records that waited for theirs
    // may be written.
    std::map<int32_t, std::vector<uint8_t>>& waiting = fb->Op.DeferredRecs;
    for (auto it = waiting.begin(); it != waiting.end(); it = waiting.erase(it))
        if (!FileWrite(fb->Dat.get(), int64_t(it->first) * fb->Header.RecLen, it->second.data(),
                       int32_t(it->second.size())))
            return false;
    return true;
}

namespace {

// Whether key k's header is back to its bytes before the change, as after a
// re-keying (one entry out, one in). The file still holds those bytes: a
// change writes its key headers only here, once, so writing them again would
// only add a block to the index file's flush.
bool HeaderAsBefore(const IsamFileBlock* fb, int keynr) {
    const KeyHeader* before = JournalFirstKeyImage(fb, keynr);
    return before &&
           std::memcmp(before, &fb->Keys[size_t(keynr - 1)].Header, sizeof(KeyHeader)) == 0;
}

}  // namespace

bool JournalWriteDeferred(IsamFileBlock* fb) {
    if (!JournalSync(fb) || !Engine().Cache.WriteDirty(fb)) return false;
    for (int keynr = 1; keynr <= fb->NrOfKeys; ++keynr) {
        KeyState& k = fb->Key(keynr);
        if (!k.HeaderChanged) continue;
        k.Header.Reserved[0] = 0;
        if (!HeaderAsBefore(fb, keynr) &&
            !FileWrite(fb->Ix.get(), k.KeyOffset, &k.Header, sizeof(KeyHeader)))
            return false;
        k.HeaderChanged = false;
    }
    if (fb->Op.DataHeaderDeferred) {
        fb->Header.OpenMark = 0;
        if (!FileWrite(fb->Dat.get(), 0, &fb->Header, sizeof(DataFileHeader))) return false;
        fb->Op.DataHeaderDeferred = false;
    }
    return true;
}

namespace {

// Runs step, a cut that the next open makes again if it is lost, leaving the
// engine's outcome as it was before it.
template <class Step>
void Unreported(Step step) {
    IsamOutcomeKept kept;
    step();
}

// Empties the journal: the change is complete once that is durable.
bool CutJournal(IsamFileBlock* fb) {
    if (fb->JournalLen != 1 || fb->JournalFlushed != 1) {
        if (!FileTruncate(fb->Dia.get(), 1) || !FileFlush(fb->Dia.get())) return false;
    }
    fb->JournalLen = fb->JournalFlushed = 1;
    fb->JournalCopy.clear();
    fb->JournalPending.clear();
    fb->Op = OpJournal{};
    return true;
}

}  // namespace

// Until the emptied journal is durable the change is not complete: on a
// failure here the caller undoes it from the copy in memory, and the entries
// the file may still hold then describe the state that is restored.
bool JournalEnd(IsamFileBlock* fb) {
    return JournalInChange(fb) || CutJournal(fb);
}

bool JournalCommit(IsamFileBlock* fb) {
    if (!fb->Op.Active) return true;
    // Only the files the change wrote are flushed.
    const OpJournal& op = fb->Op;
    const bool dat = op.DataHeaderJournalled || !op.NewRecs.empty() || !op.ImagedRecs.empty();
    const bool ix = !op.KeyHeaders.empty() || !op.Pages.empty() || !op.NewPages.empty();
    if (!JournalWriteDeferred(fb)) return false;
    // The journal is durable: whichever of the two files' writes reach the
    // disk first, a replay rolls them back. The index file's writes are sent
    // with the data file's, and the journal goes only when both flushes
    // succeeded.
    if (dat && ix && fb->Ix) {
        if (!FileFlushBoth(fb->Dat.get(), fb->Ix.get())) return false;
    } else {
        if (dat && !FileFlush(fb->Dat.get())) return false;
        if (ix && fb->Ix && !FileFlush(fb->Ix.get())) return false;
    }
    return CutJournal(fb);
}

namespace {

struct ParsedEntry {
    bool IsHeader;
    int FileNr;         // header: 0 data, k key; page: key number
    uint8_t Image[28];  // header
    int32_t Link;       // header
    int32_t Mark;       // data header: JournalSealMark, JournalRecordImageMark or other
    int32_t MarkValue;  // with a mark: the journal size, or the backup slot
    int32_t PageNr;     // page
    std::vector<uint8_t> PageBytes;  // page: ItemCount, LeftPage, entries
    std::vector<uint8_t> Record;     // a record image in the journal: its bytes
};

bool Malformed() {
    IsamFail(IsamErrReplayFailed);
    return false;
}

// Reads the bytes of a "RECJ" image from the data-header entries that follow
// it; false when they are torn, or with bad set when an entry there is not
// one of them.
bool RecordBytes(IsamFileBlock* fb, const std::vector<uint8_t>& j, size_t& pos, ParsedEntry& e,
                 bool& bad) {
    const int32_t len = fb->Header.RecLen;
    const int32_t parts = (len + JournalRecordBytesPerEntry - 1) / JournalRecordBytesPerEntry;
    if (j.size() - pos < size_t(parts) * sizeof(JournalHeaderEntry)) return false;  // torn
    e.Record.resize(size_t(parts) * JournalRecordBytesPerEntry);
    for (int32_t i = 0; i < parts; ++i) {
        JournalHeaderEntry h;
        std::memcpy(&h, &j[pos], sizeof h);
        if (h.Tag != JournalHeaderTag || h.FileNr != 0 || h.Link != JournalNoLink)
            return !(bad = true);
        std::memcpy(&e.Record[size_t(i) * JournalRecordBytesPerEntry], h.Image + 20,
                    JournalRecordBytesPerEntry);
        pos += sizeof h;
    }
    e.Record.resize(size_t(len));
    return true;
}

// Reads one entry of j at pos; false at the end of what can be read (the end,
// a workstation table, a torn entry), with bad set when the bytes there
// cannot begin an entry.
bool ParseEntry(IsamFileBlock* fb, const std::vector<uint8_t>& j, size_t& pos, ParsedEntry& e,
                bool& bad) {
    bad = false;
    if (j.size() - pos < 2) return false;  // torn
    int16_t tag;
    std::memcpy(&tag, &j[pos], 2);
    if (tag == JournalStationTag) return false;
    e = ParsedEntry{};
    if (tag == JournalHeaderTag) {
        if (j.size() - pos < sizeof(JournalHeaderEntry)) return false;  // torn
        JournalHeaderEntry h;
        std::memcpy(&h, &j[pos], sizeof h);
        if (h.FileNr < 0 || h.FileNr > fb->NrOfKeys) return !(bad = true);
        e.IsHeader = true;
        e.FileNr = h.FileNr;
        std::memcpy(e.Image, h.Image, 28);
        e.Link = h.Link;
        if (e.FileNr == 0) {
            std::memcpy(&e.Mark, h.Image + 20, 4);
            std::memcpy(&e.MarkValue, h.Image + 24, 4);
        }
        pos += sizeof h;
        if (e.FileNr == 0 && e.Mark == JournalRecordInJournalMark)
            return RecordBytes(fb, j, pos, e, bad);
        return true;
    }
    if (j.size() - pos < sizeof(JournalPageHead)) return false;  // torn
    JournalPageHead head;
    std::memcpy(&head, &j[pos], sizeof head);
    if (head.KeyNr < 1 || head.KeyNr > fb->NrOfKeys) return !(bad = true);
    const KeyState& k = fb->Key(head.KeyNr);
    if (tag < 1 || tag > k.PageSize) return !(bad = true);
    size_t n = size_t(tag) * size_t(k.EntryLen());
    if (j.size() - pos < 14 + n) return false;  // torn
    JournalPageTail tail;
    std::memcpy(&tail, &j[pos + 6 + n], sizeof tail);
    if (tail.PageNr < 1) return !(bad = true);
    e.IsHeader = false;
    e.FileNr = head.KeyNr;
    e.PageNr = tail.PageNr;
    e.PageBytes.resize(6 + n);
    std::memcpy(&e.PageBytes[0], &tag, 2);
    std::memcpy(&e.PageBytes[2], &tail.LeftPage, 4);
    std::memcpy(&e.PageBytes[6], &j[pos + 6], n);
    pos += 14 + n;
    return true;
}

// Reads the entries of j (the journal from offset 1). Stops at the end, at a
// workstation table, or before a torn last entry. With seals, what follows
// the last whole seal is left out: it was never made durable.
bool ParseJournal(IsamFileBlock* fb, const std::vector<uint8_t>& j, bool sealedJournal,
                  std::vector<ParsedEntry>& out) {
    size_t pos = 0;
    size_t sealed = 0;  // entries up to the last seal
    for (;;) {
        // Zeros where an entry begins are no entry of any writer: what an
        // append that was lost leaves in a file that grew.
        if (j.size() - pos >= 2 && j[pos] == 0 && j[pos + 1] == 0) break;
        ParsedEntry e;
        bool bad;
        if (!ParseEntry(fb, j, pos, e, bad)) {
            if (bad && !sealedJournal) return Malformed();
            break;
        }
        const bool seal = e.IsHeader && e.FileNr == 0 && e.Mark == JournalSealMark;
        // A seal names the journal's size at its end; one that does not is
        // not whole.
        if (seal && int64_t(e.MarkValue) != int64_t(pos) + 1) break;
        out.push_back(std::move(e));
        if (seal) sealed = out.size();
    }
    if (sealedJournal) out.resize(sealed);
    return true;
}

// A record image in a backup slot, as earlier versions made them.
bool IsRecordImage(const ParsedEntry& e) {
    return e.IsHeader && e.FileNr == 0 && e.Mark == JournalRecordImageMark;
}

bool IsRecordInJournal(const ParsedEntry& e) {
    return e.IsHeader && e.FileNr == 0 && e.Mark == JournalRecordInJournalMark;
}

// A journalled header must belong to this fileblock's layout.
bool HeaderFits(IsamFileBlock* fb, const ParsedEntry& e) {
    if (e.FileNr == 0) {
        DataFileHeader h;
        std::memcpy(&h, e.Image, 20);
        return h.RecLen == fb->Header.RecLen && h.NrOfKeys == fb->Header.NrOfKeys;
    }
    KeyHeader h;
    std::memcpy(&h, e.Image, sizeof h);
    const KeyState& k = fb->Key(e.FileNr);
    return h.PageLen == k.Header.PageLen && EffectivePageSize(h) == k.PageSize;
}

// What an entry names must lie within the files as they can have been when
// its change ran: their size now, plus what that change can have appended
// before it was cut short (a header image made in its middle may count
// those). A journalled page or free-chain link always existed before the
// change. A damaged number beyond that would have the replay write far past
// the end of a file, or restore a count that does so later. A record image
// names a record of the image's count and a backup slot the file holds.
bool WithinFiles(const IsamFileBlock* fb, const ParsedEntry& e, int64_t datSize, int64_t ixSize) {
    const int64_t datLimit = datSize + MaxCallsPerChange * fb->Header.RecLen;
    const int64_t ixLimit = ixSize + MaxCallsPerChange * MaxRowsPerOperation * fb->RowLen;
    if (!e.IsHeader)
        return fb->PageOffset(e.FileNr, e.PageNr) + int64_t(e.PageBytes.size()) <= ixLimit;
    int32_t head;
    std::memcpy(&head, e.Image, 4);  // FreeHead leads both header layouts
    if (e.FileNr == 0) {
        DataFileHeader h;
        std::memcpy(&h, e.Image, 20);
        if (h.RecCount < 0 || (int64_t(h.RecCount) + 1) * h.RecLen > datLimit) return false;
        if (IsRecordImage(e))
            return head >= 1 && head <= h.RecCount && e.MarkValue > h.RecCount &&
                   (int64_t(e.MarkValue) + 1) * h.RecLen <= datSize;
        if (IsRecordInJournal(e)) return e.MarkValue >= 1 && e.MarkValue <= h.RecCount;
        return e.Link == JournalNoLink || int64_t(head) * h.RecLen + 4 <= datLimit;
    }
    KeyHeader h;
    std::memcpy(&h, e.Image, sizeof h);
    if (h.PageCount < 0 || (int64_t(h.PageCount) + 1) * fb->RowLen > ixLimit) return false;
    return e.Link == JournalNoLink || fb->PageOffset(e.FileNr, head) + 4 <= ixLimit;
}

bool WriteLink(IsamFileBlock* fb, const ParsedEntry& e) {
    int32_t head;
    std::memcpy(&head, e.Image, 4);  // FreeHead leads both header layouts
    if (head < 1) return Malformed();
    int64_t at = e.FileNr == 0 ? int64_t(head) * fb->Header.RecLen : fb->PageOffset(e.FileNr, head);
    IsamFile* f = e.FileNr == 0 ? fb->Dat.get() : fb->Ix.get();
    return FileWrite(f, at, &e.Link, 4);
}

// Copies a record's image from its backup slot back into the record.
bool RestoreRecord(IsamFileBlock* fb, const ParsedEntry& e) {
    int32_t ref;
    std::memcpy(&ref, e.Image, 4);
    const int32_t len = fb->Header.RecLen;
    std::vector<uint8_t> bytes(size_t(len), 0);
    return FileRead(fb->Dat.get(), int64_t(e.MarkValue) * len, bytes.data(), len) &&
           FileWrite(fb->Dat.get(), int64_t(ref) * len, bytes.data(), len);
}

// The bytes the journal holds after byte 0, and the file made to hold them.
bool JournalBytes(IsamFileBlock* fb, bool inProcess, std::vector<uint8_t>& j, bool& sealed) {
    sealed = true;
    if (inProcess) {
        // The file gets the complete entries back first (an emptying may have
        // cut them, an append may have torn the last one), so that a replay
        // cut short here is done again at the next open.
        j = fb->JournalCopy;
        if (!fb->JournalPending.empty()) {
            const std::vector<uint8_t> batch = SealedBatch(fb, 1 + int64_t(j.size()));
            j.insert(j.end(), batch.begin(), batch.end());
            fb->JournalCopy = j;
            fb->JournalPending.clear();
        }
        std::vector<uint8_t> file;
        file.reserve(j.size() + 1);
        file.push_back(JournalSealedByte);
        file.insert(file.end(), j.begin(), j.end());
        return FileWrite(fb->Dia.get(), 0, file.data(), int32_t(file.size())) &&
               FileTruncate(fb->Dia.get(), int64_t(file.size())) && FileFlush(fb->Dia.get());
    }
    int64_t size;
    if (!FileSize(fb->Dia.get(), size)) return false;
    uint8_t first = 0;
    if (size >= 1 && !FileRead(fb->Dia.get(), 0, &first, 1)) return false;
    sealed = first == JournalSealedByte;
    uint8_t zero = 0;
    if (!FileWrite(fb->Dia.get(), 0, &zero, 1)) return false;
    if (size > INT32_MAX) return Malformed();
    j.resize(size_t(size > 1 ? size - 1 : 0));
    return j.empty() || FileRead(fb->Dia.get(), 1, j.data(), int32_t(j.size()));
}

// Applies the entries newest first: the oldest image of each header, page
// and link is the last written. Headers are set in memory and written once.
bool ApplyEntries(IsamFileBlock* fb, const std::vector<ParsedEntry>& entries) {
    std::vector<const ParsedEntry*> image(size_t(fb->NrOfKeys) + 1, nullptr);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const ParsedEntry& e = *it;
        if (!e.IsHeader) {
            if (!FileWrite(fb->Ix.get(), fb->PageOffset(e.FileNr, e.PageNr), e.PageBytes.data(),
                           int32_t(e.PageBytes.size())))
                return false;
            continue;
        }
        if (IsRecordImage(e)) {
            if (!RestoreRecord(fb, e)) return false;
            continue;
        }
        if (IsRecordInJournal(e)) {
            if (!FileWrite(fb->Dat.get(), int64_t(e.MarkValue) * fb->Header.RecLen, e.Record.data(),
                           int32_t(e.Record.size())))
                return false;
            continue;
        }
        if (e.Link != JournalNoLink && !WriteLink(fb, e)) return false;
        image[size_t(e.FileNr)] = &e;
    }
    for (int f = 0; f <= fb->NrOfKeys; ++f) {
        const ParsedEntry* e = image[size_t(f)];
        if (!e) continue;
        if (f == 0) {
            std::memcpy(&fb->Header, e->Image, 20);
            fb->Header.OpenMark = 0;
            if (!FileWrite(fb->Dat.get(), 0, &fb->Header, sizeof(DataFileHeader))) return false;
        } else {
            KeyState& k = fb->Key(f);
            std::memcpy(&k.Header, e->Image, sizeof(KeyHeader));
            k.Header.Reserved[0] = 0;
            k.HeaderChanged = false;
            if (!FileWrite(fb->Ix.get(), k.KeyOffset, &k.Header, sizeof(KeyHeader))) return false;
        }
    }
    fb->Rows = 0;
    for (KeyState& k : fb->Keys) {
        fb->Rows = std::max(fb->Rows, k.Header.PageCount);
        k.HeaderChanged = false;
    }
    return true;
}

}  // namespace

bool CutToHeaders(IsamFileBlock* fb) {
    int64_t size;
    int64_t datLen = (int64_t(fb->Header.RecCount) + 1) * fb->Header.RecLen;
    if (!FileSize(fb->Dat.get(), size)) return false;
    if (size > datLen && datLen > 0 && !FileTruncate(fb->Dat.get(), datLen)) return false;
    if (!fb->Ix) return true;
    int64_t ixLen = (int64_t(fb->Rows) + 1) * fb->RowLen;
    if (!FileSize(fb->Ix.get(), size)) return false;
    if (size > ixLen && !FileTruncate(fb->Ix.get(), ixLen)) return false;
    return true;
}

bool JournalReplay(IsamFileBlock* fb, bool inProcess) {
    Engine().Cache.Detach(fb);
    // The replay writes through the files' caches; they are dropped anyway,
    // so that nothing read before the failure that led here outlives it.
    if (fb->DatCache) fb->DatCache->Forget();
    if (fb->IxCache) fb->IxCache->Forget();
    fb->ReplayPending = true;
    std::vector<uint8_t> j;
    bool sealed = true;
    const bool read = JournalBytes(fb, inProcess, j, sealed);
    fb->Op = OpJournal{};
    fb->JournalPending.clear();
    if (!read) return false;

    std::vector<ParsedEntry> entries;
    if (!ParseJournal(fb, j, sealed, entries)) return false;
    for (const ParsedEntry& e : entries)
        if (e.IsHeader && !HeaderFits(fb, e)) return Malformed();
    int64_t datSize = 0, ixSize = 0;
    if (!FileSize(fb->Dat.get(), datSize) || (fb->Ix && !FileSize(fb->Ix.get(), ixSize)))
        return false;
    for (const ParsedEntry& e : entries)
        if (!WithinFiles(fb, e, datSize, ixSize)) return Malformed();

    if (!ApplyEntries(fb, entries)) return false;
    if (!FileFlush(fb->Dat.get())) return false;
    if (fb->Ix && !FileFlush(fb->Ix.get())) return false;
    if (!FileTruncate(fb->Dia.get(), 1) || !FileFlush(fb->Dia.get())) return false;
    fb->JournalLen = fb->JournalFlushed = 1;
    fb->JournalCopy.clear();
    fb->ReplayPending = false;
    // The backup slots and appended pages go only once the journal that
    // names them is empty: a replay cut short between the two would leave
    // entries that point past the files, and every later replay would fail.
    // A cut that is lost is made by the next open.
    Unreported([fb] { CutToHeaders(fb); });
    return true;
}

}  // namespace bv::isam
