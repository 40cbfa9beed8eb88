// The fileblock checker: sound files built by the engine pass, and each kind
// of damage is named without a crash.
#include "isam/verify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <type_traits>

#include "engine_harness.h"
#include "foundation/codepage.h"

using namespace bv::isam;

namespace {

const std::string Base = "REG";
constexpr int32_t RecLen = 40;

// Files of a closed fileblock together with what a dump of them has to list. An entry is a pair of
// key text and record reference.
struct Built {
    FileSet Files;
    std::vector<std::pair<std::string, int32_t>> Key1;  // expected entries of key 1, in order
    std::vector<std::pair<std::string, int32_t>> Key2;
};

// 7919 and 100000 share no factor, so the numbers are distinct for i below 100000, yet scattered:
// 1 gives K7919, and 13 gives 102947, cut to K2947. Key 1 allows no duplicates and depends on
// this.
std::string Key1Of(int i) {
    return "K" + std::to_string((i * 7919) % 100000);
}
// 6 and 7 share no factor, so the two remainders together give 42 distinct keys, and 4500 records
// put about 107 on each. For i = 8 the key is ALM1.
std::string Key2Of(int i) {
    // Few distinct keys, many duplicates, letters of the upper half of 1252.
    static const char* names[] = {"ÅSA", "ÖRN", "ALM", "Ärt", "BJÖRK", "EK"};
    return Cp(names[i % 6]) + std::to_string(i % 7);
}

// A fileblock of two keys (a unique one of length 13 and one with duplicates
// of length 30) with 4500 records added in shuffled order and 700 of them
// deleted again, so that the record free chain, merges and free pages exist.
const Built& SoundBlock() {
    // The lambda runs once, at the first call, and later callers get the same constant object. A
    // test that wants to change the files has to work on a copy, which is what Image makes.
    static const Built built = [] {
        Built b;
        MemEngine eng;
        CreateFileBlock(allStrng(Base), RecLen, 2, KeyTable({{13, 0}, {30, 1}}));
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, allStrng(Base));
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        std::vector<int> order(4500);
        for (int i = 0; i < 4500; ++i) order[size_t(i)] = i;
        // A fixed seed repeats the same order of adds and deletes on each run, and with it the
        // tree depth and free pages that the damage cases count on.
        std::mt19937 rng(7);
        std::shuffle(order.begin(), order.end(), rng);
        std::map<int, int32_t> refs;
        for (int i : order) {
            std::vector<uint8_t> rec(RecLen, 0);
            // The text starts at byte 4 because the first four bytes of a record hold the
            // free-chain link once it is deleted. Zeros there let it count as in use.
            std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "r%d", i);
            int32_t ref = 0;
            AddRec(fb, ref, rec.data());
            AddKey(fb, 1, ref, IsamKeyStr(Key1Of(i)));
            AddKey(fb, 2, ref, IsamKeyStr(Key2Of(i)));
            EXPECT_TRUE(IsamSuccess()) << IsamError();
            refs[i] = ref;
        }
        for (int n = 0; n < 700; ++n) {
            // Steps of three reach position 2097 at most, well inside the 4500, and meet no record
            // twice.
            const int i = order[size_t(n) * 3];
            DeleteKey(fb, 1, refs[i], IsamKeyStr(Key1Of(i)));
            DeleteKey(fb, 2, refs[i], IsamKeyStr(Key2Of(i)));
            DeleteRec(fb, refs[i]);
            EXPECT_TRUE(IsamSuccess()) << IsamError();
            refs.erase(i);
        }
        CloseFileBlock(fb);
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        // The sets sort by key text and then by reference, which is the order expected of the
        // dump. std::string compares its characters as unsigned bytes, so letters of the upper
        // half come after the ASCII ones.
        std::set<std::pair<std::string, int32_t>> k1, k2;
        for (auto [i, ref] : refs) {
            k1.insert({Key1Of(i), ref});
            k2.insert({Key2Of(i), ref});
        }
        b.Key1.assign(k1.begin(), k1.end());
        b.Key2.assign(k2.begin(), k2.end());
        b.Files = FileSet::Take(eng.Fs, Base);
        return b;
    }();
    return built;
}

// Raw access to the files of the sound block for the damage cases.
struct Image {
    FileBlockNames Names = FileBlockFileNames(Base);  // first: the files are found by it
    std::vector<uint8_t> Dat, Ix, Dia;

    explicit Image(const FileSet& s)
        : Dat(s.Files.at(Names.Dat)), Ix(s.Files.at(Names.Ix)), Dia(s.Files.at(Names.Dia)) {}

    // A 32-bit field at any offset: the files' integers need not be aligned.
#pragma pack(push, 1)
    struct Int32At {
        int32_t V;
        // Assignment and conversion let a cell be used like a plain integer without ever forming
        // an int32_t reference to an unaligned address.
        Int32At& operator=(int32_t x) {
            V = x;
            return *this;
        }
        operator int32_t() const { return V; }
    };
#pragma pack(pop)
    template <class T>
    using Cell = std::conditional_t<std::is_same_v<T, int32_t>, Int32At, T>;

    // The offset is not checked, so it has to lie inside the buffer. The reference points into the
    // vector and must not be used after a resize.
    template <class T>
    Cell<T>& At(std::vector<uint8_t>& b, int64_t offset) {
        static_assert(alignof(Cell<T>) == 1, "only packed layouts may lie anywhere");
        return *reinterpret_cast<Cell<T>*>(b.data() + offset);
    }
    DataFileHeader& Data() {
        return At<DataFileHeader>(Dat, 0);
    }
    KeyHeader& Key1() {
        return At<KeyHeader>(Ix, 0);
    }
    // A row of the index file holds one page of each key side by side, so its length is the sum of
    // both page lengths. The header of key 2 follows directly behind the first page of key 1.
    int64_t RowLen() {
        return Key1().PageLen + At<KeyHeader>(Ix, Key1().PageLen).PageLen;
    }
    // Row 0 holds the key headers, so tree pages count from 1 and a page number of 0 can stand for
    // no page.
    int64_t Page(int32_t p) {
        return p * RowLen();
    }  // of key 1
    // The 13 is the length given to key 1 in SoundBlock, and the 14 bytes moved by the key damage
    // cases depend on it as well. They have to change together.
    int32_t Entry() {
        return EntryLen(13);
    }
    // The leftmost leaf of key 1.
    int32_t Leaf() {
        // Goes down by LeftPage from the root until it is 0, which marks a page without subtrees.
        int32_t p = Key1().RootPage;
        while (At<PageHeader>(Ix, Page(p)).LeftPage != 0) p = At<PageHeader>(Ix, Page(p)).LeftPage;
        return p;
    }
    // Entries follow the 6 bytes of the page header, counted from 0. Within an entry the record
    // reference lies at 0, the subtree link at 4 and the key from 8, so the link of entry 2 is at
    // 6 + 2 * Entry() + 4.
    Int32At& RefAt(int32_t page, int i) {
        return At<int32_t>(Ix, Page(page) + 6 + i * Entry());
    }
    Int32At& ChildAt(int32_t page, int i) {
        return At<int32_t>(Ix, Page(page) + 6 + i * Entry() + 4);
    }
    uint8_t* KeyAt(int32_t page, int i) {
        return &Ix[size_t(Page(page) + 6 + i * Entry() + 8)];
    }

    void Put(MemFileSystem& fs) {
        fs.SetContents(Names.Dat, Dat);
        fs.SetContents(Names.Ix, Ix);
        fs.SetContents(Names.Dia, Dia);
    }
};

TEST(Verify, ThousandsOfKeysBuiltByTheEngineAreSoundAndDumpInKeyOrder) {
    const Built& b = SoundBlock();
    MemFileSystem fs;
    b.Files.Put(fs);
    const VerifyResult r = VerifyFileBlock(fs, Base);
    EXPECT_TRUE(r.Sound()) << Problems(r);

    for (int keynr : {1, 2}) {
        const FileBlockDump d = DumpFileBlock(fs, Base, keynr);
        ASSERT_TRUE(d.Readable && d.Complete) << d.Error;
        const auto& want = keynr == 1 ? b.Key1 : b.Key2;
        ASSERT_EQ(d.Entries.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(d.Entries[i].Key.Str(), want[i].first) << i;
            EXPECT_EQ(d.Entries[i].RecRef, want[i].second) << i;
        }
        EXPECT_EQ(d.Keys.size(), 2u);
        // RecCount includes the deleted slots, so FreeCount has to come off: 4500 less 700 leaves
        // 3800, the number of entries in either key.
        EXPECT_EQ(d.Data.RecCount - d.Data.FreeCount, int32_t(want.size()));
    }
}

// Guards the preconditions of the damage table: at least two deleted records, at least one free
// page and a tree of three levels. If the engine ever built other shapes, some cases would change
// bytes they do not mean or nothing at all, and this test tells why.
TEST(Verify, SoundBlockHasTheShapesTheDamageCasesNeed) {
    Image im(SoundBlock().Files);
    EXPECT_GT(im.Data().FreeCount, 1);
    EXPECT_GT(im.Key1().FreeCount, 0) << "deletes merged no pages";
    // Three levels: the root's first child is an inner page.
    const int32_t c = im.At<PageHeader>(im.Ix, im.Page(im.Key1().RootPage)).LeftPage;
    ASSERT_NE(c, 0);
    EXPECT_NE(im.At<PageHeader>(im.Ix, im.Page(c)).LeftPage, 0);
}

// Each case damages its own copy of the sound files and looks for one text among the problem
// lines. Further lines are allowed, because a single edit can break several rules at once.
TEST(Verify, NamesEachKindOfDamage) {
    struct Case {
        const char* what;
        std::function<void(Image&)> damage;
        const char* want;  // a text one of the problem lines holds
    } cases[] = {
        {"keys swapped in a leaf",
         [](Image& im) {
             // Only the 14 key bytes change places. The record references stay, so each key now
             // also stands beside the other's record.
             const int32_t p = im.Leaf();
             std::swap_ranges(im.KeyAt(p, 0), im.KeyAt(p, 0) + 14, im.KeyAt(p, 1));
         },
         "is below the entry before it"},
        {"entry repeated",
         [](Image& im) {
             // The two entries now have equal keys but still different references, which a key
             // without duplicates does not allow.
             const int32_t p = im.Leaf();
             std::copy(im.KeyAt(p, 0), im.KeyAt(p, 0) + 14, im.KeyAt(p, 1));
         },
         "repeats the entry before it"},
        {"free chain in a cycle",
         [](Image& im) {
             // A record lies at its number times RecLen, with the header in slot 0. A head that
             // links to itself is the shortest possible cycle.
             im.At<int32_t>(im.Dat, im.Data().FreeHead * RecLen) = im.Data().FreeHead;
         },
         "(a cycle)"},
        {"free chain leaving the records",
         [](Image& im) { im.At<int32_t>(im.Dat, im.Data().FreeHead * RecLen) = 999999; },
         "the free chain link 999999"},
        {"FreeHead beyond RecCount", [](Image& im) { im.Data().FreeHead = im.Data().RecCount + 1; },
         "the free chain link"},
        {"FreeCount off by one", [](Image& im) { im.Data().FreeCount -= 1; }, "FreeCount says"},
        {"open mark set", [](Image& im) { im.Data().OpenMark = 1; }, "open mark is set"},
        {"data file short by a slot", [](Image& im) { im.Dat.resize(im.Dat.size() - RecLen); },
         "and RecLen 40 make"},
        {"deleted record outside the chain",
         [](Image& im) {
             // The head is unhooked and the count lowered with it, so the chain and FreeCount
             // still agree. Only the link left in the record shows that it was deleted.
             const int32_t r = im.Data().FreeHead;
             im.Data().FreeHead = im.At<int32_t>(im.Dat, r * RecLen);
             im.Data().FreeCount -= 1;
         },
         "but is not in the free chain"},
        {"record in use without a key",
         [](Image& im) {
             // RecCount and the file length grow together, so the size check still holds, and the
             // zeros make the new slot look like a record in use that no key names.
             im.Data().RecCount += 1;
             im.Dat.resize(im.Dat.size() + RecLen, 0);
         },
         "is in use but has no entry"},
        {"entry naming a deleted record",
         [](Image& im) { im.RefAt(im.Leaf(), 0) = im.Data().FreeHead; },
         "refers to the deleted record"},
        {"KeyCount off", [](Image& im) { im.Key1().KeyCount += 1; }, "KeyCount says"},
        {"page overfull",
         [](Image& im) { im.At<PageHeader>(im.Ix, im.Page(im.Leaf())).ItemCount = 63; },
         "entries, outside 0..62"},
        {"page underfilled",
         [](Image& im) { im.At<PageHeader>(im.Ix, im.Page(im.Leaf())).ItemCount = 3; },
         "fewer than 31"},
        {"subtree link back to the root",
         [](Image& im) {
             im.At<PageHeader>(im.Ix, im.Page(im.Key1().RootPage)).LeftPage = im.Key1().RootPage;
         },
         "is reached twice"},
        {"leaf with a subtree link", [](Image& im) { im.ChildAt(im.Leaf(), 2) = 1; },
         "has a subtree link"},
        {"leaf one level too high",
         [](Image& im) {
             // The root's leftmost child turned into a leaf: its subtrees are lost.
             const int32_t c = im.At<PageHeader>(im.Ix, im.Page(im.Key1().RootPage)).LeftPage;
             // In a tree of two levels this child would already be a leaf and nothing would be
             // damaged. The test of the shapes above fails in that case.
             if (im.At<PageHeader>(im.Ix, im.Page(c)).LeftPage == 0) return;
             im.At<PageHeader>(im.Ix, im.Page(c)).LeftPage = 0;
             // The links of the entries have to go as well, or the page would be a leaf with
             // subtree links, which is a different kind of damage.
             for (int i = 0; i < im.At<PageHeader>(im.Ix, im.Page(c)).ItemCount; ++i)
                 im.ChildAt(c, i) = 0;
         },
         "lies at depth"},
        {"free-page chain in a cycle",
         [](Image& im) { im.At<int32_t>(im.Ix, im.Page(im.Key1().FreeHead)) = im.Key1().FreeHead; },
         "the free-page chain returns to"},
        {"free page lost",
         [](Image& im) {
             // A free page keeps the number of the next one in its first four bytes. Moving the
             // head on and lowering the count leaves a consistent chain and one page that belongs
             // nowhere.
             im.Key1().FreeHead = im.At<int32_t>(im.Ix, im.Page(im.Key1().FreeHead));
             im.Key1().FreeCount -= 1;
         },
         "are neither in the tree nor in the free-page chain"},
        {"free page also in the tree",
         [](Image& im) { im.At<int32_t>(im.Ix, im.Page(im.Key1().FreeHead)) = im.Leaf(); },
         "which is in use"},
        {"index file short by a row", [](Image& im) { im.Ix.resize(im.Ix.size() - im.RowLen()); },
         "rows of"},
        {"PageLen that fits no key length", [](Image& im) { im.Key1().PageLen += 1; },
         "does not fit PageSize"},
        {"PageSize above 62", [](Image& im) { im.Key1().PageSize = 63; }, "outside 1..62"},
        {"journal left with entries",
         [](Image& im) {
             // An empty journal is a single byte, so the two bytes after it are what the checker
             // counts as entries.
             im.Dia = {0, 0xE8, 0x03};
         },
         "the journal holds 2 bytes"},
    };
    for (const Case& c : cases) {
        Image im(SoundBlock().Files);
        c.damage(im);
        MemFileSystem fs;
        im.Put(fs);
        const VerifyResult r = VerifyFileBlock(fs, Base);
        EXPECT_TRUE(r.Readable) << c.what;
        const bool named = std::any_of(r.Problems.begin(), r.Problems.end(), [&](auto& p) {
            return p.find(c.want) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.what << ": wanted \"" << c.want << "\", got\n" << Problems(r);
        // A dump of damaged files reads what it can and never crashes.
        (void)DumpFileBlock(fs, Base, 1);
    }
}

TEST(Verify, MissingFilesAreUnreadableAndOtherDialogFilesNoDamage) {
    const Built& b = SoundBlock();
    const FileBlockNames n = FileBlockFileNames(Base);
    // Either file missing on its own makes the fileblock unreadable, and the first problem line
    // has to carry its name.
    for (const std::string& gone : {n.Dat, n.Ix}) {
        MemFileSystem fs;
        b.Files.Put(fs);
        fs.Remove(gone);
        const VerifyResult r = VerifyFileBlock(fs, Base);
        EXPECT_FALSE(r.Readable) << gone;
        ASSERT_FALSE(r.Problems.empty());
        EXPECT_NE(r.Problems[0].find(gone), std::string::npos) << r.Problems[0];
        EXPECT_FALSE(DumpFileBlock(fs, Base, 1).Readable);
    }
    // A workstation table of the shared mode in the dialog file is no journal.
    {
        MemFileSystem fs;
        b.Files.Put(fs);
        fs.SetContents(n.Dia, {0, 0xD0, 0x07, 1, 2, 3});
        EXPECT_TRUE(VerifyFileBlock(fs, Base).Sound());
    }
    // Without a journal the fileblock is sound: the first open makes it.
    MemFileSystem fs;
    b.Files.Put(fs);
    fs.Remove(n.Dia);
    EXPECT_TRUE(VerifyFileBlock(fs, Base).Sound());
}

TEST(Verify, FreshFileblocksWithAndWithoutKeysAreSound) {
    MemEngine eng;
    CreateFileBlock(allStrng("A"), 21, 0, KeyTable({}));
    CreateFileBlock(allStrng("B"), 116, 3, KeyTable({{1, 0}, {30, 1}, {11, 0}}));
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    for (const char* name : {"A", "B"}) {
        const VerifyResult r = VerifyFileBlock(eng.Fs, name);
        EXPECT_TRUE(r.Sound()) << name << "\n" << Problems(r);
    }
    const FileBlockDump d = DumpFileBlock(eng.Fs, "B", 2);
    // A key without entries dumps as complete and empty, which sets it apart from a key that does
    // not exist, asked for below.
    EXPECT_TRUE(d.Complete) << d.Error;
    EXPECT_TRUE(d.Entries.empty());
    EXPECT_FALSE(DumpFileBlock(eng.Fs, "A", 1).Complete);  // no key 1
}

TEST(Verify, ManyProblemsAreCappedWithACount) {
    Image im(SoundBlock().Files);
    // Slots are numbered from 1 to RecCount inclusive. Overwriting the link field of each one
    // gives far more problems than the limit set below.
    for (int32_t r = 1; r <= im.Data().RecCount; ++r) im.At<int32_t>(im.Dat, r * RecLen) = -1;
    MemFileSystem fs;
    im.Put(fs);
    VerifyOptions o;
    o.MaxProblems = 10;
    const VerifyResult r = VerifyFileBlock(fs, Base, o);
    // The limit counts problem lines only, and the line that sums up the rest comes on top of it:
    // 10 + 1 = 11.
    ASSERT_EQ(r.Problems.size(), 11u);
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // line begins.
    EXPECT_EQ(r.Problems.back().rfind("... and ", 0), 0u) << r.Problems.back();
}

// Z is 0x5A and has to come before 0xC5, which as a signed char would be -59 and sort first. When
// one key is the start of the other, as B is of BA, the shorter comes first. The results are
// compared as exactly -1, 0 and 1, not just by sign.
TEST(Verify, KeyOrderIsUnsignedBytesThenLength) {
    struct {
        const char *a, *b;
        int want;
    } cases[] = {{"A", "B", -1},    {"B", "BA", -1}, {"BA", "B", 1},     {"", "", 0},
                 {"Z", "\xC5", -1}, {"ab", "ab", 0}, {"\xFF", "\x01", 1}};
    for (auto& c : cases) EXPECT_EQ(CompareIsamKeys(c.a, c.b), c.want) << c.a << " " << c.b;
}

}  // namespace
