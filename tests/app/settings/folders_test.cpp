/*
 * Checks how the settings and documents folders follow from the environment, the user-dirs.dirs
 * file and the home folder, and how folders are made. The tests change environment variables and
 * call the same lookup again at once, so a result kept from an earlier call would fail them. One
 * test also moves the current directory and starts the program there.
 */
#include "app/settings/folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/app_fixture.h"
#include "app/program/programinit.h"

using namespace bv::app;

namespace {

namespace fs = std::filesystem;

using Folders = AppHome;

}  // namespace

TEST_F(Folders, ConfigFolderFallsBackToDotConfigUnderHome) {
    EXPECT_EQ(AppDataFolder().Bytes(), config.string());
    // The XDG base directory rules call for absolute paths, so a relative value counts as unset
    // and the lookup falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative/dir", 1);
    EXPECT_EQ(AppDataFolder().Bytes(), (home / ".config").string());
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("HOME");
    EXPECT_EQ(AppDataFolder().Bytes(), "");
}

TEST_F(Folders, DocumentsComeFromUserDirsThenFromHome) {
    EXPECT_EQ(DocumentsFolder().Bytes(), docs.string());
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(DocumentsFolder().Bytes(), (home / "Documents").string());
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                "XDG_DESKTOP_DIR=\"$HOME/Skrivbord\"\n"
                                                "XDG_DOCUMENTS_DIR=\"$HOME/Mina dokument/\"\n";
    // $HOME inside the quotes is expanded, the closing slash is dropped and the line for the
    // desktop is passed over.
    EXPECT_EQ(DocumentsFolder().Bytes(), (home / "Mina dokument").string());
    std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"/srv/doks\"\n";
    EXPECT_EQ(DocumentsFolder().Bytes(), "/srv/doks");
}

TEST_F(Folders, WithoutHomeThePathsAreRelativeToTheCurrentDirectory) {
    unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    fs::create_directories(root / "cwd" / "banvimaw32");
    fs::current_path(root / "cwd");
    ASSERT_TRUE(ProgramInit(olvimaApp));
    EXPECT_EQ(Program().EnvFilePath.Bytes(), "banvimaw32/banvimaw32.P32");
    EXPECT_EQ(Program().DefaultDataDir, "banvimaw32/data");
    EXPECT_EQ(fs::file_size(root / "cwd" / "banvimaw32" / "banvimaw32.P32"), 317112u);
    EXPECT_FALSE(fs::exists(root / "cwd" / "banvimaw32" / "data"));
}

TEST_F(Folders, MakeFolderCreatesMissingParents) {
    fs::path deep = root / "a" / "b" / "c";
    EXPECT_TRUE(MakeFolder(NativePath::FromSystem(deep.string())));
    EXPECT_TRUE(FolderExists(NativePath::FromSystem(deep.string())));
    // A folder that already exists counts as success, so callers may ask again.
    EXPECT_TRUE(MakeFolder(NativePath::FromSystem(deep.string())));
    { std::ofstream(root / "file") << "x"; }
    // A plain file in the middle of the path cannot become a parent folder.
    EXPECT_FALSE(MakeFolder(NativePath::FromSystem((root / "file" / "sub").string())));
}

TEST_F(Folders, TrailingSlashesOfProgramTexts) {
    EXPECT_EQ(WithoutTrailingSlash("/a/b/"), "/a/b");
    EXPECT_EQ(WithoutTrailingSlash("/"), "/");
}
