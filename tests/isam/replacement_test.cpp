// A fileblock's files replaced whole: what a killed replacement leaves is
// finished by the next opening, and a replacement keeps openings out.
#include "isam/replacement.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "isam/posixfile.h"
#include "isam/verify.h"
#include "isamtest.h"
#include "tests/support/tempfolder.h"

using namespace bv::isam;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using FileSet = std::map<std::string, Bytes>;  // extension -> bytes; a missing one is absent

const std::string Name = "d/B";
const char* const Exts[] = {"DAT", "IX", "DIA"};

std::string PathOf(const std::string& ext) {
    return Name + "." + ext;
}

// Holds two complete file sets of one fileblock, with 3 and with 7 records, so that the record
// count after an opening tells which set was found. Put lays a set or a mixture on disk, and Stage
// adds what a replacement leaves beside it.
class Replacement : public IsamTest {
protected:
    FileSet older, newer;

    void SetUp() override {
        IsamTest::SetUp();
        // Both sets are built under the same name, so the newer one is captured before the older
        // one takes its place on disk.
        newer = MakeSet(7);
        older = MakeSet(3);  // left in place
    }

    // The fileblock with records records, closed; its files as they are.
    FileSet MakeSet(int records) {
        IsamFileBlockPtr fb = Make(Name, 40, {{8, false}});
        for (int i = 0; i < records; ++i) {
            Bytes r = Record(40, i);
            int32_t ref = 0;
            AddRec(fb, ref, r.data());
            EXPECT_TRUE(IsamSuccess());
            AddKey(fb, 1, ref, IsamKeyStr("K" + std::to_string(i)));
            EXPECT_TRUE(IsamSuccess());
        }
        CloseFileBlock(fb);
        return Now();
    }
    // An absent file gets no entry, so comparing two sets also compares which files exist.
    FileSet Now() {
        FileSet set;
        for (const char* e : Exts)
            if (fs.Exists(PathOf(e))) set[e] = fs.Contents(PathOf(e));
        return set;
    }
    // Files missing from the set are removed and not just skipped, or one left by an earlier case
    // would stay on disk.
    void Put(const FileSet& set) {
        for (const char* e : Exts) {
            if (fs.Exists(PathOf(e))) fs.Remove(PathOf(e));
            if (set.count(e)) fs.SetContents(PathOf(e), set.at(e));
        }
    }
    std::string Marker() { return ReplacementMarkerOf(FileBlockFileNames(Name)); }
    // The staged copies and the marker are written beside the live files, which stay untouched, so
    // Put has to set those separately.
    void Stage(const FileSet& set, const std::string& marker) {
        for (const auto& [ext, bytes] : set) fs.SetContents(StagedFileOf(PathOf(ext)), bytes);
        fs.SetContents(Marker(), Bytes(marker.begin(), marker.end()));
    }
    // The opening is itself what finishes a pending replacement, so this call may change the files
    // and has to come before they are compared. A failed opening gives -1, which cannot be
    // mistaken for a count.
    int32_t RecordsOnOpen() {
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, allStrng(Name));
        if (!IsamSuccess()) return -1;
        int32_t n = UsedRecs(fb);
        CloseFileBlock(fb);
        return n;
    }
};

// The first n bytes of to, the rest as in from.
Bytes Mixed(const Bytes& from, const Bytes& to, size_t n) {
    Bytes b = from;
    // Growing first keeps the copy below inside the buffer when to is the longer one. When from is
    // longer its tail stays, as in a file overwritten in place and not yet cut.
    if (b.size() < to.size()) b.resize(to.size());
    std::copy(to.begin(), to.begin() + long(std::min(n, to.size())), b.begin());
    return b;
}

TEST_F(Replacement, TheNextOpeningFinishesAReplacementWhereverItWasKilled) {
    FileSet noDialog = newer;
    noDialog.erase("DIA");
    struct {
        const char* where;
        FileSet onDisk;
        FileSet staged;
        const char* marker;
    } cases[] = {
        {"before the first copy", older, newer, "DIA DAT IX end\n"},
        {"inside the data file",
         {{"DIA", newer["DIA"]},
          {"DAT", Mixed(older["DAT"], newer["DAT"], 50)},
          {"IX", older["IX"]}},
         newer,
         "DIA DAT IX end\n"},
        {"after the data file",
         {{"DIA", newer["DIA"]}, {"DAT", newer["DAT"]}, {"IX", older["IX"]}},
         newer,
         "DIA DAT IX end\n"},
        {"before the marker went", newer, newer, "DIA DAT IX end\n"},
        {"with a new set without its dialog file", older, noDialog, "DAT IX end\n"},
        {"with no old files at all", {}, newer, "DIA DAT IX end\n"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.where);
        Put(c.onDisk);
        Stage(c.staged, c.marker);
        // The unfinished replacement has to be the first problem listed; at(0) throws if there is
        // none.
        EXPECT_TRUE(VerifyFileBlock(fs, Name, {}).Problems.at(0).find("not finished") !=
                    std::string::npos)
            << "a reader tells it before anything opens";

        EXPECT_EQ(RecordsOnOpen(), 7);
        // The open of the new files changes nothing of a set that opens cleanly;
        // a set without a dialog file gets a fresh one-byte journal.
        FileSet now = Now();
        EXPECT_EQ(now["DIA"].size(), 1u);
        // The journal made by the opening has no staged counterpart here, so it is dropped before
        // the comparison. In the other cases it stays and has to equal the staged one.
        if (!c.staged.count("DIA")) now.erase("DIA");
        EXPECT_EQ(now, c.staged);
        EXPECT_FALSE(fs.Exists(Marker()));
        for (const char* e : Exts) EXPECT_FALSE(fs.Exists(StagedFileOf(PathOf(e)))) << e;
        EXPECT_TRUE(VerifyFileBlock(fs, Name, {}).Sound());
    }
}

TEST_F(Replacement, AMarkerCutShortMeansNoReplacementBegan) {
    // In turn the marker is empty, cut before the closing word, cut inside it, complete but for an
    // XY where IX belongs, and naming DIA alone without a line break. Each time the 3 old records
    // have to stay, byte for byte, and the marker has to go.
    for (const char* marker : {"", "DIA DAT", "DIA DAT IX en", "DIA DAT XY end\n", "DIA end"}) {
        SCOPED_TRACE(marker);
        Put(older);
        Stage(newer, marker);
        EXPECT_EQ(RecordsOnOpen(), 3);
        EXPECT_EQ(Now(), older);
        EXPECT_FALSE(fs.Exists(Marker()));
    }
}

TEST_F(Replacement, ACreationFinishesAReplacementLeftBeforeItMakesTheFilesAnew) {
    Put({});
    Stage(newer, "DIA DAT IX end\n");
    CreateFileBlock(allStrng(Name), 40, 1, KeyTable({{8, false}}));
    ASSERT_TRUE(IsamSuccess());
    // A marker still lying here would let the next opening put the 7 staged records over the empty
    // files just created.
    EXPECT_FALSE(fs.Exists(Marker()));
    EXPECT_EQ(RecordsOnOpen(), 0) << "the create comes after the replacement";
}

// On the real file system, where other programs hold locks.
class ReplacementLocks : public ::testing::Test {
protected:
    TempFolder tmp;
    fs::path dir;
    std::string name;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bv_repl_"));
        dir = tmp.Str();
        name = (dir / "B").string();
        ResetIsam();
        InitIsam(IsamModeSingle, 200);
        CreateFileBlock(allStrng(name), 40, 1, KeyTable({{8, false}}));
        ASSERT_TRUE(IsamSuccess());
    }
    void TearDown() override {
        ResetIsam();
        tmp.Remove();
    }
};

TEST_F(ReplacementLocks, ARunningReplacementKeepsOpeningsOfItsFolderOut) {
    FileBlockFolderLock replacing;
    ASSERT_TRUE(replacing.Take(dir.string(), true));
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng(name));
    EXPECT_FALSE(IsamSuccess());
    EXPECT_EQ(IsamDosError(), 32);
    // The file reported is the folder itself, since the opening is stopped before it comes to the
    // fileblock's own files.
    EXPECT_EQ(IsamDosFile(), dir.string());
    CreateFileBlock(allStrng(name), 40, 1, KeyTable({{8, false}}));
    EXPECT_EQ(IsamDosError(), 32) << "nor is a fileblock made there";

    replacing.Release();
    OpenFileBlock(fb, allStrng(name));
    EXPECT_TRUE(IsamSuccess());
    // And an open fileblock refuses the replacement, naming its first file.
    FileBlockFolderLock again;
    EXPECT_TRUE(again.Take(dir.string(), true)) << "the folder is held only while opening";
    FileBlockReplacement r(name);
    // A refused Hold leaves the object usable: the same r succeeds below once the fileblock is
    // closed.
    EXPECT_FALSE(r.Hold());
    EXPECT_EQ(IsamDosError(), 32);
    EXPECT_EQ(IsamDosFile(), name + ".DIA");
    CloseFileBlock(fb);
    EXPECT_TRUE(r.Hold());
}

}  // namespace
