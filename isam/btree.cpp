// The index B-trees: one per key, pages of up to PageSize entries, kept
// balanced so that every page but the root holds at least PageSize/2 entries
// and the root at least one.
#include "isam/btree.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "isam/efiler.h"
#include "isam/invariants.h"
#include "isam/isamstate.h"
#include "isam/journal.h"

namespace bv::isam {

int CompareKeys(const uint8_t* a, int alen, const uint8_t* b, int blen) {
    int c = std::memcmp(a, b, size_t(std::min(alen, blen)));
    if (c != 0) return c;
    return alen - blen;
}

namespace {

int32_t Get32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
void Put32(uint8_t* p, int32_t v) {
    std::memcpy(p, &v, 4);
}

// Entry fields.
int32_t ERef(const uint8_t* e) {
    return Get32(e);
}
int32_t EChild(const uint8_t* e) {
    return Get32(e + 4);
}
void SetEChild(uint8_t* e, int32_t child) {
    Put32(e + 4, child);
}
int EKeyLen(const uint8_t* e, int keyLen) {
    return std::min<int>(e[8], keyLen);
}

int CompareEntry(const uint8_t* e, int keyLen, bool dups, const IsamKeyStr& key, int32_t ref) {
    int c = CompareKeys(reinterpret_cast<const uint8_t*>(key.Data), key.Length(), e + 9,
                        EKeyLen(e, keyLen));
    if (c != 0 || !dups) return c;
    int64_t d = int64_t(ref) - ERef(e);
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

}  // namespace

PageSearch SearchPage(const uint8_t* entries, int count, int entryLen, int keyLen, bool dups,
                      const IsamKeyStr& key, int32_t ref) {
    if (count <= 0) return {false, 0, 0};
    int lo = 1, hi = count, mid = 0;
    do {
        mid = (lo + hi) / 2;
        int c = CompareEntry(entries + (mid - 1) * entryLen, keyLen, dups, key, ref);
        if (c <= 0) hi = mid - 1;
        if (c >= 0) lo = mid + 1;
    } while (hi >= lo);
    if (lo - hi >= 2) return {true, mid, hi};
    return {false, mid, hi};
}

namespace {

// The entries of a page or a run of pages, as on disk.
using Entries = std::vector<uint8_t>;

// One key operation on one tree.
class Tree {
public:
    Tree(IsamFileBlock* fb, int keynr)
        : fb_(fb),
          k_(keynr),
          ks_(fb->Key(keynr)),
          el_(ks_.EntryLen()),
          ps_(ks_.PageSize),
          cache_(Engine().Cache) {}

    bool Insert(int32_t ref, const IsamKeyStr& key);
    bool Delete(int32_t ref, const IsamKeyStr& key);
    bool Finish();
    void Fail(int64_t repaired);

    bool Search(const IsamKeyStr& key, int32_t ref, bool& matched, int32_t& foundRef);
    bool Step(int32_t& ref, IsamKeyStr& key);

private:
    struct Step_ {
        int32_t Page;
        int Index;
    };

    // Page access. Read and Modify return null on a failure; Modify
    // journals the page's before-image first and marks it dirty.
    // A page of the tree whose count lies outside 0..PageSize is damage: which
    // of its bytes are entries cannot be told, and taking it for an empty or
    // a full page would hide or invent keys.
    const uint8_t* Read(int32_t page) {
        const uint8_t* buf = cache_.Get(fb_, k_, page);
        if (!buf) return nullptr;
        int16_t c;
        std::memcpy(&c, buf, 2);
        if (c < 0 || c > ps_) return Damaged(page), nullptr;
        return buf;
    }
    uint8_t* Modify(int32_t page);
    bool Allocate(int32_t& page);
    bool Release(int32_t page);
    bool ChangeHeader();
    bool WritePage(int32_t page, int32_t left, const uint8_t* entries, int count);
    // Whether buf holds a page as the tree keeps it: its count in range and
    // its entries ascending (with duplicates, equal keys by record number).
    bool PageInOrder(const uint8_t* buf) const;

    int Count(const uint8_t* buf) const {
        int16_t c;
        std::memcpy(&c, buf, 2);
        return std::clamp<int>(c, 0, ps_);
    }
    int32_t Left(const uint8_t* buf) const { return Get32(buf + 2); }
    const uint8_t* Entry(const uint8_t* buf, int i) const { return buf + 6 + (i - 1) * el_; }
    int32_t Child(const uint8_t* buf, int i) const {
        return i == 0 ? Left(buf) : EChild(Entry(buf, i));
    }
    Entries EntriesOf(const uint8_t* buf) const {
        return Entries(buf + 6, buf + 6 + Count(buf) * el_);
    }
    Entries MakeEntry(int32_t ref, int32_t child, const IsamKeyStr& key) const;
    Entries Slice(const Entries& e, int from, int count) const {
        return Entries(e.begin() + from * el_, e.begin() + (from + count) * el_);
    }
    int Items(const Entries& e) const { return int(e.size()) / el_; }
    // Copies entry e's key into key in place (a walk through the keys does
    // this for every entry); the bytes behind the length are zeroed, as in a
    // newly made key.
    void CopyKey(const uint8_t* e, IsamKeyStr& key) const {
        const int n = EKeyLen(e, ks_.KeyLen);
        key.Len = uint8_t(n);
        // Short copies by byte: an inlined block copy costs more here.
        std::memset(key.Data, 0, sizeof key.Data);
        for (int i = 0; i < n; ++i) key.Data[i] = char(e[9 + i]);
    }
    // A page that cannot be part of the tree: the operation fails with the
    // page's own error, naming the page.
    bool Damaged(int32_t page, SourcePlace at = SourcePlace::Here()) {
        IsamFail(IsamErrPageDamaged, page, at);
        return false;
    }

    bool InsertInto(std::vector<Step_>& path, int level, Entries& e, bool& split);
    bool Balance(int32_t p, int32_t left, const Entries& seq, int32_t pp, int sepIdx, int32_t s,
                 bool right);
    bool Repair(int32_t pp, int j, bool& merged);

    IsamFileBlock* fb_;
    int k_;
    KeyState& ks_;
    int el_;
    int ps_;
    PageCache& cache_;
};

Entries Tree::MakeEntry(int32_t ref, int32_t child, const IsamKeyStr& key) const {
    Entries e(size_t(el_), 0);
    Put32(&e[0], ref);
    Put32(&e[4], child);
    e[8] = uint8_t(key.Length());
    std::memcpy(&e[9], key.Data, size_t(key.Length()));
    return e;
}

uint8_t* Tree::Modify(int32_t page) {
    uint8_t* buf = cache_.Get(fb_, k_, page);
    if (!buf || !JournalPage(fb_, k_, page, buf)) return nullptr;
    ISAM_ASSERT(JournalHasPage(fb_, k_, page), "a page changes only after its image is journalled");
    cache_.MarkDirty(fb_, k_, page);
    return buf;
}

bool Tree::ChangeHeader() {
    if (!JournalKeyHeader(fb_, k_)) return false;
    ks_.HeaderChanged = true;
    return true;
}

bool Tree::WritePage(int32_t page, int32_t left, const uint8_t* entries, int count) {
    uint8_t* buf = Modify(page);
    if (!buf) return false;
    int16_t c = int16_t(count);
    std::memcpy(buf, &c, 2);
    Put32(buf + 2, left);
    std::memmove(buf + 6, entries, size_t(count * el_));
    ISAM_ASSERT(PageInOrder(buf), "a page holds 0..PageSize entries in ascending order");
    return true;
}

bool Tree::PageInOrder(const uint8_t* buf) const {
    int16_t c;
    std::memcpy(&c, buf, 2);
    if (c < 0 || c > ps_) return false;
    for (int i = 2; i <= c; ++i) {
        const uint8_t* a = Entry(buf, i - 1);
        const uint8_t* b = Entry(buf, i);
        const int order = CompareKeys(a + 9, EKeyLen(a, ks_.KeyLen), b + 9, EKeyLen(b, ks_.KeyLen));
        if (order > 0 || (order == 0 && (!ks_.Dups() || ERef(a) >= ERef(b)))) return false;
    }
    return true;
}

// A new page comes from the head of the free-page chain, else it is the next
// number; a new row is appended to the file when the number needs one.
bool Tree::Allocate(int32_t& page) {
    KeyHeader& h = ks_.Header;
    if (h.FreeHead != -1) {
        page = h.FreeHead;
        int32_t link = 0;
        if (page < 1 || page > h.PageCount) {
            IsamFail(IsamErrFreeChainDamaged);
            return false;
        }
        if (!FileRead(fb_->Ix.get(), fb_->PageOffset(k_, page), &link, 4)) return false;
        if (!(link == -1 || (link >= 1 && link <= h.PageCount))) {
            IsamFail(IsamErrFreeChainDamaged);
            return false;
        }
        if (!JournalKeyPop(fb_, k_, link)) return false;
        ks_.HeaderChanged = true;
        h.FreeHead = link;
        h.FreeCount -= 1;
    } else {
        if (!ChangeHeader()) return false;
        page = h.PageCount + 1;
        if (page > fb_->Rows) {
            Entries row(size_t(fb_->RowLen), 0);
            if (!FileWrite(fb_->Ix.get(), int64_t(page) * fb_->RowLen, row.data(), fb_->RowLen))
                return false;
            fb_->Rows = page;
        }
        h.PageCount = page;
    }
    JournalNewPage(fb_, k_, page);
    if (!cache_.Fresh(fb_, k_, page)) return false;
    cache_.MarkDirty(fb_, k_, page);
    return true;
}

// The released page's link goes into its slot at once; its buffer is dropped.
bool Tree::Release(int32_t page) {
    const uint8_t* buf = Read(page);
    if (!buf || !JournalPage(fb_, k_, page, buf) || !ChangeHeader() || !JournalSync(fb_))
        return false;
    KeyHeader& h = ks_.Header;
    int32_t link = h.FreeHead;
    if (!FileWrite(fb_->Ix.get(), fb_->PageOffset(k_, page), &link, 4)) return false;
    cache_.Drop(fb_, k_, page);
    h.FreeHead = page;
    h.FreeCount += 1;
    return true;
}

// Inside a change the pages and headers stay in memory: the commit writes
// them after the change's one flush of the journal, so that the calls of a
// change share that flush instead of making one each.
bool Tree::Finish() {
    if (JournalInChange(fb_)) return true;
    return JournalWriteDeferred(fb_) && FileFlush(fb_->Ix.get()) && JournalEnd(fb_);
}

// The operation failed. Nothing to undo when it had not changed anything;
// else the headers in memory return to their first images and the journal
// puts the file back. A failed write is then reported as repaired; any other
// cause keeps its own number.
void Tree::Fail(int64_t repaired) {
    if (!JournalTouched(fb_)) {
        JournalAbandon(fb_);
        return;
    }
    int64_t cause = IsamFaultError();
    bool writeFailed = Engine().WriteFailed;
    for (auto& [k, h] : fb_->Op.KeyHeaders) {
        fb_->Key(k).Header = h;
        fb_->Key(k).HeaderChanged = false;
    }
    fb_->Rows = fb_->Op.RowsBefore;
    if (JournalReplay(fb_, true)) IsamFail(writeFailed ? repaired : cause);
}

// ---- Insertion -----------------------------------------------------------

bool Tree::Insert(int32_t ref, const IsamKeyStr& key) {
    Entries e = MakeEntry(ref, 0, key);
    int32_t root = ks_.Header.RootPage;
    if (root == 0) {
        int32_t p;
        if (!Allocate(p) || !WritePage(p, 0, e.data(), 1) || !ChangeHeader()) return false;
        ks_.Header.RootPage = p;
    } else {
        std::vector<Step_> path;
        for (int32_t page = root; page != 0;) {
            if (int(path.size()) == MaxHeight) return Damaged(page);
            const uint8_t* buf = Read(page);
            if (!buf) return false;
            PageSearch s = SearchPage(buf + 6, Count(buf), el_, ks_.KeyLen, ks_.Dups(), key, ref);
            if (s.Found) {
                IsamFail(IsamErrKeyExists);
                return false;
            }
            path.push_back({page, s.Hi});
            page = Child(buf, s.Hi);
        }
        for (int level = int(path.size()) - 1;; --level) {
            bool split = false;
            if (!InsertInto(path, level, e, split)) return false;
            if (!split) break;
            if (level == 0) {
                if (int(path.size()) == MaxHeight) return Damaged(path[0].Page);
                int32_t p;
                if (!Allocate(p) || !WritePage(p, path[0].Page, e.data(), 1) || !ChangeHeader())
                    return false;
                ks_.Header.RootPage = p;
                break;
            }
        }
    }
    if (!ChangeHeader()) return false;
    ks_.Header.KeyCount += 1;
    return true;
}

// Inserts e after index path[level].Index of page path[level].Page. On a
// split, e becomes the middle entry to insert one level up.
bool Tree::InsertInto(std::vector<Step_>& path, int level, Entries& e, bool& split) {
    int32_t p = path[size_t(level)].Page;
    int i = path[size_t(level)].Index;
    const uint8_t* buf = Read(p);
    if (!buf) return false;
    int count = Count(buf);
    int32_t left = Left(buf);
    Entries seq = EntriesOf(buf);
    seq.insert(seq.begin() + i * el_, e.begin(), e.end());
    if (count < ps_) return WritePage(p, left, seq.data(), count + 1);

    // Full: balance with the one sibling, right unless p is the last child.
    if (level > 0) {
        int32_t pp = path[size_t(level) - 1].Page;
        int j = path[size_t(level) - 1].Index;
        const uint8_t* pbuf = Read(pp);
        if (!pbuf) return false;
        int pc = Count(pbuf);
        if (pc >= 1) {
            bool right = j < pc;
            int sepIdx = right ? j + 1 : j;
            int32_t s = Child(pbuf, right ? j + 1 : j - 1);
            const uint8_t* sbuf = Read(s);
            if (!sbuf) return false;
            if (Count(sbuf) < ps_) return Balance(p, left, seq, pp, sepIdx, s, right);
        }
    }

    // Split: the lower half stays, the upper half moves to a new page, the
    // middle entry goes up with the new page as its right subtree.
    int32_t q;
    if (!Allocate(q)) return false;
    int lower = ps_ / 2;
    Entries mid = Slice(seq, lower, 1);
    int upper = Items(seq) - lower - 1;
    if (!WritePage(p, left, seq.data(), lower) ||
        !WritePage(q, EChild(mid.data()), seq.data() + (lower + 1) * el_, upper))
        return false;
    SetEChild(mid.data(), q);
    e = mid;
    split = true;
    return true;
}

// Redistributes the full page p (seq: its entries with the new one) and its
// sibling s through the separator at sepIdx of parent pp. p keeps T/2 entries
// rounded down, s receives the rest less one, which becomes the separator.
bool Tree::Balance(int32_t p, int32_t left, const Entries& seq, int32_t pp, int sepIdx, int32_t s,
                   bool right) {
    const uint8_t* pbuf = Read(pp);
    if (!pbuf) return false;
    Entries sep(Entry(pbuf, sepIdx), Entry(pbuf, sepIdx) + el_);
    const uint8_t* sbuf = Read(s);
    if (!sbuf) return false;
    int32_t sLeft = Left(sbuf);
    Entries sEntries = EntriesOf(sbuf);
    Entries all;
    int keep, give;
    if (right) {
        SetEChild(sep.data(), sLeft);
        all = seq;
        all.insert(all.end(), sep.begin(), sep.end());
        all.insert(all.end(), sEntries.begin(), sEntries.end());
        int t = Items(all);
        keep = t / 2;
        give = (t + 1) / 2 - 1;
        Entries newSep = Slice(all, keep, 1);
        if (!WritePage(p, left, all.data(), keep) ||
            !WritePage(s, EChild(newSep.data()), all.data() + (keep + 1) * el_, give))
            return false;
        SetEChild(newSep.data(), s);
        sep = newSep;
    } else {
        SetEChild(sep.data(), left);
        all = sEntries;
        all.insert(all.end(), sep.begin(), sep.end());
        all.insert(all.end(), seq.begin(), seq.end());
        int t = Items(all);
        keep = t / 2;
        give = (t + 1) / 2 - 1;
        Entries newSep = Slice(all, give, 1);
        if (!WritePage(s, sLeft, all.data(), give) ||
            !WritePage(p, EChild(newSep.data()), all.data() + (give + 1) * el_, keep))
            return false;
        SetEChild(newSep.data(), p);
        sep = newSep;
    }
    uint8_t* mbuf = Modify(pp);
    if (!mbuf) return false;
    std::memcpy(mbuf + 6 + (sepIdx - 1) * el_, sep.data(), size_t(el_));
    return true;
}

// ---- Deletion ------------------------------------------------------------

bool Tree::Delete(int32_t ref, const IsamKeyStr& key) {
    const int n = ps_ / 2;
    int32_t root = ks_.Header.RootPage;
    if (root == 0) {
        IsamFail(IsamErrDeleteKeyNotFound);
        return false;
    }
    std::vector<Step_> path;
    int m = 0;
    for (int32_t page = root;;) {
        if (int(path.size()) == MaxHeight) return Damaged(page);
        const uint8_t* buf = Read(page);
        if (!buf) return false;
        PageSearch s = SearchPage(buf + 6, Count(buf), el_, ks_.KeyLen, ks_.Dups(), key, ref);
        if (s.Found) {
            m = s.Mid;
            path.push_back({page, m});
            break;
        }
        int32_t child = Child(buf, s.Hi);
        if (child == 0) {
            IsamFail(IsamErrDeleteKeyNotFound);
            return false;
        }
        path.push_back({page, s.Hi});
        page = child;
    }

    int32_t p = path.back().Page;
    const uint8_t* buf = Read(p);
    if (!buf) return false;
    if (Left(buf) == 0) {
        Entries seq = EntriesOf(buf);
        seq.erase(seq.begin() + (m - 1) * el_, seq.begin() + m * el_);
        if (!WritePage(p, 0, seq.data(), Items(seq))) return false;
    } else {
        // The predecessor: the last entry of the rightmost leaf left of m. It
        // leaves its leaf first and takes over m's right subtree.
        int32_t rightOfM = Child(buf, m);
        path.back().Index = m - 1;
        int32_t page = Child(buf, m - 1);
        const uint8_t* lbuf;
        for (;;) {
            if (int(path.size()) == MaxHeight) return Damaged(page);
            lbuf = Read(page);
            if (!lbuf) return false;
            path.push_back({page, Count(lbuf)});
            if (Left(lbuf) == 0) break;
            page = Child(lbuf, Count(lbuf));
        }
        int lc = Count(lbuf);
        if (lc < 1) return Damaged(page);
        Entries x(Entry(lbuf, lc), Entry(lbuf, lc) + el_);
        Entries rest = EntriesOf(lbuf);
        rest.resize(rest.size() - size_t(el_));
        if (!WritePage(page, 0, rest.data(), lc - 1)) return false;
        SetEChild(x.data(), rightOfM);
        uint8_t* pbuf = Modify(p);
        if (!pbuf) return false;
        std::memcpy(pbuf + 6 + (m - 1) * el_, x.data(), size_t(el_));
    }

    // Repairs run up the path from the page that lost an entry.
    for (int level = int(path.size()) - 1; level > 0; --level) {
        const uint8_t* qbuf = Read(path[size_t(level)].Page);
        if (!qbuf) return false;
        if (Count(qbuf) >= n) break;
        bool merged = false;
        if (!Repair(path[size_t(level) - 1].Page, path[size_t(level) - 1].Index, merged))
            return false;
        if (!merged) break;
    }

    const uint8_t* rbuf = Read(root);
    if (!rbuf) return false;
    if (Count(rbuf) == 0) {
        int32_t newRoot = Left(rbuf);
        if (!ChangeHeader()) return false;
        ks_.Header.RootPage = newRoot;
        if (!Release(root)) return false;
    }
    if (!ChangeHeader()) return false;
    ks_.Header.KeyCount -= 1;
    return true;
}

// Child j of pp holds too few entries: borrow from the sibling through the
// parent, or merge with it when it has none to spare.
bool Tree::Repair(int32_t pp, int j, bool& merged) {
    const int n = ps_ / 2;
    merged = false;
    const uint8_t* pbuf = Read(pp);
    if (!pbuf) return false;
    int pc = Count(pbuf);
    if (pc < 1) return Damaged(pp);
    bool right = j < pc;
    int sepIdx = right ? j + 1 : j;
    int32_t q = Child(pbuf, j);
    int32_t s = Child(pbuf, right ? j + 1 : j - 1);
    Entries sep(Entry(pbuf, sepIdx), Entry(pbuf, sepIdx) + el_);
    Entries parent = EntriesOf(pbuf);
    int32_t parentLeft = Left(pbuf);

    const uint8_t* qbuf = Read(q);
    if (!qbuf) return false;
    int32_t qLeft = Left(qbuf);
    Entries qe = EntriesOf(qbuf);
    const uint8_t* sbuf = Read(s);
    if (!sbuf) return false;
    int32_t sLeft = Left(sbuf);
    Entries se = EntriesOf(sbuf);
    int h = Items(se);
    int k = (h - n + 1) / 2;

    if (k > 0) {
        Entries newSep;
        if (right) {
            SetEChild(sep.data(), sLeft);
            qe.insert(qe.end(), sep.begin(), sep.end());
            qe.insert(qe.end(), se.begin(), se.begin() + (k - 1) * el_);
            newSep = Slice(se, k - 1, 1);
            if (!WritePage(q, qLeft, qe.data(), Items(qe)) ||
                !WritePage(s, EChild(newSep.data()), se.data() + k * el_, h - k))
                return false;
            SetEChild(newSep.data(), s);
        } else {
            SetEChild(sep.data(), qLeft);
            newSep = Slice(se, h - k, 1);
            Entries moved(se.begin() + (h - k + 1) * el_, se.end());
            moved.insert(moved.end(), sep.begin(), sep.end());
            moved.insert(moved.end(), qe.begin(), qe.end());
            if (!WritePage(q, EChild(newSep.data()), moved.data(), Items(moved)) ||
                !WritePage(s, sLeft, se.data(), h - k))
                return false;
            SetEChild(newSep.data(), q);
        }
        uint8_t* mbuf = Modify(pp);
        if (!mbuf) return false;
        std::memcpy(mbuf + 6 + (sepIdx - 1) * el_, newSep.data(), size_t(el_));
        return true;
    }

    // Merge into the left-hand page; the right-hand page is released.
    int32_t l = right ? q : s, r = right ? s : q;
    int32_t lLeft = right ? qLeft : sLeft, rLeft = right ? sLeft : qLeft;
    Entries all = right ? qe : se;
    const Entries& re = right ? se : qe;
    SetEChild(sep.data(), rLeft);
    all.insert(all.end(), sep.begin(), sep.end());
    all.insert(all.end(), re.begin(), re.end());
    if (Items(all) > ps_) return Damaged(l);
    parent.erase(parent.begin() + (sepIdx - 1) * el_, parent.begin() + sepIdx * el_);
    if (!WritePage(l, lLeft, all.data(), Items(all)) ||
        !WritePage(pp, parentLeft, parent.data(), Items(parent)) || !Release(r))
        return false;
    merged = true;
    return true;
}

// ---- Navigation ------------------------------------------------------------

bool Tree::Search(const IsamKeyStr& key, int32_t ref, bool& matched, int32_t& foundRef) {
    KeyPosition& pos = ks_.Pos;
    pos.Depth = 0;
    pos.Valid = false;
    matched = false;
    for (int32_t page = ks_.Header.RootPage; page != 0;) {
        if (pos.Depth == MaxHeight) return Damaged(page);
        const uint8_t* buf = Read(page);
        if (!buf) return false;
        PageSearch s = SearchPage(buf + 6, Count(buf), el_, ks_.KeyLen, ks_.Dups(), key, ref);
        if (s.Found) {
            pos.Path[pos.Depth++] = {page, s.Mid};
            pos.Valid = true;
            matched = true;
            foundRef = ERef(Entry(buf, s.Mid));
            return true;
        }
        pos.Path[pos.Depth++] = {page, s.Hi};
        page = Child(buf, s.Hi);
    }
    while (pos.Depth > 0 && pos.Path[pos.Depth - 1].Index == 0) --pos.Depth;
    pos.Valid = true;
    return true;
}

// Steps from a valid position (depth 0: before the first entry) to the next
// entry. The position is valid afterwards in every case.
bool Tree::Step(int32_t& ref, IsamKeyStr& key) {
    KeyPosition& pos = ks_.Pos;
    pos.Valid = true;
    // The page last read, as most steps stay on one leaf.
    int32_t bufPage = 0;
    const uint8_t* buf = nullptr;
    auto page = [&](int32_t p) {
        if (p != bufPage || !buf) {
            buf = Read(p);
            bufPage = p;
        }
        return buf;
    };
    auto descendLeft = [&](int32_t p) {
        while (p != 0) {
            if (pos.Depth == MaxHeight) return Damaged(p);
            if (!page(p)) return false;
            pos.Path[pos.Depth++] = {p, 0};
            p = Left(buf);
        }
        return true;
    };
    if (pos.Depth == 0) {
        if (!descendLeft(ks_.Header.RootPage)) return false;
    } else {
        auto& top = pos.Path[pos.Depth - 1];
        if (!page(top.Page)) return false;
        if (top.Index >= 1 && top.Index <= Count(buf) && !descendLeft(Child(buf, top.Index)))
            return false;
    }
    while (pos.Depth >= 2) {
        auto& top = pos.Path[pos.Depth - 1];
        if (!page(top.Page)) return false;
        if (top.Index < Count(buf)) break;
        --pos.Depth;
    }
    if (pos.Depth >= 1) {
        auto& top = pos.Path[pos.Depth - 1];
        if (!page(top.Page)) return false;
        if (top.Index < Count(buf)) {
            ++top.Index;
            const uint8_t* e = Entry(buf, top.Index);
            ref = ERef(e);
            CopyKey(e, key);
            return true;
        }
    }
    pos.Depth = 0;
    IsamFail(IsamErrNoNextKey);
    return false;
}

}  // namespace

// ---- Entry points ------------------------------------------------------------

void AddKey(IsamFileBlockPtr fb, int keynr, int32_t ref, const IsamKeyStr& key) {
    IsamCall call;
    ChangeCall change(fb);
    if (!IsamCheckKey(fb, IsamAccess::Write, keynr)) return;
    if (key.Length() > fb->Key(keynr).KeyLen) {
        IsamFail(IsamErrKeyTooLong);
        return;
    }
    if (!JournalBegin(fb)) return;
    Tree t(fb, keynr);
    if (!t.Insert(ref, key) || !t.Finish()) {
        t.Fail(IsamErrAddKeyUndone);
        return;
    }
    fb->Key(keynr).Pos.Valid = false;
}

void DeleteKey(IsamFileBlockPtr fb, int keynr, int32_t ref, const IsamKeyStr& key) {
    IsamCall call;
    ChangeCall change(fb);
    if (!IsamCheckKey(fb, IsamAccess::Write, keynr) || !JournalBegin(fb)) return;
    Tree t(fb, keynr);
    if (!t.Delete(ref, key) || !t.Finish()) {
        t.Fail(IsamErrDeleteKeyUndone);
        return;
    }
    fb->Key(keynr).Pos.Valid = false;
}

void FindKey(IsamFileBlockPtr fb, int keynr, int32_t& ref, const IsamKeyStr& key) {
    IsamCall call;
    if (!IsamCheckKey(fb, IsamAccess::Read, keynr)) return;
    Tree t(fb, keynr);
    bool matched;
    int32_t found = 0;
    if (!t.Search(key, 0, matched, found)) return;
    if (matched) {
        ref = found;
        return;
    }
    IsamKeyStr next;
    if (fb->Key(keynr).Dups() && t.Step(found, next) && next == key) {
        ref = found;
        return;
    }
    if (IsamOk() || IsamFaultError() == IsamErrNoNextKey) IsamFail(IsamErrKeyNotFound);
}

void SearchKey(IsamFileBlockPtr fb, int keynr, int32_t& ref, IsamKeyStr& key) {
    IsamCall call;
    if (!IsamCheckKey(fb, IsamAccess::Read, keynr)) return;
    Tree t(fb, keynr);
    bool matched;
    int32_t found = 0;
    if (!t.Search(key, 0, matched, found)) return;
    if (matched) {
        ref = found;
        return;
    }
    IsamKeyStr next;
    if (t.Step(found, next)) {
        ref = found;
        key = next;
        return;
    }
    if (IsamFaultError() == IsamErrNoNextKey) IsamFail(IsamErrSearchNotFound);
}

void NextKey(IsamFileBlockPtr fb, int keynr, int32_t& ref, IsamKeyStr& key) {
    IsamCall call;
    if (!IsamCheckKey(fb, IsamAccess::Read, keynr)) return;
    Tree t(fb, keynr);
    KeyPosition& pos = fb->Key(keynr).Pos;
    if (pos.Depth == 0) {
        pos.Valid = true;
    } else if (!pos.Valid) {
        bool matched;
        int32_t found = 0;
        if (!t.Search(key, ref, matched, found)) return;
    }
    // Step changes ref and key only when it finds the next entry.
    t.Step(ref, key);
}

void ClearKey(IsamFileBlockPtr fb, int keynr) {
    IsamCall call;
    if (!IsamCheckKey(fb, IsamAccess::Read, keynr)) return;
    KeyPosition& pos = fb->Key(keynr).Pos;
    pos.Depth = 0;
    pos.Valid = true;
}

}  // namespace bv::isam
