/*
 * Checks a block cache laid over a file against the in-memory file system underneath it. Reads,
 * writes and truncations go through the cache, and what it returns is compared with the bytes the
 * file system holds at that moment. One test changes the file directly, so that the cache is seen
 * to keep its old bytes until it is told to forget them.
 */
#include "isam/readcache.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/memfile.h"

using namespace bv::isam;

namespace {

constexpr int32_t B = ReadCachedFile::BlockSize;

// A cached file over one in-memory file; the file system's own view of the
// bytes is the truth.
struct Pair {
    // Declared before the cached file so that it is destroyed after it, since the handle inside
    // came from this file system.
    MemFileSystem fs;
    std::unique_ptr<ReadCachedFile> cached;

    explicit Pair(int blocks) {
        std::unique_ptr<IsamFile> f;
        EXPECT_EQ(fs.Create("f", f), 0);
        cached = std::make_unique<ReadCachedFile>(std::move(f), blocks);
    }
    // The buffer starts as 0xEE and is cut to the reported count, so a read that claims more bytes
    // than it delivered shows up as a mismatch.
    std::vector<uint8_t> ReadCached(int64_t at, int32_t n, int32_t& got) {
        std::vector<uint8_t> b(size_t(n), 0xEE);
        EXPECT_EQ(cached->ReadAt(at, b.data(), n, got), 0);
        b.resize(size_t(got));
        return b;
    }
    std::vector<uint8_t> Truth(int64_t at, int32_t n) {
        std::vector<uint8_t> all = fs.Contents("f");
        if (at >= int64_t(all.size())) return {};
        // A range crossing the end is cut: of a file of 100 bytes, 20 from offset 90 give the 10
        // bytes 90 to 99.
        size_t end = std::min(all.size(), size_t(at + n));
        return std::vector<uint8_t>(all.begin() + at, all.begin() + int64_t(end));
    }
};

int32_t Write(IsamFile& f, int64_t at, const std::vector<uint8_t>& bytes) {
    int32_t put = 0;
    return f.WriteAt(at, bytes.data(), int32_t(bytes.size()), put);
}

TEST(ReadCache, ReadsAgreeWithTheFileThroughWritesGapsAndCuts) {
    // Few blocks, so that blocks are given up and read again.
    Pair p(3);
    std::mt19937 rng(7);
    for (int step = 0; step < 4000; ++step) {
        // Offsets spread over six blocks compete for three cached ones, and a length above B makes
        // one request cross block borders.
        const int64_t at = int64_t(rng() % (6 * B));
        const int32_t n = int32_t(rng() % (B + 200));
        switch (rng() % 8) {
            case 0: {
                ASSERT_EQ(p.cached->Truncate(int64_t(rng() % (5 * B))), 0);
                break;
            }
            case 1:
            case 2: {
                std::vector<uint8_t> bytes(static_cast<size_t>(n));
                for (auto& b : bytes) b = uint8_t(rng());
                ASSERT_EQ(Write(*p.cached, at, bytes), 0);
                break;
            }
            default: {
                int32_t got = 0;
                std::vector<uint8_t> seen = p.ReadCached(at, n, got);
                ASSERT_EQ(seen, p.Truth(at, n)) << "step " << step << " at " << at << " n " << n;
            }
        }
    }
}

TEST(ReadCache, AFailedWriteLeavesTheCacheShowingWhatTheFileHolds) {
    struct {
        int32_t error;
        // The last case reports no error although only 10 bytes land, so the error number alone
        // cannot tell the cache what to keep.
        int32_t landed;
    } cases[] = {{SysWriteFault, 0}, {SysWriteFault, 10}, {0, 10}};
    for (auto& c : cases) {
        Pair p(4);
        ASSERT_EQ(Write(*p.cached, 0, std::vector<uint8_t>(3 * B, 1)), 0);
        int32_t got = 0;
        p.ReadCached(0, 3 * B, got);  // every block cached
        p.fs.FailNth(MemFileSystem::Op::Write, 1, c.error, c.landed);
        // These 100 bytes straddle the border of the first two blocks, 50 in each, so two cached
        // blocks are at stake.
        Write(*p.cached, B - 50, std::vector<uint8_t>(100, 2));
        EXPECT_EQ(p.ReadCached(0, 3 * B, got), p.Truth(0, 3 * B))
            << "error " << c.error << " landed " << c.landed;
    }
}

TEST(ReadCache, AReadBeyondTheEndIsShortAsTheFilesOwn) {
    Pair p(4);
    ASSERT_EQ(Write(*p.cached, 0, std::vector<uint8_t>(100, 5)), 0);
    int32_t got = -1;
    EXPECT_EQ(p.ReadCached(90, 20, got).size(), 10u);
    EXPECT_EQ(got, 10);
    // The read above left got at 10, so a count that is not reset would be noticed here.
    p.ReadCached(200, 20, got);
    EXPECT_EQ(got, 0);
}

TEST(ReadCache, ForgettingMakesTheNextReadGoToTheFile) {
    Pair p(4);
    ASSERT_EQ(Write(*p.cached, 0, std::vector<uint8_t>(100, 5)), 0);
    int32_t got = 0;
    p.ReadCached(0, 100, got);
    EXPECT_EQ(p.cached->CachedBlocks(), 1);
    // Changed behind the cache's back: only a forgotten cache sees it.
    p.fs.SetContents("f", std::vector<uint8_t>(100, 6));
    EXPECT_EQ(p.ReadCached(0, 100, got), std::vector<uint8_t>(100, 5));
    p.cached->Forget();
    EXPECT_EQ(p.cached->CachedBlocks(), 0);
    EXPECT_EQ(p.ReadCached(0, 100, got), std::vector<uint8_t>(100, 6));
}

}  // namespace
