// Thousands of random key and record operations against a model kept in a
// std::set, with the checker run after every step. The phases grow the tree
// to several levels and shrink it to nothing again, so that splits,
// balancing, merges and changes of the root all happen many times.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <vector>

#include "engine_harness.h"

using namespace bv::isam;

namespace {

struct ModelConfig {
    int KeyLen;
    bool Dups;
    int Peak;      // entries to grow to before shrinking
    int Rounds;    // grow-shrink rounds
    int Alphabet;  // distinct characters in keys
    int Pool;      // with duplicates: keys are drawn from this many (0: any key)
    unsigned Seed;
    int WantDepth;  // levels the tree must reach at least
};

std::ostream& operator<<(std::ostream& o, const ModelConfig& c) {
    return o << "KeyLen " << c.KeyLen << (c.Dups ? " dups" : " unique") << " peak " << c.Peak;
}

// Reads headers of the index file while the engine holds it open.
class IndexPeek {
public:
    IndexPeek(MemFileSystem& fs, const std::string& ix) {
        EXPECT_EQ(fs.Open(ix, false, false, f_), 0);
    }
    KeyHeader Header() {
        KeyHeader h{};
        int32_t got = 0;
        f_->ReadAt(0, &h, sizeof h, got);
        return h;
    }
    // Levels from the root down its leftmost path (one key: a row is one slot).
    int Depth() {
        const KeyHeader h = Header();
        int depth = 0;
        for (int32_t p = h.RootPage; p != 0 && depth <= MaxHeight; ++depth) {
            PageHeader ph{};
            int32_t got = 0;
            f_->ReadAt(int64_t(p) * h.PageLen, &ph, sizeof ph, got);
            p = ph.LeftPage;
        }
        return depth;
    }

private:
    std::unique_ptr<IsamFile> f_;
};

class Model {
public:
    explicit Model(const ModelConfig& c) : c_(c), rng_(c.Seed) {}

    using Entry = std::pair<std::string, int32_t>;

    void Run() {
        MemEngine eng;
        fs_ = &eng.Fs;
        CreateFileBlock(allStrng("M"), RecLen, 1, KeyTable({{uint8_t(c_.KeyLen), c_.Dups}}));
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        OpenFileBlock(fb_, allStrng("M"));
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        IndexPeek peek(eng.Fs, FileBlockFileNames("M").Ix);
        KeyHeader last = peek.Header();
        int64_t step = 0;
        for (int round = 0; round < c_.Rounds; ++round) {
            for (bool grow : {true, false}) {
                while (grow ? int(entries_.size()) < c_.Peak : !entries_.empty()) {
                    const bool insert =
                        std::uniform_int_distribution<int>(0, 99)(rng_) < (grow ? 72 : 28);
                    if (insert)
                        Insert();
                    else
                        Erase();
                    Lookups();
                    if (::testing::Test::HasFatalFailure()) return;
                    const VerifyResult r = VerifyFileBlock(eng.Fs, "M");
                    ASSERT_TRUE(r.Sound()) << c_ << ", step " << step << "\n" << Problems(r);
                    ASSERT_EQ(UsedRecs(fb_), int32_t(entries_.size()));
                    const KeyHeader h = peek.Header();
                    ASSERT_EQ(int32_t(h.KeyCount), int32_t(entries_.size()));
                    rootChanges_ += h.RootPage != last.RootPage;
                    pagesFreed_ += h.FreeCount > last.FreeCount;
                    pagesReused_ += h.FreeCount < last.FreeCount;
                    maxDepth_ = std::max(maxDepth_, peek.Depth());
                    last = h;
                    if (++step % 997 == 0) FullScan();
                    ASSERT_LT(step, int64_t(c_.Peak) * c_.Rounds * 20)
                        << c_ << ": the phase never ends";
                }
                FullScan();
            }
        }
        EXPECT_GE(maxDepth_, c_.WantDepth) << c_;
        EXPECT_GE(rootChanges_, 4 * c_.Rounds) << c_;
        EXPECT_GT(pagesFreed_, 0) << c_;
        EXPECT_GT(pagesReused_, 0) << c_;
        // Insertions into a full page that took no new page: the entries
        // were shared with a sibling through the parent, which writes two
        // more pages than a plain insertion (their journal entries go into
        // the one append of the journal's flush).
        int balanced = 0;
        for (auto& [writes, n] : plainAddWrites_)
            if (writes >= plainAddWrites_.begin()->first + 2) balanced += n;
        EXPECT_GT(balanced, 0) << c_;
        CloseFileBlock(fb_);
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        EXPECT_TRUE(VerifyFileBlock(eng.Fs, "M").Sound());
    }

private:
    static constexpr int32_t RecLen = 48;

    std::string RandomKey() {
        if (c_.Pool > 0) {
            if (pool_.empty())
                for (int i = 0; i < c_.Pool; ++i) pool_.push_back(FreshKey());
            return pool_[std::uniform_int_distribution<size_t>(0, pool_.size() - 1)(rng_)];
        }
        return FreshKey();
    }

    std::string FreshKey() {
        // Letters of both halves of 1252, so that the unsigned order counts;
        // short keys often, so that prefixes of other keys are common.
        static const std::string letters =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -\xC5\xC4\xD6\xE9\xFF";
        const int alphabet = std::min<int>(c_.Alphabet, int(letters.size()));
        const int len = std::uniform_int_distribution<int>(1, c_.KeyLen)(rng_);
        std::string k;
        for (int i = 0; i < len; ++i)
            k += letters[size_t(std::uniform_int_distribution<int>(0, alphabet - 1)(rng_))];
        return k;
    }

    std::vector<uint8_t> RecordOf(int32_t ref, const std::string& key) {
        std::vector<uint8_t> rec(RecLen, 0);
        std::snprintf(reinterpret_cast<char*>(rec.data()) + 4, RecLen - 4, "%d:%s", ref,
                      key.c_str());
        return rec;
    }

    bool HasKey(const std::string& k) const {
        auto it = entries_.lower_bound({k, INT_MIN});
        return it != entries_.end() && it->first == k;
    }

    void Insert() {
        const std::string key = RandomKey();
        // The record number the free chain gives: last freed first.
        const int32_t want = free_.empty() ? recCount_ + 1 : free_.back();
        int32_t ref = 0;
        std::vector<uint8_t> rec = RecordOf(want, key);
        AddRec(fb_, ref, rec.data());
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        ASSERT_EQ(ref, want);
        if (free_.empty())
            ++recCount_;
        else
            free_.pop_back();
        const bool taken = !c_.Dups && HasKey(key);
        const int64_t writes = fs_->Count(MemFileSystem::Op::Write);
        const int64_t flushes = fs_->Count(MemFileSystem::Op::Flush);
        const KeyHeader before = IndexPeek(*fs_, FileBlockFileNames("M").Ix).Header();
        AddKey(fb_, 1, ref, IsamKeyStr(key));
        const KeyHeader after = IndexPeek(*fs_, FileBlockFileNames("M").Ix).Header();
        if (IsamSuccess() && after.PageCount == before.PageCount &&
            after.FreeCount == before.FreeCount && before.RootPage != 0 &&
            fs_->Count(MemFileSystem::Op::Flush) > flushes)
            ++plainAddWrites_[fs_->Count(MemFileSystem::Op::Write) - writes];
        if (taken) {
            ASSERT_EQ(IsamError(), IsamErrKeyExists);
            DeleteRec(fb_, ref);
            ASSERT_TRUE(IsamSuccess()) << IsamError();
            free_.push_back(ref);
            return;
        }
        ASSERT_TRUE(IsamSuccess()) << IsamError() << " adding " << key;
        entries_.insert({key, ref});
        records_[ref] = rec;
    }

    void Erase() {
        if (entries_.empty() || std::uniform_int_distribution<int>(0, 19)(rng_) == 0) {
            // An entry that is not there: an unknown key, or with duplicates a
            // known key with a record number it does not have.
            std::string key = RandomKey();
            int32_t ref = 999999;
            if (!c_.Dups && HasKey(key)) return;
            DeleteKey(fb_, 1, ref, IsamKeyStr(key));
            ASSERT_EQ(IsamError(), IsamErrDeleteKeyNotFound) << key;
            return;
        }
        auto it = entries_.begin();
        std::advance(it, std::uniform_int_distribution<size_t>(0, entries_.size() - 1)(rng_));
        const Entry e = *it;
        DeleteKey(fb_, 1, e.second, IsamKeyStr(e.first));
        ASSERT_TRUE(IsamSuccess()) << IsamError() << " deleting " << e.first;
        DeleteRec(fb_, e.second);
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        entries_.erase(it);
        records_.erase(e.second);
        free_.push_back(e.second);
    }

    // The model's successor of (key, ref) in the engine's order: without
    // duplicates only the key counts.
    std::set<Entry>::iterator After(const Entry& e) {
        return c_.Dups ? entries_.upper_bound(e) : entries_.upper_bound({e.first, INT_MAX});
    }

    void Lookups() {
        // A cursor that walks on by one entry a step across the changes. The
        // step's AddKey or DeleteKey made the position invalid, so the engine
        // finds its place again from the (key, ref) passed back.
        auto next = atStart_ ? entries_.begin() : After({cursorKey_.Str(), cursorRefWas_});
        NextKey(fb_, 1, cursorRef_, cursorKey_);
        if (next == entries_.end()) {
            ASSERT_EQ(IsamError(), IsamErrNoNextKey);
            atStart_ = true;
        } else {
            ASSERT_TRUE(IsamSuccess()) << IsamError();
            ASSERT_EQ(cursorKey_.Str(), next->first);
            ASSERT_EQ(cursorRef_, next->second);
            atStart_ = false;
            cursorRefWas_ = next->second;
        }

        std::string key = RandomKey();
        if (!entries_.empty() && rng_() % 2) {
            auto it = entries_.begin();
            std::advance(it, std::uniform_int_distribution<size_t>(0, entries_.size() - 1)(rng_));
            key = it->first;
        }
        auto first = entries_.lower_bound({key, INT_MIN});
        int32_t ref = 0;
        FindKey(fb_, 1, ref, IsamKeyStr(key));
        if (first != entries_.end() && first->first == key) {
            ASSERT_TRUE(IsamSuccess()) << IsamError() << " finding " << key;
            ASSERT_EQ(ref, first->second);
            std::vector<uint8_t> rec(RecLen);
            GetRec(fb_, ref, rec.data());
            ASSERT_TRUE(IsamSuccess());
            ASSERT_EQ(rec, records_[ref]);
        } else {
            ASSERT_EQ(IsamError(), IsamErrKeyNotFound) << key;
        }

        IsamKeyStr found(key);
        SearchKey(fb_, 1, ref, found);
        if (first == entries_.end()) {
            ASSERT_EQ(IsamError(), IsamErrSearchNotFound) << key;
        } else {
            ASSERT_TRUE(IsamSuccess()) << IsamError();
            ASSERT_EQ(found.Str(), first->first);
            ASSERT_EQ(ref, first->second);
            // From a valid position NextKey steps on to the successor.
            auto after = std::next(first);
            NextKey(fb_, 1, ref, found);
            if (after == entries_.end()) {
                ASSERT_EQ(IsamError(), IsamErrNoNextKey);
            } else {
                ASSERT_TRUE(IsamSuccess()) << IsamError();
                ASSERT_EQ(found.Str(), after->first);
                ASSERT_EQ(ref, after->second);
            }
        }
        ParkCursor();
    }

    // Puts the engine's position back on the cursor's entry (or before the
    // first one), where the next step's change will find it.
    void ParkCursor() {
        if (atStart_) return ClearKey(fb_, 1);
        IsamKeyStr key = cursorKey_;
        int32_t ref = 0;
        SearchKey(fb_, 1, ref, key);
        while (IsamSuccess() && ref != cursorRefWas_) NextKey(fb_, 1, ref, key);
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        ASSERT_EQ(key.Str(), cursorKey_.Str());
    }

    void FullScan() {
        ClearKey(fb_, 1);
        int32_t ref = 0;
        IsamKeyStr key;
        for (const Entry& e : entries_) {
            NextKey(fb_, 1, ref, key);
            ASSERT_TRUE(IsamSuccess()) << IsamError();
            ASSERT_EQ(key.Str(), e.first);
            ASSERT_EQ(ref, e.second);
        }
        NextKey(fb_, 1, ref, key);
        ASSERT_EQ(IsamError(), IsamErrNoNextKey);
        // The walking cursor starts over too: the scan moved the position.
        atStart_ = true;
    }

    ModelConfig c_;
    std::mt19937 rng_;
    std::vector<std::string> pool_;
    IsamFileBlockPtr fb_ = nullptr;
    std::set<Entry> entries_;
    std::map<int32_t, std::vector<uint8_t>> records_;
    std::vector<int32_t> free_;  // the record free chain, head last
    int32_t recCount_ = 0;
    int32_t cursorRef_ = 0;
    IsamKeyStr cursorKey_;
    int32_t cursorRefWas_ = 0;
    bool atStart_ = true;
    int rootChanges_ = 0, pagesFreed_ = 0, pagesReused_ = 0, maxDepth_ = 0;
    MemFileSystem* fs_ = nullptr;
    std::map<int64_t, int> plainAddWrites_;  // writes of an AddKey that took no page -> count
};

class ModelTest : public ::testing::TestWithParam<ModelConfig> {};

TEST_P(ModelTest, EngineAgreesWithModelAndStaysSoundAfterEveryStep) {
    Model(GetParam()).Run();
}

INSTANTIATE_TEST_SUITE_P(
    KeyLengthsAndDuplicates, ModelTest,
    ::testing::Values(
        // Long unique keys to three levels and back.
        ModelConfig{30, false, 3600, 1, 43, 0, 1, 3},
        // Long keys with duplicates: 60 keys, runs of equal keys over pages.
        ModelConfig{30, true, 3600, 1, 43, 60, 2, 3}, ModelConfig{8, false, 700, 3, 43, 0, 3, 2},
        ModelConfig{8, true, 700, 3, 4, 0, 4, 2},
        // One-character keys: few distinct values, long runs of duplicates.
        ModelConfig{1, true, 900, 2, 43, 0, 5, 2}, ModelConfig{2, false, 400, 3, 43, 0, 6, 2}),
    [](const auto& info) {
        return "KeyLen" + std::to_string(info.param.KeyLen) + (info.param.Dups ? "Dups" : "Unique");
    });

}  // namespace
