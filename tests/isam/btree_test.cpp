/*
 * Drives the key trees of an ISAM fileblock through the public key calls and then checks the bytes
 * those calls left in the .IX file. The fixture adds, deletes and walks keys through the engine,
 * while IxView reads pages, counts and free chains straight from the file, so the two sides check
 * each other. A view shows the file as it was when taken and must be taken again after a change.
 * Many tests expect exact page numbers and counts, which follow from pages of at most 62 entries
 * and, below the root, at least 31.
 */
#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <utility>

#include "isamtest.h"

using namespace bv::isam;

namespace {

class BTree : public IsamTest {
protected:
    static constexpr int KeyLen = 8;
    IsamFileBlockPtr fb = nullptr;

    // Makes a fileblock with one key, number 1, which the helpers below all use. It must run
    // before them, since fb is null until then.
    void Open(bool dups) { fb = Make("IDX", 24, {{KeyLen, dups}}); }
    IxView Ix() { return ReadIx(File("IDX.IX"), 1, KeyLen); }

    // The zero padding makes string order equal to number order, which the tests rely on when they
    // reason about neighbours. It holds for 0 to 99999; the six characters fit in KeyLen.
    static std::string K(int n) {
        char b[16];
        std::snprintf(b, sizeof b, "K%05d", n);
        return b;
    }
    // A negative ref stands for n itself, so most tests can tell the record number from the key. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    void Add(int n, int32_t ref = -1) {
        AddKey(fb, 1, ref < 0 ? n : ref, IsamKeyStr(K(n)));
        ASSERT_TRUE(IsamSuccess()) << n << " " << IsamError();
    }
    void Del(int n, int32_t ref = -1) {
        DeleteKey(fb, 1, ref < 0 ? n : ref, IsamKeyStr(K(n)));
        ASSERT_TRUE(IsamSuccess()) << n << " " << IsamError();
    }
    // Every (key, ref) in NextKey order from the start.
    std::vector<std::pair<std::string, int32_t>> Walk() {
        std::vector<std::pair<std::string, int32_t>> out;
        ClearKey(fb, 1);
        int32_t ref = 0;
        IsamKeyStr key;
        // The loop stops at any failure; the check after it makes sure that the reason was the end
        // of the keys and not an error halfway.
        for (;;) {
            NextKey(fb, 1, ref, key);
            if (!IsamSuccess()) break;
            out.emplace_back(key.Str(), ref);
        }
        EXPECT_EQ(IsamError(), IsamErrNoNextKey);
        return out;
    }
};

// Checks the shape of the tree from the file's bytes: order, counts, equal
// leaf depth; returns the number of pages reached.
int CheckTree(const IxView& ix, int32_t page, int depth, int& leafDepth, std::string* lo,
              std::string* hi, bool root) {
    int count = ix.Count(page);
    // The root may hold a single entry, as after its first split; other pages must be at least
    // half full, 31 of 62.
    EXPECT_GE(count, root ? 1 : 31) << "page " << page;
    EXPECT_LE(count, 62) << "page " << page;
    int pages = 1;
    bool leaf = ix.Left(page) == 0;
    if (leaf) {
        // The first leaf reached sets the depth, and later leaves must match it.
        if (leafDepth < 0) leafDepth = depth;
        EXPECT_EQ(leafDepth, depth) << "leaves at different depths";
    }
    std::string prev = lo ? *lo : "";
    // A page with count keys has count + 1 children, so i = 0 stands for the left child, which has
    // no key of its own.
    for (int i = 0; i <= count; ++i) {
        std::string k = i >= 1 ? ix.Key(page, i) : "";
        if (i >= 1) {
            // Equal neighbours are allowed, because a tree with duplicates orders equal keys by
            // record number, which is not compared here.
            EXPECT_LE(prev, k) << "page " << page << " entry " << i;
            prev = k;
        }
        int32_t child = ix.Child(page, i);
        EXPECT_EQ(child == 0, leaf) << "page " << page << " entry " << i;
        if (child != 0) {
            // Child i lies between key i and key i + 1. The outermost children have no key on one
            // side and take over the bound their own page was given, so a misplaced key is caught
            // however deep it sits.
            std::string l = i >= 1 ? k : (lo ? *lo : "");
            std::string h = i < count ? ix.Key(page, i + 1) : (hi ? *hi : "");
            pages += CheckTree(ix, child, depth + 1, leafDepth, l.empty() ? nullptr : &l,
                               h.empty() ? nullptr : &h, false);
        }
    }
    if (hi && count >= 1) {
        EXPECT_LE(ix.Key(page, count), *hi);
    }
    return pages;
}

// Root page 0 means an empty tree, which reaches no pages.
int CheckTree(const IxView& ix) {
    if (ix.RootPage() == 0) return 0;
    int leafDepth = -1;
    return CheckTree(ix, ix.RootPage(), 0, leafDepth, nullptr, nullptr, true);
}

// Each call reports a missing key with its own error number, so a caller can tell which search
// failed.
TEST_F(BTree, EmptyTreeFindsNothing) {
    Open(false);
    int32_t ref = 0;
    IsamKeyStr key = "A";
    ClearKey(fb, 1);
    NextKey(fb, 1, ref, key);
    EXPECT_EQ(IsamError(), IsamErrNoNextKey);
    FindKey(fb, 1, ref, "A");
    EXPECT_EQ(IsamError(), IsamErrKeyNotFound);
    SearchKey(fb, 1, ref, key);
    EXPECT_EQ(IsamError(), IsamErrSearchNotFound);
    DeleteKey(fb, 1, 1, "A");
    EXPECT_EQ(IsamError(), IsamErrDeleteKeyNotFound);
}

TEST_F(BTree, FirstKeyMakesPageOneTheRoot) {
    Open(false);
    // A page takes 6 bytes and 62 entries of KeyLen + 9 bytes, here 1060 in all. The new file
    // already has one such row ahead of page 1, so the first key makes it two rows long.
    EXPECT_EQ(File("IDX.IX").size(), size_t(564 + 62 * KeyLen));
    Add(1);
    IxView ix = Ix();
    EXPECT_EQ(ix.Bytes.size(), 2u * (564 + 62 * KeyLen));
    EXPECT_EQ(ix.PageCount(), 1);
    EXPECT_EQ(ix.RootPage(), 1);
    EXPECT_EQ(ix.KeyCount(), 1);
    EXPECT_EQ(ix.Count(1), 1);
    EXPECT_EQ(ix.Left(1), 0);
    EXPECT_EQ(ix.Key(1, 1), K(1));
    EXPECT_EQ(ix.Ref(1, 1), 1);
}

TEST_F(BTree, UniqueKeysRefuseAnEqualKey) {
    Open(false);
    Add(5, 1);
    AddKey(fb, 1, 2, IsamKeyStr(K(5)));
    EXPECT_EQ(IsamError(), IsamErrKeyExists);
    DeleteKey(fb, 1, 99, IsamKeyStr(K(5)));  // without duplicates the ref is not compared
    EXPECT_TRUE(IsamSuccess());
}

TEST_F(BTree, DuplicatesAreOrderedByRecordNumber) {
    Open(true);
    // Added out of order, so that finding 3 first shows sorting by record number and not by
    // arrival.
    for (int32_t ref : {7, 3, 9}) AddKey(fb, 1, ref, "SAME");
    Add(1);
    AddKey(fb, 1, 3, "SAME");
    EXPECT_EQ(IsamError(), IsamErrKeyExists) << "the same pair twice";
    int32_t ref = 0;
    FindKey(fb, 1, ref, "SAME");
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(ref, 3);
    auto w = Walk();
    std::vector<std::pair<std::string, int32_t>> want = {
        {K(1), 1}, {"SAME", 3}, {"SAME", 7}, {"SAME", 9}};
    EXPECT_EQ(w, want);
    DeleteKey(fb, 1, 7, "SAME");
    ASSERT_TRUE(IsamSuccess());
    DeleteKey(fb, 1, 7, "SAME");
    EXPECT_EQ(IsamError(), IsamErrDeleteKeyNotFound);
}

// Of 63 keys the middle one, 32, moves up into the new root and leaves 31 on each side, the least
// a page may hold.
TEST_F(BTree, The63rdKeySplitsTheRootIntoTwoHalves) {
    Open(false);
    for (int n = 1; n <= 62; ++n) Add(n);
    EXPECT_EQ(Ix().PageCount(), 1);
    Add(63);
    IxView ix = Ix();
    EXPECT_EQ(ix.PageCount(), 3);
    EXPECT_EQ(ix.RootPage(), 3) << "the leaf's new page first, the new root last";
    EXPECT_EQ(ix.Count(3), 1);
    EXPECT_EQ(ix.Key(3, 1), K(32));
    EXPECT_EQ(ix.Left(3), 1);
    EXPECT_EQ(ix.Child(3, 1), 2);
    EXPECT_EQ(ix.Count(1), 31);
    EXPECT_EQ(ix.Count(2), 31);
    EXPECT_EQ(ix.Key(2, 1), K(33));
    EXPECT_EQ(ix.KeyCount(), 63);
}

TEST_F(BTree, AFullPageBalancesWithItsNamedSiblingBeforeSplitting) {
    Open(false);
    // Leaves 1 (keys 100..3100) and 2 (3300..6300) under root 3.
    for (int n = 1; n <= 63; ++n) Add(n * 100);
    for (int n = 64; n <= 94; ++n) Add(n * 100);  // leaf 2 is full
    EXPECT_EQ(Ix().Count(2), 62);
    Add(9500);  // last child: balances with the left sibling
    IxView ix = Ix();
    EXPECT_EQ(ix.PageCount(), 3);
    // T = 62 + 1 + 1 + 31 = 95: the full page keeps 47, the sibling gets 47.
    EXPECT_EQ(ix.Count(2), 47);
    EXPECT_EQ(ix.Count(1), 47);
    EXPECT_EQ(ix.Count(3), 1);
    // Of the 95 keys in order, 47 go to each leaf and the 48th becomes the separator.
    EXPECT_EQ(ix.Key(3, 1), K(4800));
    EXPECT_EQ(CheckTree(ix), 3);
}

TEST_F(BTree, ASplitHappensWhenTheNamedSiblingIsFullEvenIfTheOtherHasRoom) {
    Open(false);
    for (int n = 1; n <= 94; ++n) Add(n * 100);
    // Keep adding at the end: leaf 2 keeps balancing with leaf 1 until both
    // are full, then splits: three leaves.
    int n = 95;
    while (Ix().PageCount() == 3) Add(n++ * 100);
    // The split came with the 126th key: leaf a kept 62, and the other 64 gave two separators and
    // two leaves of 31.
    IxView ix = Ix();
    ASSERT_EQ(ix.Count(ix.RootPage()), 2);
    int32_t a = ix.Child(ix.RootPage(), 0), b = ix.Child(ix.RootPage(), 1),
            c = ix.Child(ix.RootPage(), 2);
    EXPECT_EQ(ix.Count(a), 62);
    // Fill the middle leaf and the right one (even numbers, so that odd ones
    // stay free), then make room in the left one.
    int lo = std::stoi(ix.Key(ix.RootPage(), 1).substr(1)) + 2;
    // Starts just above the first separator, on an even number, and skips the hundreds, which are
    // already in the tree. Ascending keys fill the middle leaf, which shares with the right one
    // until both hold 62.
    for (int v = lo - lo % 2; Ix().Count(b) < 62 || Ix().Count(c) < 62; v += 2) {
        if (v % 100 == 0) continue;
        Add(v);
    }
    int32_t pages = Ix().PageCount();
    Del(100);
    ASSERT_EQ(Ix().Count(a), 61);
    // The first key of b is even, so the number after it is free and lands in the full middle
    // leaf. Its right sibling is full too, and only the left one has a free place.
    Add(std::stoi(Ix().Key(b, 1).substr(1)) + 1);
    ix = Ix();
    EXPECT_EQ(ix.PageCount(), pages + 1) << "the middle leaf split";
    EXPECT_EQ(ix.Count(a), 61) << "the left sibling was not used";
    EXPECT_EQ(ix.Count(ix.RootPage()), 3);
    CheckTree(ix);
}

// SearchKey overwrites key with the key it found: asked for "B", which is not stored, it returns
// "BA" and record 2.
TEST_F(BTree, SearchKeyFindsTheFirstKeyNotBelow) {
    Open(false);
    int32_t r = 1;
    for (const char* k : {"A", "BA", "C"}) AddKey(fb, 1, r++, k);
    int32_t ref = 0;
    IsamKeyStr key = "B";
    SearchKey(fb, 1, ref, key);
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(key, "BA");
    EXPECT_EQ(ref, 2);
    key = "C";
    SearchKey(fb, 1, ref, key);
    EXPECT_EQ(key, "C");
    EXPECT_EQ(ref, 3);
    key = "D";
    SearchKey(fb, 1, ref, key);
    EXPECT_EQ(IsamError(), IsamErrSearchNotFound);
}

TEST_F(BTree, NextKeyAfterTheLastEntryFailsThenStartsAgain) {
    Open(false);
    for (int n = 1; n <= 200; ++n) Add(n);
    int32_t ref = 0;
    FindKey(fb, 1, ref, IsamKeyStr(K(200)));
    ASSERT_TRUE(IsamSuccess());
    IsamKeyStr key(K(200));
    NextKey(fb, 1, ref, key);
    EXPECT_EQ(IsamError(), IsamErrNoNextKey);
    // Running off the end leaves the position before the first key, so the same call now starts
    // over at 1.
    NextKey(fb, 1, ref, key);
    ASSERT_TRUE(IsamSuccess());
    EXPECT_EQ(key, K(1));
    // From the middle of an inner page on.
    FindKey(fb, 1, ref, IsamKeyStr(K(32)));
    // The variable key still holds key 1 here, yet the answer is 33: the call goes on from where
    // FindKey stopped, not from the key passed in.
    NextKey(fb, 1, ref, key);
    EXPECT_EQ(key, K(33));
}

TEST_F(BTree, NextKeyContinuesAfterTheTreeChanged) {
    Open(false);
    for (int n = 1; n <= 300; n += 2) Add(n);
    int32_t ref = 0;
    IsamKeyStr key;
    FindKey(fb, 1, ref, IsamKeyStr(K(101)));
    // FindKey gives back only the record number, so key is set by hand to the entry the walk
    // stands on.
    key = IsamKeyStr(K(101));
    Add(102);
    NextKey(fb, 1, ref, key);
    EXPECT_EQ(key, K(102));
    Del(103);
    NextKey(fb, 1, ref, key);
    EXPECT_EQ(key, K(105));
    Del(105);  // the entry the caller stands on is gone
    NextKey(fb, 1, ref, key);
    EXPECT_EQ(key, K(107));
}

TEST_F(BTree, KeysLongerThanTheirKeyLenAreRefusedAndWrappersCutTo30) {
    fb = Make("LEN", 24, {{11, false}, {30, false}});
    AddKey(fb, 1, 1, "ABCDEFGHIJKL");
    EXPECT_EQ(IsamError(), IsamErrKeyTooLong);
    std::string k31(31, 'X');
    // IsamKeyStr cuts the 31 characters to 30 before the engine sees them, so this key fits,
    // whereas the plain 12 characters above are refused for a KeyLen of 11.
    AddKey(fb, 2, 1, IsamKeyStr(k31));
    ASSERT_TRUE(IsamSuccess());
    int32_t ref = 0;
    FindKey(fb, 2, ref, IsamKeyStr(std::string(30, 'X')));
    EXPECT_TRUE(IsamSuccess());
    // Key numbers run from 1 to the number of keys, here 2, so both 3 and 0 are refused.
    AddKey(fb, 3, 1, "A");
    EXPECT_EQ(IsamError(), IsamErrBadKeyNr);
    AddKey(fb, 0, 1, "A");
    EXPECT_EQ(IsamError(), IsamErrBadKeyNr);
}

TEST_F(BTree, DeletingThroughAMergeFreesTheOldRootLast) {
    Open(false);
    for (int n = 1; n <= 63; ++n) Add(n);
    Del(1);  // leaf 1 underflows; leaf 2 has none to spare: merge, root empties
    IxView ix = Ix();
    EXPECT_EQ(ix.RootPage(), 1);
    EXPECT_EQ(ix.Count(1), 62);
    // The merge joins 30 entries, the separator and 31 more into exactly 62. Page 2 is freed first
    // and the emptied root, page 3, after it; the chain begins with the page freed last.
    EXPECT_EQ(ix.FreeChain(), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(ix.FreeCount(), 2);
    // The rest of each released slot keeps its old bytes.
    EXPECT_EQ(ix.Key(3, 1), K(32));
}

TEST_F(BTree, AnUnderflowBorrowsThroughTheParent) {
    Open(false);
    // With two keys more than in the merge test, leaf 2 has entries to spare above 31, so the
    // leaves share instead of joining.
    for (int n = 1; n <= 65; ++n) Add(n);  // leaves of 31 and 33
    Del(1);
    IxView ix = Ix();
    // h = 33: k = (33 - 31 + 1) div 2 = 1; the separator comes down.
    EXPECT_EQ(ix.Count(1), 31);
    EXPECT_EQ(ix.Count(2), 32);
    EXPECT_EQ(ix.Key(1, 31), K(32));
    EXPECT_EQ(ix.Key(3, 1), K(33));
    EXPECT_EQ(ix.FreeCount(), 0);
}

TEST_F(BTree, AnInnerEntryIsReplacedByItsPredecessor) {
    Open(false);
    for (int n = 1; n <= 66; ++n) Add(n);
    Del(32);  // the root's separator
    IxView ix = Ix();
    // 31 replaces 32; its leaf then borrows two through the parent (h = 34):
    // 31 comes back down, 33 follows, 34 goes up.
    EXPECT_EQ(ix.Key(ix.RootPage(), 1), K(34));
    // Leaf 1 had 30 entries left after giving up 31, and the two borrowed make 32.
    EXPECT_EQ(ix.Count(1), 32);
    EXPECT_EQ(ix.Key(1, 31), K(31));
    auto w = Walk();
    ASSERT_EQ(w.size(), 65u);
    EXPECT_EQ(w[30].first, K(31));
    EXPECT_EQ(w[31].first, K(33));
    CheckTree(ix);
}

TEST_F(BTree, DeletingEveryEntryReturnsEveryPage) {
    Open(false);
    std::vector<int> keys(3000);
    for (int i = 0; i < 3000; ++i) keys[size_t(i)] = i;
    std::mt19937 rng(3);
    std::shuffle(keys.begin(), keys.end(), rng);
    for (int n : keys) Add(n);
    IxView ix = Ix();
    // A tree that has only grown has no free pages, so the walk from the root must reach all of
    // them.
    EXPECT_EQ(CheckTree(ix), ix.PageCount());
    std::shuffle(keys.begin(), keys.end(), rng);
    for (int n : keys) Del(n);
    ix = Ix();
    EXPECT_EQ(ix.RootPage(), 0);
    EXPECT_EQ(ix.KeyCount(), 0);
    // Pages go to the free chain and the file keeps its length. The stored count and the chain
    // itself are checked separately, since one could be wrong without the other.
    EXPECT_EQ(ix.FreeCount(), ix.PageCount());
    EXPECT_EQ(int(ix.FreeChain().size()), ix.PageCount());
    // The freed pages are used again before the file grows.
    size_t size = ix.Bytes.size();
    // 500 keys need at most 17 pages, as pages below the root hold at least 31, while the 3000
    // before needed at least 49. The freed pages therefore suffice.
    for (int n = 0; n < 500; ++n) Add(n);
    EXPECT_EQ(File("IDX.IX").size(), size);
    CheckTree(Ix());
}

TEST_F(BTree, RandomWorkKeepsTheTreeSoundAndInOrder) {
    Open(true);
    // The set orders pairs by key and then by record number, the same order as the tree, so the
    // final walk can be compared element by element.
    std::set<std::pair<std::string, int32_t>> model;
    std::mt19937 rng(11);
    for (int step = 0; step < 20000; ++step) {
        int n = int(rng() % 3000);
        int32_t ref = int32_t(rng() % 3) + 1;
        // About two steps in three add. There are only 9000 possible pairs for 20000 steps, so
        // refused adds and failed deletes occur as well.
        if (rng() % 3 != 0) {
            AddKey(fb, 1, ref, IsamKeyStr(K(n)));
            bool fresh = model.insert({K(n), ref}).second;
            ASSERT_EQ(IsamSuccess(), fresh) << step;
            if (!fresh) {
                ASSERT_EQ(IsamError(), IsamErrKeyExists);
            }
        } else {
            DeleteKey(fb, 1, ref, IsamKeyStr(K(n)));
            bool had = model.erase({K(n), ref}) == 1;
            ASSERT_EQ(IsamSuccess(), had) << step;
            if (!had) {
                ASSERT_EQ(IsamError(), IsamErrDeleteKeyNotFound);
            }
        }
    }
    auto w = Walk();
    EXPECT_TRUE(std::equal(w.begin(), w.end(), model.begin(), model.end()));
    IxView ix = Ix();
    EXPECT_EQ(ix.KeyCount(), int32_t(model.size()));
    // Pages reached from the root and pages in the free count must add up to the whole, so no page
    // was lost on the way.
    EXPECT_EQ(CheckTree(ix) + ix.FreeCount(), ix.PageCount());
}

TEST_F(BTree, KeysOfOneFileblockLiveInTheirOwnSlots) {
    fb = Make("TWO", 24, {{4, false}, {6, true}});
    for (int n = 1; n <= 100; ++n) {
        // Drops the K and the first digit, so key 1 becomes "0001" and fills its four bytes.
        AddKey(fb, 1, n, IsamKeyStr(K(n).substr(2)));
        AddKey(fb, 2, n, IsamKeyStr("D" + std::to_string(n % 7)));
    }
    ASSERT_TRUE(IsamSuccess());
    auto bytes = File("TWO.IX");
    // Each row of the file holds one page of each key side by side: 812 bytes for key 1 and 936
    // for key 2, 1748 together. Key 2 therefore starts at offset 812 in each row.
    IxView k1{bytes, (6 + 62 * 13) + (6 + 62 * 15), 0, 4};
    IxView k2{bytes, k1.RowLen, 6 + 62 * 13, 6};
    EXPECT_EQ(k1.KeyCount(), 100);
    EXPECT_EQ(k2.KeyCount(), 100);
    EXPECT_EQ(CheckTree(k1), k1.PageCount());
    // Both trees number their pages from 1 and share the rows, so the one with more pages decides
    // the length, plus the row ahead of page 1.
    EXPECT_EQ(bytes.size(), size_t(k1.RowLen) * (1 + std::max(k1.PageCount(), k2.PageCount())));
    int32_t ref = 0;
    FindKey(fb, 2, ref, "D3");
    // Records 3, 10, 17 and so on share the key "D3", and the lowest is found first.
    EXPECT_EQ(ref, 3);
}

}  // namespace
