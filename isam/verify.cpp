/*
 * Checks a fileblock without changing it, and dumps the entries of one key. Verifier looks for an
 * unfinished replacement first, then reads the data file, the index and the journal in that order,
 * since the key checks use the record count and marks that the data pass leaves. DumpFileBlock
 * takes a shorter way through the same helpers: ReadKeyShapes finds the pages, ShapeOf bounds them
 * by the file's size, and TreeWalk hands the entries to a callback in key order. Page and record
 * numbers are checked before they index the marks.
 */
#include "isam/verify.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "isam/efiler.h"
#include "isam/replacement.h"

namespace bv::isam {

namespace {

std::string OpenFailure(int32_t err) {
    if (err == SysSharingViolation)
        return "in use by another program (the window or another banvima): not checked";
    if (err == SysNotARegularFile) return "is not a regular file (a FIFO or a device): refused";
    return "cannot be opened (system error " + std::to_string(err) + ")";
}

// One file opened for reading only: unlocked, so that a fileblock the engine
// of this process holds open can be checked too, or locked against writers,
// so that a fileblock another program is changing is refused (32) rather
// than read in the middle of a change.
class ReadFile {
public:
    // 0, or the system error number of the failing open or size.
    int32_t Open(IsamFileSystem& fs, const std::string& path, bool lockAgainstWriters = false) {
        Path = path;
        int32_t err = fs.Open(path, false, lockAgainstWriters, f_);
        // The size is taken once here, and Read judges its ranges by it. A file whose size cannot
        // be had is let go again, so IsOpen means that both steps succeeded.
        if (err == 0) err = f_->Size(Size);
        if (err != 0) f_.reset();
        return err;
    }
    bool IsOpen() const { return f_ != nullptr; }
    // Exactly n bytes at offset; false when the file is shorter or the read fails.
    bool Read(int64_t offset, void* buf, int32_t n) {
        // A range beyond Size is a fault of the file's contents and leaves Failed alone; a read
        // that the size promised and the system did not give sets it. Callers use the difference
        // to tell a short file from an unreadable one.
        if (!f_ || offset < 0 || n < 0 || offset + n > Size) return false;
        int32_t got = 0;
        if (f_->ReadAt(offset, buf, n, got) != 0 || got != n) {
            Failed = true;
            return false;
        }
        return true;
    }
    bool ReadInt32(int64_t offset, int32_t& v) { return Read(offset, &v, 4); }
    ~ReadFile() {
        if (f_) f_->Close();
    }

    std::string Path;
    int64_t Size = 0;
    bool Failed = false;  // a read inside the file's size failed

private:
    std::unique_ptr<IsamFile> f_;
};

// Problem lines, each naming its file, with a cap on how many are kept; each
// is counted where it lies.
enum class Where { Data, Index, MendedAtOpen };

class ProblemList {
public:
    ProblemList(std::vector<std::string>& out, VerifyCounts& counts, int max)
        : out_(out), counts_(counts), max_(max) {}
    void Add(Where where, const std::string& file, const std::string& text) {
        // Counting goes through Skip for kept and dropped lines alike, so the counts stay right
        // when the list is full.
        Skip(where);
        if (int(out_.size()) < max_) out_.push_back(file + ": " + text);
    }
    // Whether another line would be kept; loops over many records only count
    // their problems once the list is full.
    bool Wants() const { return int(out_.size()) < max_; }
    void Skip(Where where) {
        ++count_;
        ++(where == Where::Data    ? counts_.DataDamage
           : where == Where::Index ? counts_.IndexDamage
                                   : counts_.MendedAtOpen);
    }
    void Finish() {
        // Relies on out_ holding no lines but this list's. With a cap of 50 and 53 problems, 50
        // lines are kept and "... and 3 more problems" follows as one line above the cap.
        int left = count_ - int(out_.size());
        if (left > 0) out_.push_back("... and " + std::to_string(left) + " more problems");
    }

private:
    std::vector<std::string>& out_;
    VerifyCounts& counts_;
    int max_;
    int count_ = 0;
};

std::string N(int64_t v) {
    return std::to_string(v);
}

// Page numbers as a short list: the first few, then how many more.
std::string PageList(const std::vector<int32_t>& pages) {
    std::string s;
    const size_t shown = std::min<size_t>(pages.size(), 12);
    for (size_t i = 0; i < shown; ++i) s += (i ? ", " : "") + N(pages[i]);
    if (pages.size() > shown) s += " and " + N(int64_t(pages.size() - shown)) + " more";
    return s;
}

// A key's header with what follows from it, as checked at open.
struct KeyShape {
    KeyHeader H{};
    int32_t KeyLen = 0;
    int32_t PageSize = 0;
    int64_t Offset = 0;      // KeyOffset in a row
    int32_t PagesKnown = 0;  // pages that lie inside the file and the header's PageCount
    bool Dups() const { return H.DupsAllowed == 1; }
    int32_t EntryBytes() const { return EntryLen(KeyLen); }
};

// Reads the key headers of row 0 in key order. False with why when a header
// cannot be located or does not describe a page (the pages of every key
// depend on the slot lengths of all, so then no tree can be read).
bool ReadKeyShapes(ReadFile& ix, int nrOfKeys, std::vector<KeyShape>& keys, std::string& why) {
    // Each header opens its key's page slot in row 0, so the next one lies PageLen bytes further
    // on, and a wrong PageLen would misplace all that follow.
    int64_t offset = 0;
    for (int k = 1; k <= nrOfKeys; ++k) {
        KeyShape s;
        s.Offset = offset;
        if (!ix.Read(offset, &s.H, sizeof(KeyHeader))) {
            why = "key " + N(k) + ": the header at offset " + N(offset) + " lies beyond the file";
            return false;
        }
        s.PageSize = EffectivePageSize(s.H);
        // PageSize divides below, so 0 and less must be refused first.
        if (s.PageSize < 1 || s.PageSize > MaxPageSize) {
            why = "key " + N(k) + ": PageSize " + N(s.H.PageSize) + " is outside 1..62";
            return false;
        }
        if (s.H.PageLen <= 6 || (s.H.PageLen - 6) % s.PageSize != 0) {
            why = "key " + N(k) + ": PageLen " + N(s.H.PageLen) + " does not fit PageSize " +
                  N(s.PageSize);
            return false;
        }
        // A page is 6 bytes and then PageSize entries; an entry is 4 bytes of record number, 4 of
        // subtree link, a length byte and the key. PageLen 2424 with PageSize 62 gives 2418 / 62 =
        // 39, and less 9 that is KeyLen 30.
        s.KeyLen = (s.H.PageLen - 6) / s.PageSize - 9;
        if (s.KeyLen < 1 || s.KeyLen > MaxKeyLen) {
            why = "key " + N(k) + ": PageLen " + N(s.H.PageLen) + " gives KeyLen " + N(s.KeyLen) +
                  ", outside 1..30";
            return false;
        }
        // Sound keys stay in the list when a later header fails, so DumpFileBlock can still show
        // their headers.
        keys.push_back(s);
        offset += s.H.PageLen;
    }
    return true;
}

// Row geometry of an index file whose key headers are sound.
struct IndexShape {
    int64_t RowLen = 0;
    int64_t RowsInFile = 0;  // rows after row 0 that the file really holds
};

IndexShape ShapeOf(const ReadFile& ix, std::vector<KeyShape>& keys) {
    IndexShape s;
    for (auto& k : keys) s.RowLen += k.H.PageLen;
    // Row 0 holds the headers, and a row cut short is not counted: RowLen 1000 and 3500 bytes give
    // 3 whole rows, so 2 with pages. PagesKnown is then the smaller of this and PageCount, or 0
    // for a negative one.
    s.RowsInFile = s.RowLen > 0 && ix.Size >= s.RowLen ? ix.Size / s.RowLen - 1 : 0;
    for (auto& k : keys)
        k.PagesKnown = int32_t(std::clamp<int64_t>(k.H.PageCount, 0, s.RowsInFile));
    return s;
}

// Walks one key's tree in key order. Each page is entered at most once (marks
// are shared with the free-page walk), the depth is bounded by MaxHeight and
// the entries of a page by PageSize, so any bytes end the walk.
class TreeWalk {
public:
    using EntryFn = std::function<void(const uint8_t* key, int len, int32_t ref)>;
    using ProblemFn = std::function<void(const std::string&)>;

    // Keeps references to ix, shape, key and marks, which must outlive the walk. marks needs
    // PagesKnown + 1 elements, as page numbers start at 1 and index it directly.
    TreeWalk(ReadFile& ix, const IndexShape& shape, const KeyShape& key, int keynr,
             std::vector<uint8_t>& marks, EntryFn entry, ProblemFn problem)
        : ix_(ix),
          shape_(shape),
          key_(key),
          keynr_(keynr),
          marks_(marks),
          entry_(std::move(entry)),
          problem_(std::move(problem)),
          buf_(size_t(key.H.PageLen)) {}

    static constexpr uint8_t InTree = 1;
    static constexpr uint8_t InFreeChain = 2;

    void Run() {
        // RootPage 0 stands for an empty tree: no page is read and Whole stays true.
        if (key_.H.RootPage == 0) return;
        Page(key_.H.RootPage, 1);
    }
    int64_t Entries() const { return entries_; }
    // No page was left unread or out of place: the walk saw the whole tree.
    bool Whole() const { return whole_; }

private:
    void Problem(const std::string& text) { problem_("key " + N(keynr_) + ": " + text); }
    // For problems that hide a part of the tree. The walk goes on with the other subtrees, but
    // CheckKey then draws no conclusion from what was not seen, such as a lost page or a record
    // without an entry.
    void Cut(const std::string& text) {
        whole_ = false;
        Problem(text);
    }

    // Descends into page p at depth (the root is depth 1).
    void Page(int32_t p, int depth) {
        // The depth bound ends the recursion, and the page number must be known to lie in
        // 1..PagesKnown before it indexes marks_. The page is marked before its children are
        // entered, so a link back to it counts as reached twice.
        if (depth > MaxHeight) return Cut("the tree is deeper than 8 levels at page " + N(p));
        if (p < 1 || p > key_.H.PageCount)
            return Cut("page number " + N(p) + " is outside 1..PageCount " + N(key_.H.PageCount));
        if (p > key_.PagesKnown) return Cut("page " + N(p) + " lies beyond the end of the file");
        if (marks_[size_t(p)] != 0) return Cut("page " + N(p) + " is reached twice");
        marks_[size_t(p)] = InTree;

        PageHeader ph;
        // Page p of a key lies in row p at the key's own offset: with RowLen 1000 and Offset 300,
        // page 2 starts at 2300.
        const int64_t at = p * shape_.RowLen + key_.Offset;
        if (!ix_.Read(at, buf_.data(), key_.H.PageLen)) return Cut("page " + N(p) + " unreadable");
        std::memcpy(&ph, buf_.data(), sizeof ph);
        int count = ph.ItemCount;
        if (count < 0 || count > key_.PageSize) {
            Cut("page " + N(p) + " holds " + N(count) + " entries, outside 0.." + N(key_.PageSize));
            // The clamped count keeps the copy of the entries and the loop over them within the
            // page; those entries are still checked.
            count = std::clamp(count, 0, key_.PageSize);
        }
        if (depth == 1 && count == 0) Problem("the root page " + N(p) + " is empty");
        // The root may hold fewer; other pages must be half full, so at least 31 of 62 entries.
        // This is a plain problem and no Cut, as the entries can still be read.
        if (depth > 1 && count < key_.PageSize / 2)
            Problem("page " + N(p) + " holds " + N(count) + " entries, fewer than " +
                    N(key_.PageSize / 2));

        const bool leaf = ph.LeftPage == 0;
        if (leaf) {
            // Left links are followed first, so the first leaf met is the leftmost one reached,
            // and the others are measured by its depth.
            if (leafDepth_ == 0) leafDepth_ = depth;
            if (depth != leafDepth_)
                Problem("leaf page " + N(p) + " lies at depth " + N(depth) +
                        ", other leaves at depth " + N(leafDepth_));
        }

        // Entries of this page with their subtrees: a local copy, since the
        // descent reuses the buffer.
        std::vector<uint8_t> mine(buf_.begin(), buf_.begin() + 6 + count * key_.EntryBytes());
        // The left subtree comes first, then each entry followed by the subtree at its right.
        // Entry compares with the one seen just before, so another order would report a sound tree
        // as unsorted.
        if (!leaf) Page(ph.LeftPage, depth + 1);
        for (int i = 0; i < count; ++i) {
            const uint8_t* e = mine.data() + 6 + size_t(i) * key_.EntryBytes();
            int32_t ref, child;
            std::memcpy(&ref, e, 4);
            std::memcpy(&child, e + 4, 4);
            Entry(p, i + 1, e + 8, ref);
            if (leaf && child != 0)
                Cut("leaf page " + N(p) + " has a subtree link at entry " + N(i + 1));
            else if (!leaf && child == 0)
                Cut("inner page " + N(p) + " has no subtree right of entry " + N(i + 1));
            else if (!leaf)
                Page(child, depth + 1);
        }
    }

    void Entry(int32_t p, int i, const uint8_t* key, int32_t ref) {
        int len = key[0];
        // The length byte can say up to 255; cut to KeyLen, the view stays inside the entry.
        if (len > key_.KeyLen) {
            Problem("page " + N(p) + " entry " + N(i) + ": key length " + N(len) +
                    " exceeds KeyLen " + N(key_.KeyLen));
            len = key_.KeyLen;
        }
        const std::string_view k(reinterpret_cast<const char*>(key + 1), size_t(len));
        if (entries_ > 0) {
            int c = CompareIsamKeys(prevKey_, k);
            // With duplicates allowed, equal keys are ordered by record number: 5 then 7 passes, 7
            // then 5 is below, and 5 twice repeats. Without them, an equal key is a repeat
            // whatever its record.
            if (c == 0 && key_.Dups()) c = prevRef_ < ref ? -1 : prevRef_ > ref ? 1 : 0;
            if (c >= 0)
                Problem(
                    "page " + N(p) + " entry " + N(i) +
                    (c == 0 ? " repeats the entry before it" : " is below the entry before it"));
        }
        // The predecessor is kept across pages and replaced even after a problem, so one misplaced
        // entry does not set all later ones against an old key.
        prevKey_.assign(k);
        prevRef_ = ref;
        ++entries_;
        entry_(key + 1, len, ref);
    }

    ReadFile& ix_;
    const IndexShape& shape_;
    const KeyShape& key_;
    int keynr_;
    std::vector<uint8_t>& marks_;
    EntryFn entry_;
    ProblemFn problem_;
    std::vector<uint8_t> buf_;
    int leafDepth_ = 0;
    int64_t entries_ = 0;
    bool whole_ = true;
    std::string prevKey_;
    int32_t prevRef_ = 0;
};

// Follows a free chain of slots from head: each link must lie in 1..highest,
// inside the file (known), and be met once. Returns the number of slots met
// and whether the chain ended properly at -1.
template <class LinkAt>
bool WalkFreeChain(int32_t head, int32_t highest, int32_t known, std::vector<uint8_t>& marks,
                   uint8_t mark, LinkAt linkAt, int64_t& count, std::string& why) {
    // Each round marks a slot not marked before, so the loop ends after at most known rounds. With
    // head 3 and links from 3 to 1 to -1, count is 2. A head of -1 is an empty chain and succeeds
    // with 0.
    count = 0;
    int32_t cur = head;
    while (cur != -1) {
        if (cur < 1 || cur > highest) {
            why = "link " + N(cur) + " after " + N(count) + " entries is outside 1.." + N(highest);
            return false;
        }
        if (cur > known) {
            why = "entry " + N(cur) + " lies beyond the end of the file";
            return false;
        }
        // The chain's own mark means that it came back on itself; another mark was set by an
        // earlier walk, as when a page is also in the tree.
        if (marks[size_t(cur)] == mark) {
            why = "returns to " + N(cur) + " (a cycle)";
            return false;
        }
        if (marks[size_t(cur)] != 0) {
            why = "holds " + N(cur) + ", which is in use";
            return false;
        }
        marks[size_t(cur)] = mark;
        ++count;
        if (!linkAt(cur, cur)) {
            why = "link of " + N(count) + " unreadable";
            return false;
        }
    }
    return true;
}

class Verifier {
public:
    Verifier(IsamFileSystem& fs, std::string_view name, const VerifyOptions& o, VerifyResult& r)
        : fs_(fs),
          names_(FileBlockFileNames(name)),
          opt_(o),
          res_(r),
          problems_(r.Problems, r.Counts, o.MaxProblems) {}

    void Run() {
        // Mixed bytes of two sets are no damage to report, only a step left.
        if (fs_.Exists(ReplacementMarkerOf(names_))) {
            Unreadable(Where::MendedAtOpen, names_.Dat,
                       "a replacement of its files is not finished; the next "
                       "opening finishes it");
            return problems_.Finish();
        }
        // CheckData must run first: it sets hdr_, nrOfKeys_, recsKnown_ and recMarks_ for
        // CheckIndex, and returns false when the index cannot be read by them. The journal needs
        // none of these and is checked in either case.
        if (CheckData()) CheckIndex();
        CheckJournal();
        problems_.Finish();
    }

private:
    void Unreadable(Where where, const std::string& file, const std::string& text) {
        res_.Readable = false;
        problems_.Add(where, file, text);
    }
    void DatProblem(const std::string& text) { problems_.Add(Where::Data, names_.Dat, text); }
    void IxProblem(const std::string& text) { problems_.Add(Where::Index, names_.Ix, text); }

    bool CheckData() {
        if (int32_t err = dat_.Open(fs_, names_.Dat, opt_.RefuseInUse); err != 0) {
            Unreadable(Where::Data, names_.Dat, OpenFailure(err));
            return false;
        }
        const std::string& f = names_.Dat;
        if (!dat_.Read(0, &hdr_, sizeof hdr_)) {
            DatProblem("is " + N(dat_.Size) + " bytes, shorter than its 21-byte header");
            return false;
        }
        if (hdr_.OpenMark != 0)
            DatProblem("the open mark is set (" + N(hdr_.OpenMark) +
                       "): the file was not closed correctly");
        // Only the low byte counts, so the number of keys lies in 0..255 before it is held against
        // MaxKeys.
        nrOfKeys_ = hdr_.NrOfKeys & 0xFF;
        if (nrOfKeys_ > MaxKeys) DatProblem("NrOfKeys " + N(nrOfKeys_) + " is above 100");
        // Slots cannot be computed from such a RecLen, and 0 would divide below. recsKnown_ stays
        // 0; the index is still checked, but CheckRef passes its entries over.
        if (hdr_.RecLen < MinRecLen) {
            DatProblem("RecLen " + N(hdr_.RecLen) + " is below 21");
            return nrOfKeys_ <= MaxKeys;
        }
        if (hdr_.RecCount < 0) DatProblem("RecCount " + N(hdr_.RecCount) + " is negative");
        // The header takes slot 0: RecCount 10 with RecLen 100 makes 11 slots, 1100 bytes. A
        // shorter file lacks records and counts as damage; with 1250 bytes, the 150 beyond count
        // as mended at open.
        const int64_t want = (int64_t(std::max(hdr_.RecCount, 0)) + 1) * hdr_.RecLen;
        if (dat_.Size < want)
            DatProblem("is " + N(dat_.Size) + " bytes; RecCount " + N(hdr_.RecCount) +
                       " and RecLen " + N(hdr_.RecLen) + " make " + N(want));
        else if (dat_.Size > want)
            problems_.Add(Where::MendedAtOpen, f,
                          "holds " + N(dat_.Size - want) + " bytes beyond its " + N(hdr_.RecCount) +
                              " records (the slots of a change or an append "
                              "cut short): the next open cuts them off");
        // recsKnown_ becomes the last record that both the file and RecCount cover: 850 bytes with
        // RecLen 100 are 8 slots, so 7 records, even if RecCount says 10. It sizes recMarks_ and
        // bounds the record numbers that index it.
        const int64_t slots = dat_.Size / hdr_.RecLen;
        recsKnown_ =
            int32_t(std::clamp<int64_t>(std::min<int64_t>(slots - 1, hdr_.RecCount), 0, INT32_MAX));
        if (hdr_.FreeCount < 0 || hdr_.FreeCount > std::max(hdr_.RecCount, 0))
            DatProblem("FreeCount " + N(hdr_.FreeCount) + " is outside 0..RecCount " +
                       N(hdr_.RecCount));
        CheckRecordChain();
        return nrOfKeys_ <= MaxKeys;
    }

    void CheckRecordChain() {
        const int64_t recLen = hdr_.RecLen;
        recMarks_.assign(size_t(recsKnown_) + 1, 0);
        int64_t count = 0;
        std::string why;
        // The first 4 bytes of a slot serve twice: 0 for a record in use, else the link of the
        // free chain.
        auto linkAt = [&](int32_t r, int32_t& next) { return dat_.ReadInt32(r * recLen, next); };
        if (!WalkFreeChain(hdr_.FreeHead, hdr_.RecCount, recsKnown_, recMarks_, 1, linkAt, count,
                           why))
            DatProblem("the free chain " + why);
        else if (count != hdr_.FreeCount)
            DatProblem("the free chain holds " + N(count) + " records, FreeCount says " +
                       N(hdr_.FreeCount));
        // Finds deleted slots the chain did not reach. When the chain broke off early, those
        // behind the break are reported here too.
        for (int32_t r = 1; r <= recsKnown_; ++r) {
            int32_t status = 0;
            if (!dat_.ReadInt32(r * recLen, status)) {
                DatProblem("record " + N(r) + " unreadable");
                break;
            }
            if (recMarks_[size_t(r)] != 0 || status == 0) continue;
            // The mark makes later checks treat the record as deleted: CheckRef reports entries
            // that name it, and no entry is asked for it.
            recMarks_[size_t(r)] = DeletedOutsideChain;
            if (!problems_.Wants()) {
                problems_.Skip(Where::Data);
                continue;
            }
            DatProblem("record " + N(r) + " has status word " + N(status) +
                       " but is not in the free chain");
        }
        if (dat_.Failed) res_.Readable = false;
    }

    void CheckIndex() {
        if (nrOfKeys_ == 0) return;
        const std::string& f = names_.Ix;
        if (int32_t err = ix_.Open(fs_, f, opt_.RefuseInUse); err != 0) {
            Unreadable(Where::Index, f, OpenFailure(err));
            return;
        }
        std::vector<KeyShape> keys;
        std::string why;
        if (!ReadKeyShapes(ix_, nrOfKeys_, keys, why)) {
            IxProblem(why + "; the trees cannot be read");
            return;
        }
        const IndexShape shape = ShapeOf(ix_, keys);
        int32_t maxPages = 0;
        for (auto& k : keys) maxPages = std::max(maxPages, k.H.PageCount);
        // The keys share the rows, so the key with the most pages sets the size: PageCounts 3 and
        // 5 need 6 rows with row 0. A negative PageCount counts as 0 here and is reported by
        // CheckKey.
        const int64_t want = (int64_t(maxPages) + 1) * shape.RowLen;
        if (ix_.Size < want)
            IxProblem("is " + N(ix_.Size) + " bytes; " + N(int64_t(maxPages) + 1) + " rows of " +
                      N(shape.RowLen) + " make " + N(want));
        else if (ix_.Size > want)
            problems_.Add(Where::MendedAtOpen, f,
                          "holds " + N(ix_.Size - want) + " bytes beyond its " +
                              N(int64_t(maxPages) + 1) +
                              " rows (rows of a change cut short): the next open cuts them off");
        for (size_t i = 0; i < keys.size(); ++i) CheckKey(shape, keys[i], int(i) + 1);
        if (ix_.Failed) res_.Readable = false;
    }

    void CheckKey(const IndexShape& shape, const KeyShape& key, int keynr) {
        const std::string kn = "key " + N(keynr) + ": ";
        const KeyHeader& h = key.H;
        auto problem = [&](const std::string& t) { IxProblem(t); };
        if (h.DupsAllowed > 1) problem(kn + "DupsAllowed is " + N(h.DupsAllowed));
        if (h.PageCount < 0) problem(kn + "PageCount " + N(h.PageCount) + " is negative");
        if (h.FreeCount < 0 || h.FreeCount > std::max(h.PageCount, 0))
            problem(kn + "FreeCount " + N(h.FreeCount) + " is outside 0..PageCount");
        if (h.RootPage < 0 || h.RootPage > std::max(h.PageCount, 0))
            problem(kn + "RootPage " + N(h.RootPage) + " is outside 0..PageCount");
        if (h.KeyCount < 0) problem(kn + "KeyCount " + N(h.KeyCount) + " is negative");

        // marks is indexed by page and shared by the tree walk and the free-page walk; hits counts
        // per record the entries of this key that passed CheckRef.
        std::vector<uint8_t> marks(size_t(key.PagesKnown) + 1, 0);
        std::vector<uint8_t> hits(size_t(recsKnown_) + 1, 0);
        // Which record each key names, so that a record without an entry is
        // told apart from one whose key another record holds.
        std::map<std::string, int32_t> holders;
        auto entry = [&](const uint8_t* k, int len, int32_t ref) {
            const std::string_view key(reinterpret_cast<const char*>(k), size_t(len));
            if (opt_.RecordKey) holders.emplace(key, ref);
            CheckRef(keynr, key, ref, hits);
        };
        TreeWalk walk(ix_, shape, key, keynr, marks, entry, problem);
        walk.Run();
        if (walk.Entries() != h.KeyCount)
            problem(kn + "the tree holds " + N(walk.Entries()) + " entries, KeyCount says " +
                    N(h.KeyCount));

        int64_t count = 0;
        std::string why;
        auto linkAt = [&](int32_t p, int32_t& next) {
            return ix_.ReadInt32(p * shape.RowLen + key.Offset, next);
        };
        // Runs after the tree walk on the same marks, so that a free page the tree also uses is
        // reported as in use. The link lies in the first 4 bytes of the page.
        bool chainWhole = WalkFreeChain(h.FreeHead, h.PageCount, key.PagesKnown, marks,
                                        TreeWalk::InFreeChain, linkAt, count, why);
        if (!chainWhole)
            problem(kn + "the free-page chain " + why);
        else if (count != h.FreeCount)
            problem(kn + "the free-page chain holds " + N(count) + " pages, FreeCount says " +
                    N(h.FreeCount));
        // Judged only when both walks came to their end; after a break, an unmarked page may
        // belong to the part not seen.
        if (walk.Whole() && chainWhole) {
            std::vector<int32_t> lost;
            for (int32_t p = 1; p <= key.PagesKnown; ++p)
                if (marks[size_t(p)] == 0) lost.push_back(p);
            if (!lost.empty())
                problem(kn + "pages " + PageList(lost) +
                        " are neither in the tree nor in the free-page chain");
        }
        // Asks for exactly one entry per record in use. The whole tree is needed, as an entry in
        // an unread subtree would look missing.
        if (opt_.KeysCoverRecords && walk.Whole()) {
            for (int32_t r = 1; r <= recsKnown_; ++r) {
                if (recMarks_[size_t(r)] != 0 || hits[size_t(r)] == 1) continue;
                if (!problems_.Wants())
                    problems_.Skip(Where::Index);
                else if (hits[size_t(r)] == 0)
                    problem(kn + "record " + N(r) + " is in use but has no entry" +
                            HolderNote(keynr, r, holders));
                else
                    problem(kn + "record " + N(r) + " has " + N(hits[size_t(r)]) + " entries");
            }
        }
    }

    void CheckRef(int keynr, std::string_view key, int32_t ref, std::vector<uint8_t>& hits) {
        const std::string kn = "key " + N(keynr) + ": ";
        // recMarks_ was not filled for such a RecLen, so the entry cannot be looked up.
        if (hdr_.RecLen < MinRecLen) return;
        if (ref < 1 || ref > hdr_.RecCount) {
            IxProblem(kn + "an entry refers to record " + N(ref) + ", outside 1..RecCount");
            return;
        }
        // recMarks_ and hits end at recsKnown_, so this must stand before they are indexed.
        if (ref > recsKnown_) {
            IxProblem(kn + "an entry refers to record " + N(ref) +
                      ", beyond the end of the data file");
            return;
        }
        if (recMarks_[size_t(ref)] != 0) {
            if (problems_.Wants())
                IxProblem(kn + "an entry refers to the deleted record " + N(ref));
            else
                problems_.Skip(Where::Index);
            return;
        }
        std::string stored;
        // When StoredKey cannot tell, the entry is counted as it is. An entry with the wrong key
        // is not counted, so its record may also be reported as having no entry.
        if (StoredKey(keynr, ref, stored) && stored != key) {
            if (problems_.Wants())
                IxProblem(kn + "the entry \"" + std::string(key) + "\" refers to record " + N(ref) +
                          ", whose key is \"" + stored + "\"");
            else
                problems_.Skip(Where::Index);
            return;
        }
        // Stops at 255, since a wrap to 0 would report the record as having no entry.
        if (hits[size_t(ref)] < 255) ++hits[size_t(ref)];
    }

    // Why record r has no entry, as far as the keys tell.
    std::string HolderNote(int keynr, int32_t r, const std::map<std::string, int32_t>& holders) {
        std::string key;
        if (StoredKey(keynr, r, key)) {
            // The key may be in the tree under another record, which the note then names; without
            // such a holder the general hint below is given.
            auto it = holders.find(key);
            if (it != holders.end() && it->second != r)
                return "; record " + N(it->second) + " holds its key \"" + key +
                       "\" (change or remove one of them)";
        }
        return " (banvima repair DIR mends this)";
    }

    // The key record ref is stored under, when the caller knows its layout.
    bool StoredKey(int keynr, int32_t ref, std::string& key) {
        // False also means unknown: no RecordKey, an unreadable slot, or a callback that gives no
        // key. Callers then leave the key out of their judgement.
        if (!opt_.RecordKey) return false;
        record_.resize(size_t(hdr_.RecLen));
        return dat_.Read(int64_t(ref) * hdr_.RecLen, record_.data(), hdr_.RecLen) &&
               opt_.RecordKey(keynr, record_.data(), hdr_.RecLen, key);
    }

    void CheckJournal() {
        if (!fs_.Exists(names_.Dia)) return;
        ReadFile dia;
        if (int32_t err = dia.Open(fs_, names_.Dia, opt_.RefuseInUse); err != 0) {
            Unreadable(Where::MendedAtOpen, names_.Dia, OpenFailure(err));
            return;
        }
        // A workstation table of the shared mode is not a journal: the open
        // leaves it alone.
        int16_t tag = 0;
        if (dia.Size >= 3 && dia.Read(1, &tag, 2) && tag == JournalStationTag) return;
        // One byte is a journal without entries; 41 bytes hold 40 of them.
        if (dia.Size > 1) {
            res_.JournalLeft = true;
            problems_.Add(Where::MendedAtOpen, names_.Dia,
                          "the journal holds " + N(dia.Size - 1) +
                              " bytes of entries: an operation did not finish, and the next "
                              "open undoes it");
        }
    }

    IsamFileSystem& fs_;
    FileBlockNames names_;
    const VerifyOptions& opt_;
    VerifyResult& res_;
    ProblemList problems_;
    ReadFile dat_, ix_;
    DataFileHeader hdr_{};
    int nrOfKeys_ = 0;
    int32_t recsKnown_ = 0;
    // Per record: 0 in use, 1 in the free chain, or deleted outside it (a
    // status word not 0; reported once, and its keys not asked for).
    static constexpr uint8_t DeletedOutsideChain = 2;
    std::vector<uint8_t> recMarks_;
    std::vector<uint8_t> record_;
};

}  // namespace

// Compares unsigned bytes, so those above 127 come after ASCII whether char is signed or not. A
// key that is the start of the other comes first: "AB" before "ABC".
int CompareIsamKeys(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto x = uint8_t(a[i]), y = uint8_t(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

VerifyResult VerifyFileBlock(IsamFileSystem& fs, std::string_view name,
                             const VerifyOptions& options) {
    VerifyResult r;
    Verifier(fs, name, options, r).Run();
    return r;
}

FileBlockDump DumpFileBlock(IsamFileSystem& fs, std::string_view name, int keynr,
                            bool refuseInUse) {
    FileBlockDump d;
    const FileBlockNames names = FileBlockFileNames(name);
    ReadFile dat, ix;
    // readable is false when the system refused an open or a read, and true when the bytes were
    // read but do not fit or the key asked for does not exist. What d holds so far is returned
    // too.
    auto fail = [&](bool readable, const std::string& why) {
        d.Readable = readable;
        d.Complete = false;
        d.Error = why;
        return d;
    };
    if (int32_t err = dat.Open(fs, names.Dat, refuseInUse); err != 0)
        return fail(false, names.Dat + ": " + OpenFailure(err));
    if (!dat.Read(0, &d.Data, sizeof d.Data))
        return fail(!dat.Failed, names.Dat + ": shorter than its header");
    d.HeaderRead = true;
    const int nrOfKeys = d.Data.NrOfKeys & 0xFF;
    if (nrOfKeys > MaxKeys) return fail(true, names.Dat + ": NrOfKeys above 100");
    if (keynr < 1 || keynr > nrOfKeys)
        return fail(true, "key " + N(keynr) + " is outside the keys 1.." + N(nrOfKeys));
    if (int32_t err = ix.Open(fs, names.Ix, refuseInUse); err != 0)
        return fail(false, names.Ix + ": " + OpenFailure(err));
    std::vector<KeyShape> keys;
    std::string why;
    const bool shapes = ReadKeyShapes(ix, nrOfKeys, keys, why);
    for (auto& k : keys) d.Keys.push_back(k.H);
    if (!shapes) return fail(!ix.Failed, names.Ix + ": " + why);
    const IndexShape shape = ShapeOf(ix, keys);
    const KeyShape& key = keys[size_t(keynr) - 1];
    std::vector<uint8_t> marks(size_t(key.PagesKnown) + 1, 0);
    auto entry = [&](const uint8_t* k, int len, int32_t ref) {
        DumpEntry e;
        e.Key.Assign(std::string_view(reinterpret_cast<const char*>(k), size_t(len)));
        e.RecRef = ref;
        d.Entries.push_back(e);
    };
    auto problem = [&](const std::string& t) {
        if (d.Error.empty()) d.Error = names.Ix + ": " + t;
    };
    TreeWalk walk(ix, shape, key, keynr, marks, entry, problem);
    walk.Run();
    d.Complete = walk.Whole() && !ix.Failed;
    d.Readable = !ix.Failed;
    // Problems that hid nothing, such as a wrong order, are cleared again, so Error stays only
    // when entries may be missing.
    if (d.Complete) d.Error.clear();
    return d;
}

}  // namespace bv::isam
