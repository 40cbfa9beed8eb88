#include "isam/journal.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "isam/isamstate.h"

namespace {

bool Append(IsamFileBlock* fb, const void* data, int32_t n) {
    if (!FileWrite(fb->Dia.get(), fb->JournalLen, data, n)) return false;
    fb->JournalLen += n;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    fb->JournalCopy.insert(fb->JournalCopy.end(), bytes, bytes + n);
    return true;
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

}  // namespace

bool JournalBegin(IsamFileBlock* fb) {
    if (fb->ReplayPending && !JournalReplay(fb, true)) return false;
    fb->Op = OpJournal{};
    fb->Op.Active = true;
    fb->Op.RowsBefore = fb->Rows;
    return true;
}

void JournalAbandon(IsamFileBlock* fb) {
    fb->Op = OpJournal{};
}

bool JournalTouched(const IsamFileBlock* fb) {
    const OpJournal& op = fb->Op;
    return op.DataHeaderJournalled || !op.KeyHeaders.empty() || !op.Pages.empty() ||
           !op.NewPages.empty() || fb->JournalLen > 1;
}

bool JournalDataHeader(IsamFileBlock* fb, const DataFileHeader& before, int32_t link) {
    if (fb->Op.DataHeaderJournalled) return true;
    fb->Op.DataHeaderJournalled = true;
    JournalHeaderEntry e = DataEntry(before, link);
    return Append(fb, &e, sizeof e) && JournalSync(fb);
}

// Three entries in one append: the true image, an image naming ref as the
// free head with link 0 (so that ref's status word becomes 0 again), and the
// true image once more for a replay that lets the last image win.
bool JournalDeleteRec(IsamFileBlock* fb, const DataFileHeader& before, int32_t ref) {
    fb->Op.DataHeaderJournalled = true;
    DataFileHeader marker = before;
    marker.FreeHead = ref;
    JournalHeaderEntry e[3] = {DataEntry(before, JournalNoLink), DataEntry(marker, 0),
                               DataEntry(before, JournalNoLink)};
    return Append(fb, e, sizeof e) && JournalSync(fb);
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
    return Append(fb, &e, sizeof e);
}

bool JournalKeyPop(IsamFileBlock* fb, int keynr, int32_t link) {
    const KeyHeader* first = JournalFirstKeyImage(fb, keynr);
    if (!first) return JournalKeyHeader(fb, keynr, link);
    // The header as it is now names the page being taken; the first image
    // follows so that it is also the last one.
    JournalHeaderEntry e[2] = {KeyEntry(keynr, fb->Key(keynr).Header, link),
                               KeyEntry(keynr, *first, JournalNoLink)};
    return Append(fb, e, sizeof e);
}

bool JournalPage(IsamFileBlock* fb, int keynr, int32_t page, const uint8_t* buf) {
    auto id = std::make_pair(keynr, page);
    if (fb->Op.NewPages.count(id) || fb->Op.Pages.count(id)) return true;
    const KeyState& k = fb->Key(keynr);
    int16_t c = PageCount(buf);
    if (c < 1 || c > k.PageSize) {
        // A page of the tree always holds entries; one that does not cannot
        // be journalled, so it is not changed either.
        IsamFail(10140);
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
    return Append(fb, e.data(), int32_t(e.size()));
}

void JournalNewPage(IsamFileBlock* fb, int keynr, int32_t page) {
    fb->Op.NewPages.insert(std::make_pair(keynr, page));
}

bool JournalSync(IsamFileBlock* fb) {
    if (fb->JournalFlushed >= fb->JournalLen) return true;
    if (!FileFlush(fb->Dia.get())) return false;
    fb->JournalFlushed = fb->JournalLen;
    return true;
}

// Until the emptied journal is durable the operation is not complete: on a
// failure here the caller undoes it from the copy in memory, and the entries
// the file may still hold then describe the state that is restored.
bool JournalEnd(IsamFileBlock* fb) {
    if (fb->JournalLen != 1 || fb->JournalFlushed != 1) {
        if (!FileTruncate(fb->Dia.get(), 1) || !FileFlush(fb->Dia.get())) return false;
    }
    fb->JournalLen = fb->JournalFlushed = 1;
    fb->JournalCopy.clear();
    fb->Op = OpJournal{};
    return true;
}

namespace {

struct ParsedEntry {
    bool IsHeader;
    int FileNr;                      // header: 0 data, k key; page: key number
    uint8_t Image[28];               // header
    int32_t Link;                    // header
    int32_t PageNr;                  // page
    std::vector<uint8_t> PageBytes;  // page: ItemCount, LeftPage, entries
};

bool Malformed() {
    IsamFail(10180);
    return false;
}

// Reads the entries of j (the journal from offset 1). Stops at the end, at a
// workstation table, or before a torn last entry.
bool ParseJournal(IsamFileBlock* fb, const std::vector<uint8_t>& j, std::vector<ParsedEntry>& out) {
    size_t pos = 0;
    while (pos < j.size()) {
        if (j.size() - pos < 2) break;  // torn
        int16_t tag;
        std::memcpy(&tag, &j[pos], 2);
        if (tag == JournalStationTag) break;
        ParsedEntry e{};
        if (tag == JournalHeaderTag) {
            if (j.size() - pos < sizeof(JournalHeaderEntry)) break;  // torn
            JournalHeaderEntry h;
            std::memcpy(&h, &j[pos], sizeof h);
            if (h.FileNr < 0 || h.FileNr > fb->NrOfKeys) return Malformed();
            e.IsHeader = true;
            e.FileNr = h.FileNr;
            std::memcpy(e.Image, h.Image, 28);
            e.Link = h.Link;
            pos += sizeof h;
        } else {
            if (j.size() - pos < sizeof(JournalPageHead)) break;  // torn
            JournalPageHead head;
            std::memcpy(&head, &j[pos], sizeof head);
            if (head.KeyNr < 1 || head.KeyNr > fb->NrOfKeys) return Malformed();
            const KeyState& k = fb->Key(head.KeyNr);
            if (tag < 1 || tag > k.PageSize) return Malformed();
            size_t n = size_t(tag) * size_t(k.EntryLen());
            if (j.size() - pos < 14 + n) break;  // torn
            JournalPageTail tail;
            std::memcpy(&tail, &j[pos + 6 + n], sizeof tail);
            if (tail.PageNr < 1) return Malformed();
            e.IsHeader = false;
            e.FileNr = head.KeyNr;
            e.PageNr = tail.PageNr;
            e.PageBytes.resize(6 + n);
            std::memcpy(&e.PageBytes[0], &tag, 2);
            std::memcpy(&e.PageBytes[2], &tail.LeftPage, 4);
            std::memcpy(&e.PageBytes[6], &j[pos + 6], n);
            pos += 14 + n;
        }
        out.push_back(std::move(e));
    }
    return true;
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

// One operation appends at most one data slot, or one row for each page it
// allocates: a split on every level of the tree and a new root.
constexpr int64_t MaxRowsPerOperation = MaxHeight + 1;

// What an entry names must lie within the files as they can have been when
// its operation ran: their size now, plus what that operation can have
// appended before it was cut short (a header image made in its middle may
// count those). A journalled page or free-chain link always existed before
// the operation. A damaged number beyond that would have the replay write far
// past the end of a file, or restore a count that does so later.
bool WithinFiles(const IsamFileBlock* fb, const ParsedEntry& e, int64_t datSize, int64_t ixSize) {
    const int64_t datLimit = datSize + fb->Header.RecLen;
    const int64_t ixLimit = ixSize + MaxRowsPerOperation * fb->RowLen;
    if (!e.IsHeader)
        return fb->PageOffset(e.FileNr, e.PageNr) + int64_t(e.PageBytes.size()) <= ixLimit;
    int32_t head;
    std::memcpy(&head, e.Image, 4);  // FreeHead leads both header layouts
    if (e.FileNr == 0) {
        DataFileHeader h;
        std::memcpy(&h, e.Image, 20);
        if (h.RecCount < 0 || (int64_t(h.RecCount) + 1) * h.RecLen > datLimit) return false;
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

// Cuts what an undone operation appended: data slots beyond RecCount and
// index rows beyond the highest PageCount.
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

}  // namespace

bool JournalReplay(IsamFileBlock* fb, bool inProcess) {
    Engine().Cache.Detach(fb);
    // The replay writes through the files' caches; they are dropped anyway,
    // so that nothing read before the failure that led here outlives it.
    if (fb->DatCache) fb->DatCache->Forget();
    if (fb->IxCache) fb->IxCache->Forget();
    fb->Op = OpJournal{};
    fb->ReplayPending = true;
    std::vector<uint8_t> j;
    if (inProcess) {
        // The file gets the complete entries back first (an emptying may have
        // cut them, an append may have torn the last one), so that a replay
        // cut short here is done again at the next open.
        j = fb->JournalCopy;
        std::vector<uint8_t> file(1, 0);
        file.insert(file.end(), j.begin(), j.end());
        if (!FileWrite(fb->Dia.get(), 0, file.data(), int32_t(file.size())) ||
            !FileTruncate(fb->Dia.get(), int64_t(file.size())) || !FileFlush(fb->Dia.get()))
            return false;
    } else {
        uint8_t zero = 0;
        if (!FileWrite(fb->Dia.get(), 0, &zero, 1)) return false;
        int64_t size;
        if (!FileSize(fb->Dia.get(), size)) return false;
        if (size > INT32_MAX) return Malformed();
        j.resize(size_t(size > 1 ? size - 1 : 0));
        if (!j.empty() && !FileRead(fb->Dia.get(), 1, j.data(), int32_t(j.size()))) return false;
    }

    std::vector<ParsedEntry> entries;
    if (!ParseJournal(fb, j, entries)) return false;
    for (const ParsedEntry& e : entries)
        if (e.IsHeader && !HeaderFits(fb, e)) return Malformed();
    int64_t datSize = 0, ixSize = 0;
    if (!FileSize(fb->Dat.get(), datSize) || (fb->Ix && !FileSize(fb->Ix.get(), ixSize)))
        return false;
    for (const ParsedEntry& e : entries)
        if (!WithinFiles(fb, e, datSize, ixSize)) return Malformed();

    // Pages and links in journal order; each header from its first image.
    std::vector<const ParsedEntry*> first(size_t(fb->NrOfKeys) + 1, nullptr);
    for (const ParsedEntry& e : entries) {
        if (!e.IsHeader) {
            if (!FileWrite(fb->Ix.get(), fb->PageOffset(e.FileNr, e.PageNr), e.PageBytes.data(),
                           int32_t(e.PageBytes.size())))
                return false;
            continue;
        }
        if (e.Link != JournalNoLink && !WriteLink(fb, e)) return false;
        if (!first[size_t(e.FileNr)]) first[size_t(e.FileNr)] = &e;
    }
    for (int f = 0; f <= fb->NrOfKeys; ++f) {
        const ParsedEntry* e = first[size_t(f)];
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

    if (!CutToHeaders(fb)) return false;
    if (!FileFlush(fb->Dat.get())) return false;
    if (fb->Ix && !FileFlush(fb->Ix.get())) return false;
    if (!FileTruncate(fb->Dia.get(), 1) || !FileFlush(fb->Dia.get())) return false;
    fb->JournalLen = fb->JournalFlushed = 1;
    fb->JournalCopy.clear();
    fb->ReplayPending = false;
    return true;
}
