// banvima verify and banvima dump on real files, run as a user runs them: a
// tree of a few thousand keys built here by the engine is read back entry by
// entry, and damage made to the files is reported without a crash.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "isam/efiler.h"
#include "support/run_banvima.h"
#include "tests/support/memfile.h"
#include "tests/support/tempfolder.h"

using namespace bv::isam;

namespace fs = std::filesystem;

namespace {

using Outcome = BanvimaOutcome;

Outcome Banvima(const std::string& args) {
    return RunBanvima(args, true);
}

class BanvimaIsam : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bv_cli_isam_"));
        dir = tmp.Str();
        base = dir + "/KONTR99";
    }
    void TearDown() override { tmp.Remove(); }

    // 3000 records in shuffled order, keys of key 1 unique, 400 deleted again.
    // The engine works in memory (thousands of flushes to a real disk take
    // seconds) and the files are then written out as they are.
    void Build() {
        MemFileSystem mem;
        IsamFilesScope files(&mem);
        InitIsam(IsamModeSingle, 200);
        ASSERT_TRUE(IsamSuccess());
        IsamKeyTable keys{};
        keys.Key[0] = {13, 0};
        CreateFileBlock(allStrng(base), 64, 1, keys);
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, allStrng(base));
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        std::vector<int> order(3000);
        for (int i = 0; i < 3000; ++i) order[size_t(i)] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(3));
        std::vector<std::pair<std::string, int32_t>> added;
        for (int i : order) {
            std::vector<uint8_t> rec(64, 0);
            int32_t ref = 0;
            AddRec(fb, ref, rec.data());
            // Keys with a space, a backslash and letters of the upper half.
            const std::string key = "\xC5K " + std::to_string(i * 31 % 9973) + (i % 7 ? "" : "\\");
            AddKey(fb, 1, ref, IsamKeyStr(key));
            ASSERT_TRUE(IsamSuccess()) << IsamError();
            added.push_back({key, ref});
        }
        for (int n = 0; n < 400; ++n) {
            auto [key, ref] = added[size_t(n) * 7];
            DeleteKey(fb, 1, ref, IsamKeyStr(key));
            DeleteRec(fb, ref);
            ASSERT_TRUE(IsamSuccess()) << IsamError();
            added[size_t(n) * 7].second = 0;
        }
        for (auto& e : added)
            if (e.second != 0) want.insert(e);
        CloseFileBlock(fb);
        ExitIsam();
        ASSERT_TRUE(IsamSuccess()) << IsamError();
        for (const std::string& name : mem.Names()) {
            const std::vector<uint8_t> bytes = mem.Contents(name);
            std::ofstream(name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }

    void Poke(const std::string& ext, int64_t offset, const std::vector<uint8_t>& bytes) {
        std::fstream f(base + ext, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(offset);
        f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    TempFolder tmp;
    std::string dir, base;
    std::set<std::pair<std::string, int32_t>> want;
};

// The key as dump prints it: UTF-8, the backslash doubled.
std::string Shown(const std::string& key) {
    std::string s;
    for (char c : key) {
        if (c == '\xC5')
            s += "\xC3\x85";
        else if (c == '\\')
            s += "\\\\";
        else
            s += c;
    }
    return s;
}

TEST_F(BanvimaIsam, DumpReadsBackEveryEntryInKeyOrderAndVerifyFindsNoProblem) {
    Build();
    const Outcome v = Banvima("verify '" + base + "'");
    EXPECT_EQ(v.status, 0) << v.out;
    EXPECT_NE(v.out.find("sound"), std::string::npos) << v.out;

    const Outcome d = Banvima("dump '" + base + "'");
    ASSERT_EQ(d.status, 0) << d.out;
    // The headers first, then one line per entry.
    const std::string head = "Entries of key 1\t" + std::to_string(want.size()) + "\n";
    ASSERT_NE(d.out.find(head), std::string::npos) << d.out.substr(0, 400);
    EXPECT_LT(d.out.find("RecLen\t64\n"), d.out.find(head));
    EXPECT_LT(d.out.find("Key 1\tFreeHead="), d.out.find(head));
    std::istringstream in(d.out.substr(d.out.find(head) + head.size()));
    std::string line;
    auto it = want.begin();
    while (std::getline(in, line)) {
        ASSERT_NE(it, want.end()) << "more entries than were added: " << line;
        EXPECT_EQ(line, Shown(it->first) + "\t" + std::to_string(it->second));
        ++it;
    }
    EXPECT_EQ(it, want.end()) << "entries missing from the dump";
}

TEST_F(BanvimaIsam, DamageIsReportedLineByLine) {
    Build();
    const int64_t root = [&] {
        std::ifstream f(base + ".IX", std::ios::binary);
        KeyHeader h{};
        f.read(reinterpret_cast<char*>(&h), sizeof h);
        return int64_t(h.RootPage) * h.PageLen;
    }();
    struct Case {
        const char* what;
        std::string ext;
        int64_t offset;
        std::vector<uint8_t> bytes;
        const char* want;
    } cases[] = {
        {"open mark", ".DAT", 20, {1}, "open mark is set"},
        {"free chain head on a record in use", ".DAT", 0, {0x05, 0, 0, 0}, "free chain"},
        // The root's first entry gets the highest key there is.
        {"swapped key", ".IX", root + 6 + 8, {13, 0xFF, 0xFF, 0xFF}, "below the entry before"},
    };
    const fs::path dat = base + ".DAT", ix = base + ".IX";
    const std::string datCopy = dir + "/copy.DAT", ixCopy = dir + "/copy.IX";
    fs::copy_file(dat, datCopy);
    fs::copy_file(ix, ixCopy);
    for (const Case& c : cases) {
        fs::copy_file(datCopy, dat, fs::copy_options::overwrite_existing);
        fs::copy_file(ixCopy, ix, fs::copy_options::overwrite_existing);
        Poke(c.ext, c.offset, c.bytes);
        const Outcome v = Banvima("verify '" + base + "'");
        EXPECT_EQ(v.status, 1) << c.what << "\n" << v.out;
        EXPECT_NE(v.out.find(c.want), std::string::npos) << c.what << "\n" << v.out;
        EXPECT_EQ(v.out.find("sound"), std::string::npos) << c.what;
        const Outcome d = Banvima("dump '" + base + "'");
        EXPECT_TRUE(d.status == 0 || d.status == 1) << c.what << ": dump " << d.status;
    }
}

TEST_F(BanvimaIsam, UnreadableFilesAndBadUsageExitWithTwo) {
    struct {
        std::string args;
        int status;
    } cases[] = {
        {"verify '" + dir + "/NONE'", 2},
        {"dump '" + dir + "/NONE'", 2},
        {"verify", 2},
        {"dump --key 0 X", 2},
        {"dump --frobnicate X", 2},
        {"nosuchcommand", 2},
        {"--help", 0},
        {"verify --help", 0},
    };
    for (auto& c : cases) EXPECT_EQ(Banvima(c.args).status, c.status) << c.args;
    Build();
    // One sound and one missing fileblock: the worse outcome counts.
    const Outcome v = Banvima("verify '" + base + "' '" + dir + "/NONE'");
    EXPECT_EQ(v.status, 2) << v.out;
    EXPECT_NE(v.out.find("NONE.DAT: cannot be opened"), std::string::npos) << v.out;
}

}  // namespace
