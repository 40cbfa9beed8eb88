// Index files built whole from their entries: sound trees at every size the
// height changes at, read by the engine as its own and changed by it after.
#include "isam/indeximage.h"

#include <gtest/gtest.h>

#include "engine_harness.h"

using namespace bv::isam;

namespace {

std::string KeyOf(int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "K%06d", i);
    return buf;
}

// A fileblock of n records (record r keyed KeyOf(r)) whose index is built
// whole, its records put in with the engine.
void MakeBuilt(MemEngine& eng, int n) {
    CreateFileBlock(allStrng("B"), 32, 1, KeyTable({{10, 0}}));
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng("B"));
    ASSERT_TRUE(IsamSuccess()) << IsamError();
    std::vector<uint8_t> rec(32, 0);
    IndexKeyEntries key;
    key.KeyLen = 10;
    for (int i = 1; i <= n; ++i) {
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        // In reverse, so that the builder's own order is what counts.
        key.Entries.emplace(key.Entries.begin(), KeyOf(ref), ref);
    }
    CloseFileBlock(fb);
    std::string image, why;
    ASSERT_TRUE(IndexFileImage({key}, image, why)) << why;
    eng.Fs.SetContents(FileBlockFileNames("B").Ix,
                       std::vector<uint8_t>(image.begin(), image.end()));
}

TEST(IndexImage, TreesOfEverySizeAreSoundAndTheEngineKeepsChangingThem) {
    for (int n : {0, 1, 31, 62, 63, 64, 125, 126, 1000, 3968, 3969, 4100}) {
        SCOPED_TRACE(n);
        MemEngine eng;
        MakeBuilt(eng, n);
        const VerifyResult built = VerifyFileBlock(eng.Fs, "B");
        ASSERT_TRUE(built.Sound()) << built.Problems[0];

        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, allStrng("B"));
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        int32_t ref = 0;
        if (n > 0) {
            FindKey(fb, 1, ref, IsamKeyStr(KeyOf(n / 2 + 1)));
            EXPECT_TRUE(IsamSuccess());
            EXPECT_EQ(ref, n / 2 + 1);
        }
        // Deleting every other key and adding new ones keeps the tree sound.
        for (int i = 1; i <= n; i += 2) {
            DeleteKey(fb, 1, i, IsamKeyStr(KeyOf(i)));
            ASSERT_TRUE(IsamSuccess()) << i << " " << IsamError();
            DeleteRec(fb, i);
            ASSERT_TRUE(IsamSuccess()) << i << " " << IsamError();
        }
        const std::vector<uint8_t> rec(32, 0);
        for (int i = 0; i < 70; ++i) {
            AddRec(fb, ref, rec.data());
            ASSERT_TRUE(IsamSuccess()) << IsamError();
            AddKey(fb, 1, ref, IsamKeyStr("N" + KeyOf(n + i)));
            ASSERT_TRUE(IsamSuccess()) << i << " " << IsamError();
        }
        CloseFileBlock(fb);
        const VerifyResult changed = VerifyFileBlock(eng.Fs, "B");
        EXPECT_TRUE(changed.Sound()) << changed.Problems[0];
    }
}

TEST(IndexImage, EntriesItCannotHoldAreRefused) {
    struct {
        std::vector<std::pair<std::string, int32_t>> entries;
        bool dups;
        const char* why;
    } cases[] = {
        {{{"A", 1}, {"A", 2}}, false, "\"A\" twice"},
        {{{"A", 1}, {"A", 1}}, true, "\"A\" twice"},
        {{{"ABCDEFGHIJK", 1}}, false, "longer than 10"},
    };
    for (auto& c : cases) {
        IndexKeyEntries key;
        key.KeyLen = 10;
        key.DupsAllowed = c.dups;
        key.Entries = c.entries;
        std::string image, why;
        EXPECT_FALSE(IndexFileImage({key}, image, why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

}  // namespace
