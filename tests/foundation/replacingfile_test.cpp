/*
 * Checks that a file is replaced as a whole or not at all. The new bytes go to a temporary file in
 * the target's folder, and Commit puts it in the target's place; dropping the writer without
 * Commit discards it. The tests count folder entries to see whether a temporary file remains, and
 * one kills a writing process to see that its leftover is cleared by a later write to the same
 * target.
 */
#include "foundation/replacingfile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/tempfolder.h"

using namespace bv::foundation;

namespace fs = std::filesystem;

namespace {

class ReplacingFileTest : public ::testing::Test {
protected:
    TempFolder tmp;
    fs::path dir;
    void SetUp() override {
        // A fresh folder for each test, because the entry counts are exact.
        ASSERT_TRUE(tmp.Make("bvrepl"));
        dir = tmp.Path();
    }
    void TearDown() override { tmp.Remove(); }
    NativePath At(const std::string& name) { return NativePath::FromSystem((dir / name).string()); }
    void Put(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Counts hidden names too, so a leftover temporary file shows up as one entry too many.
    size_t Entries() { return size_t(std::distance(fs::directory_iterator(dir), {})); }
};

}  // namespace

TEST_F(ReplacingFileTest, TheTargetIsTheOldFileUntilTheNewOneIsWhole) {
    Put("out.pdf", "old");
    ReplacingFile f(At("out.pdf"));
    ASSERT_TRUE(f.Create());
    ASSERT_TRUE(f.Write("new ", 4));
    EXPECT_EQ(Read("out.pdf"), "old");
    ASSERT_TRUE(f.Write("bytes", 5));
    ASSERT_TRUE(f.Commit());
    EXPECT_EQ(Read("out.pdf"), "new bytes");
    EXPECT_EQ(Entries(), 1u) << "no temporary file stays";
    // The mask can be read only by setting it, so it is set to 0 and put back at once. The
    // finished file must have ordinary permissions: with mask 022 that is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(dir / "out.pdf").permissions(), fs::perms(0666 & ~mask));
}

TEST_F(ReplacingFileTest, AnAbandonedOrFailedWriteLeavesTheTargetAlone) {
    Put("out.txt", "old");
    {
        ReplacingFile f(At("out.txt"));
        ASSERT_TRUE(f.Create());
        f.Write("half", 4);
    }  // dropped without Commit
    EXPECT_EQ(Read("out.txt"), "old");
    EXPECT_EQ(Entries(), 1u);
    // A target that is a folder cannot be replaced: the rename fails.
    fs::create_directory(dir / "folder");
    int error = 0;
    EXPECT_FALSE(ReplaceFileWith(At("folder"), "x", error));
    EXPECT_EQ(error, EISDIR);
    EXPECT_TRUE(fs::is_directory(dir / "folder"));
    // Only out.txt and the folder: the failed rename took its temporary file away.
    EXPECT_EQ(Entries(), 2u);
    // No folder to write in: nothing is created.
    EXPECT_FALSE(ReplaceFileWith(At("none/out.txt"), "x", error));
    EXPECT_EQ(error, ENOENT);
}

// Commit(true) refuses a name that is taken, reports EEXIST and leaves the old file.
TEST_F(ReplacingFileTest, NoReplaceTakesOnlyAFreeName) {
    Put("taken.pdf", "old");
    ReplacingFile f(At("taken.pdf"));
    ASSERT_TRUE(f.Create());
    f.Write("new", 3);
    EXPECT_FALSE(f.Commit(true));
    EXPECT_EQ(f.Error(), EEXIST);
    EXPECT_EQ(Read("taken.pdf"), "old");
    ReplacingFile g(At("free.pdf"));
    ASSERT_TRUE(g.Create());
    g.Write("new", 3);
    EXPECT_TRUE(g.Commit(true));
    EXPECT_EQ(Read("free.pdf"), "new");
    // f is still in scope here, so its temporary file is already gone before its destructor runs.
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(ReplacingFileTest, ALinkPlantedBesideTheTargetIsNotFollowed) {
    Put("victim", "keep");
    Put("out.txt", "old");
    // The names a writer could be made to follow: none is predictable, and
    // planted look-alikes are neither written through nor removed.
    fs::create_symlink(dir / "victim", dir / "out.txt.tmp~");
    fs::create_symlink(dir / "victim", dir / ".banvima-out.txt.AAAAAA");
    int error = 0;
    ASSERT_TRUE(ReplaceFileWith(At("out.txt"), "new", error));
    EXPECT_EQ(Read("victim"), "keep");
    EXPECT_EQ(Read("out.txt"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / ".banvima-out.txt.AAAAAA"));
}

TEST_F(ReplacingFileTest, AKilledWriteLeavesTheOldFileAndItsLeftoverGoesNextTime) {
    Put("out.pdf", "old");
    // The child's byte through the pipe tells the parent that the temporary file exists; without
    // it the entry count below would race with the fork.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ReplacingFile f(At("out.pdf"));
        // _exit leaves without running the test program's own exit handlers in the child.
        if (!f.Create()) _exit(1);
        f.Write("torn", 4);
        (void)!write(ready[1], "w", 1);
        // Keeps the writer alive until SIGKILL, so that no destructor gets to remove the temporary
        // file.
        for (;;) pause();
    }
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    EXPECT_EQ(Entries(), 2u) << "the write in progress has its temporary file";
    // A second writer meanwhile keeps its hands off a live temporary file.
    int error = 0;
    ASSERT_TRUE(ReplaceFileWith(At("out.pdf"), "other", error));
    // The target and the child's temporary file: the second writer has removed its own.
    EXPECT_EQ(Entries(), 2u);
    kill(child, SIGKILL);
    // Waits until the child is really gone, since the next write must find its temporary file
    // abandoned, not live.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Read("out.pdf"), "other");
    ASSERT_TRUE(ReplaceFileWith(At("out.pdf"), "again", error));
    EXPECT_EQ(Read("out.pdf"), "again");
    EXPECT_EQ(Entries(), 1u) << "the killed write's leftover is gone";
}
