#include <random>

#include "isamtest.h"

using namespace bv::isam;

namespace {

constexpr int KeyLen = 10;

// The same work with a cache of the smallest size and with the usual one:
// evicting dirty pages in the middle of an operation changes nothing that
// carries meaning.
std::string Work(int buffers, std::vector<std::string>* failures = nullptr) {
    ResetIsam();
    MemFileSystem fs;
    IsamFilesScope files(&fs);
    InitIsam(IsamModeSingle, buffers);
    EXPECT_EQ(IsamPageBuffers(), buffers);
    CreateFileBlock("C", 24, 1, KeyTable({{KeyLen, true}}));
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, "C");
    std::mt19937 rng(5);
    std::vector<std::pair<int, int>> live;
    for (int step = 0; step < 12000; ++step) {
        if (live.empty() || rng() % 3 != 0) {
            int k = int(rng() % 100000), r = int(rng() % 4) + 1;
            AddKey(fb, 1, r, IsamKeyStr(std::to_string(k)));
            if (IsamSuccess()) live.emplace_back(k, r);
        } else {
            size_t i = rng() % live.size();
            DeleteKey(fb, 1, live[i].second, IsamKeyStr(std::to_string(live[i].first)));
            EXPECT_TRUE(IsamSuccess()) << IsamError();
            live[i] = live.back();
            live.pop_back();
        }
    }
    // A failing write in a cascading change with dirty pages already evicted.
    if (failures) {
        for (int n = 1; n < 200; ++n) {
            std::string before = Meaning(fs, "C", 24, KeyLen);
            fs.FailNth(MemFileSystem::Op::Write, n);
            int k = live[size_t(n) % live.size()].first, r = live[size_t(n) % live.size()].second;
            DeleteKey(fb, 1, r, IsamKeyStr(std::to_string(k)));
            bool fired = fs.FaultFired();
            fs.ClearFaults();
            if (!fired) break;
            if (IsamError() != IsamErrDeleteKeyUndone || Meaning(fs, "C", 24, KeyLen) != before)
                failures->push_back(std::to_string(n));
        }
    }
    std::string m = Meaning(fs, "C", 24, KeyLen);
    ResetIsam();
    return m;
}

TEST(PageCache, TheSmallestCacheGivesTheSameFilesAsTheUsualOne) {
    EXPECT_EQ(Work(8), Work(200));
}

TEST(PageCache, EvictedPagesAreRestoredWhenAWriteFails) {
    std::vector<std::string> failures;
    Work(8, &failures);
    EXPECT_TRUE(failures.empty()) << failures.front();
}

}  // namespace
