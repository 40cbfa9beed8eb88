/*
 * Checks the steps behind choosing a data folder: testing that a directory exists and can be
 * listed, turning the choice into the stored text, and building the list of drive roots with the
 * one a path belongs to. The tests on the file system work in a temporary folder; the others need
 * only strings.
 */
#include "app/settings/datadirchoice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/codepage.h"
#include "tests/support/tempfolder.h"

using namespace bv::app;

namespace {
class DataDirFolders : public ::testing::Test {
protected:
    TempFolder tmp;
    std::filesystem::path root;
    void SetUp() override {
        ASSERT_TRUE(tmp.Make("bv_datadir_"));
        root = tmp.Str();
    }
    void TearDown() override {
        // Gives back the rights that a test may have removed, since a recursive delete has to list
        // a folder before emptying it. Where no such folder was made the call fails and its result
        // is ignored.
        chmod((root / "closed").c_str(), 0755);
        tmp.Remove();
    }
};
}  // namespace

TEST_F(DataDirFolders, OnlyExistingDirectoriesAreShown) {
    std::filesystem::create_directory(root / "a");
    std::ofstream(root / "file") << "x";
    EXPECT_EQ(CheckedDirectory((root / "a").string()), (root / "a").string());
    EXPECT_EQ(CheckedDirectory((root / "gone").string()), "");
    EXPECT_EQ(CheckedDirectory((root / "file").string()), "");
    EXPECT_EQ(CheckedDirectory(""), "");
}

TEST_F(DataDirFolders, AnUnreadableDirectorySaysWhy) {
    std::filesystem::create_directory(root / "closed");
    chmod((root / "closed").c_str(), 0);
    EXPECT_EQ(DirectoryListable(root.string()), 0);
    // The superuser may list a folder whatever its mode bits say, so the refusal can be expected
    // only for other users.
    if (geteuid() != 0) {
        EXPECT_EQ(DirectoryListable((root / "closed").string()), 5);
    }
    EXPECT_EQ(DirectoryListable((root / "gone").string()), 2);
}

TEST(DataDirOfChoice, DropsOneTrailingSlashKeepsTheRootAndCuts) {
    EXPECT_EQ(DataDirOfChoice(NativePath::FromSystem("/home/anna/banor/")), "/home/anna/banor");
    EXPECT_EQ(DataDirOfChoice(NativePath::FromSystem("/home/anna/banor")), "/home/anna/banor");
    EXPECT_EQ(DataDirOfChoice(NativePath::FromSystem("/")), "/");
    EXPECT_EQ(DataDirOfChoice(NativePath::FromSystem("/home/anna/tävling")),
              Cp("/home/anna/tävling"));
    // The slash and 2000 letters make 2001 characters, of which the first 1024 are kept.
    EXPECT_EQ(DataDirOfChoice(NativePath::FromSystem("/" + std::string(2000, 'x'))).size(), 1024u);
    // a name the program's texts cannot hold is not taken
    EXPECT_EQ(DataDirOfChoice(NativePath::FromSystem("/home/anna/\xE2\x82\xAC\xE2\x98\x83")), "");
}

TEST(DriveList, UserVolumesOfTheMountTable) {
    // The mount table writes a space as the octal escape \040, which must be decoded. The volume
    // listed twice may appear once, and the system mounts, the root included, are left out.
    const char* mounts =
        "proc /proc proc rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "/dev/sdb1 /media/anna/USB\\040STICK vfat rw 0 0\n"
        "/dev/sdc1 /mnt/data ext4 rw 0 0\n"
        "/dev/sdc1 /mnt/data ext4 rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sdd1 /run/media/anna/KARTOR ext4 rw 0 0\n";
    EXPECT_EQ(UserVolumes(mounts), (std::vector<std::string>{"/media/anna/USB STICK", "/mnt/data",
                                                             "/run/media/anna/KARTOR"}));
}

TEST_F(DataDirFolders, DriveRootsAreHomeDocumentsFileSystemAndVolumes) {
    std::filesystem::create_directories(root / "home" / "Dokument");
    std::filesystem::create_directories(root / "usb");
    std::string home = (root / "home").string(), docs = (root / "home" / "Dokument").string();
    // Three inputs must leave no trace in the result: the slash after home, the volume that does
    // not exist, and home given again as a volume. That leaves four roots.
    auto roots =
        DriveRoots(home + "/", docs, {(root / "usb").string(), (root / "gone").string(), home});
    ASSERT_EQ(roots.size(), 4u);
    EXPECT_EQ(roots[0], (DriveRoot{"hem  " + home, home}));
    EXPECT_EQ(roots[1], (DriveRoot{"dokument  " + docs, docs}));
    EXPECT_EQ(roots[2], (DriveRoot{"filsystem  /", "/"}));
    EXPECT_EQ(roots[3], (DriveRoot{"usb  " + (root / "usb").string(), (root / "usb").string()}));
    // This path lies inside home, documents and the file system root at once; the deepest of them
    // is the answer.
    EXPECT_EQ(DriveOf(roots, docs + "/banor"), 1);
    EXPECT_EQ(DriveOf(roots, home), 0);
    EXPECT_EQ(DriveOf(roots, home + "x"), 2);  // a sibling with a longer name is not inside
    EXPECT_EQ(DriveOf(roots, "/etc"), 2);
    // Even the root / does not contain a path that is not absolute, hence -1.
    EXPECT_EQ(DriveOf(roots, "relative"), -1);
}
