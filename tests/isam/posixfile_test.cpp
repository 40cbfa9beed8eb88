/*
 * Exercises the file interface on real files, in a temporary folder made for each test and removed
 * after it. Calls return 0 or an error number, and what they read or measure comes back through
 * reference arguments. The tests cover offsets and sizes, exclusive handles, the numbers for
 * missing names, and the lookup of names that differ only in case.
 */
#include "isam/posixfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "tests/support/tempfolder.h"

using namespace bv::isam;

namespace {

class PosixFile : public ::testing::Test {
protected:
    TempFolder tmp;
    std::string dir;
    PosixFileSystem fs;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bv_file_"));
        dir = tmp.Str();
    }
    void TearDown() override { tmp.Remove(); }
};

TEST_F(PosixFile, ReadsWritesAndResizesAtOffsets) {
    std::unique_ptr<IsamFile> f;
    ASSERT_EQ(fs.Create(dir + "/a", f), 0);
    int32_t n = 0;
    // Two bytes at offset 4 of an empty file make it 6 bytes long. The gap reads as zeros, so
    // offset 3 yields one zero byte, then x and y.
    EXPECT_EQ(f->WriteAt(4, "xy", 2, n), 0);
    int64_t size = 0;
    f->Size(size);
    EXPECT_EQ(size, 6);
    char buf[8] = {};
    EXPECT_EQ(f->ReadAt(3, buf, 8, n), 0);
    EXPECT_EQ(n, 3) << "short only at the end";
    EXPECT_EQ(std::string(buf, 3), std::string("\0xy", 3));
    EXPECT_EQ(f->Truncate(1), 0);
    EXPECT_EQ(f->Flush(), 0);
    f->Size(size);
    EXPECT_EQ(size, 1);
    EXPECT_EQ(f->Close(), 0);
    EXPECT_EQ(f->Close(), ErrInvalidHandle);
}

TEST_F(PosixFile, AnExclusiveOpenIsASharingViolationForTheNext) {
    std::unique_ptr<IsamFile> a, b;
    ASSERT_EQ(fs.Create(dir + "/a", a), 0);
    EXPECT_EQ(fs.Open(dir + "/a", true, true, b), SysSharingViolation);
    EXPECT_EQ(fs.Create(dir + "/a", b), SysSharingViolation) << "and keeps its contents";
    EXPECT_EQ(fs.Remove(dir + "/a"), SysSharingViolation);
    // Destroying the handle without a Close has to end the exclusive hold too, or the open below
    // would fail.
    a.reset();
    EXPECT_EQ(fs.Open(dir + "/a", true, true, b), 0);
}

TEST_F(PosixFile, MissingFilesAndFoldersHaveTheirNumbers) {
    std::unique_ptr<IsamFile> f;
    EXPECT_EQ(fs.Open(dir + "/none", true, true, f), ErrFileNotFound);
    EXPECT_EQ(fs.Open(dir + "/no/none", true, true, f), ErrPathNotFound);
    EXPECT_EQ(fs.Remove(dir + "/none"), ErrFileNotFound);
    EXPECT_EQ(fs.Open(dir, true, true, f), ErrAccessDenied) << "a folder is not a file";
    EXPECT_FALSE(fs.Exists(dir));
}

TEST_F(PosixFile, ANameIsMatchedIgnoringCaseWhenTheExactOneIsMissing) {
    std::unique_ptr<IsamFile> f;
    fs.Create(dir + "/kontr99.dat", f);
    f.reset();
    EXPECT_EQ(ResolveFileCase(NativePath::FromSystem(dir + "/KONTR99.DAT")).Bytes(),
              dir + "/kontr99.dat");
    EXPECT_TRUE(fs.Exists(dir + "/KONTR99.DAT"));
    // With two spellings on disk and neither exact, the wanted name comes back unchanged.
    fs.Create(dir + "/Kontr99.DAT", f);
    f.reset();
    EXPECT_EQ(ResolveFileCase(NativePath::FromSystem(dir + "/KONTR99.DAT")).Bytes(),
              dir + "/KONTR99.DAT")
        << "two candidates";
    EXPECT_EQ(ResolveFileCase(NativePath::FromSystem(dir + "/kontr99.dat")).Bytes(),
              dir + "/kontr99.dat");
}

}  // namespace
