#include "app/program/instancelock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/app_fixture.h"
#include "foundation/codepage.h"

using namespace bv::app;

namespace {

namespace fs = std::filesystem;
using InstanceLock = AppHome;

// Holds the lock through a descriptor of its own, as another process would.
struct OtherHolder {
    int fd;
    OtherHolder() : fd(open(InstanceLockPath().c_str(), O_RDWR | O_CREAT, 0600)) {}
    bool Take() { return fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0; }
    ~OtherHolder() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

TEST_F(InstanceLock, TheFirstCopyTakesTheLockAndKeepsIt) {
    EXPECT_EQ(InstanceLockPath(), (root / "run" / "OLVIMA.lock").string());
    EXPECT_FALSE(AnotherCopyHoldsLock());
    OtherHolder other;
    EXPECT_FALSE(other.Take());
    EXPECT_FALSE(AnotherCopyHoldsLock());  // asking again while holding it
    ReleaseInstanceLock();
    EXPECT_TRUE(other.Take());
}

TEST_F(InstanceLock, ASecondCopyFindsTheLockHeld) {
    OtherHolder other;
    ASSERT_TRUE(other.Take());
    EXPECT_TRUE(AnotherCopyHoldsLock());
}

TEST_F(InstanceLock, WithoutRuntimeFolderAPrivateFolderOfTheUserHoldsTheLock) {
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", root.c_str(), 1);
    const fs::path folder = root / ("banvimaw32-" + std::to_string(getuid()));
    EXPECT_EQ(InstanceLockPath(), (folder / "OLVIMA.lock").string());
    for (int run = 0; run < 2; ++run) {  // made, then found as made
        EXPECT_FALSE(AnotherCopyHoldsLock());
        EXPECT_EQ(InstanceLockRefusal(), "");
        struct stat st {};
        ASSERT_EQ(lstat(folder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_EQ(st.st_uid, geteuid());
        OtherHolder other;
        EXPECT_FALSE(other.Take()) << "the lock is held in that folder";
        ReleaseInstanceLock();
    }
}

TEST_F(InstanceLock, AFolderInTheTempFolderThatIsNotPrivateIsRefusedAndHoldsNothing) {
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", root.c_str(), 1);
    const fs::path folder = root / ("banvimaw32-" + std::to_string(getuid()));
    const fs::path elsewhere = root / "planted";
    struct {
        const char* what;
        std::function<void()> plant;
        const char* told;  // UTF-8
    } cases[] = {
        {"a link to a private folder",
         [&] {
             fs::create_directory(elsewhere);
             chmod(elsewhere.c_str(), 0700);
             fs::create_directory_symlink(elsewhere, folder);
         },
         " är en länk och inte en egen mapp"},
        {"a link to nowhere", [&] { fs::create_directory_symlink(root / "none", folder); },
         " är en länk och inte en egen mapp"},
        {"a folder others may write",
         [&] {
             fs::create_directory(folder);
             chmod(folder.c_str(), 0777);
         },
         " har rättigheterna 0777, inte 0700: andra kan skriva i den"},
        {"a folder others may read",
         [&] {
             fs::create_directory(folder);
             chmod(folder.c_str(), 0755);
         },
         " har rättigheterna 0755, inte 0700: andra kan skriva i den"},
        {"a plain file", [&] { std::ofstream(folder.string()) << "x"; }, " är ingen mapp"},
        {"a folder of another user",
         [&] {
             fs::create_directory(folder);
             chmod(folder.c_str(), 0700);
             if (chown(folder.c_str(), geteuid() + 1, getegid()) != 0) fs::remove(folder);
         },
         " ägs av en annan användare"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        c.plant();
        if (!fs::exists(fs::symlink_status(folder))) continue;  // another user needs root
        // Whoever planted it holds no lock that keeps the program from starting.
        EXPECT_FALSE(AnotherCopyHoldsLock());
        EXPECT_EQ(InstanceLockRefusal(),
                  Cp(folder.string()) + Cp(c.told) +
                      Cp("; programmet startar utan spärren mot en andra kopia"));
        EXPECT_FALSE(fs::exists(elsewhere / "OLVIMA.lock"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "OLVIMA.lock")));
        ReleaseInstanceLock();
    }
    fs::remove_all(folder);
}

TEST_F(InstanceLock, ALockThatCannotBeCreatedCountsAsNoOtherCopy) {
    setenv("XDG_RUNTIME_DIR", (root / "missing").c_str(), 1);
    EXPECT_FALSE(AnotherCopyHoldsLock());
}
