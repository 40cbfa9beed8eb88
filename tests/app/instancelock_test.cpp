/*
 * Checks the lock file that tells a starting program whether another copy is running. OtherHolder
 * plays the second copy inside the same process, which works because flock ties a lock to the
 * opened file and not to the process. AnotherCopyHoldsLock also takes the lock when it is free,
 * and keeps it until ReleaseInstanceLock.
 */
#include "app/instancelock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/app_fixture.h"

namespace {

using InstanceLock = AppHome;

// Holds the lock through a descriptor of its own, as another process would.
struct OtherHolder {
    int fd;
    OtherHolder() : fd(open(InstanceLockPath().c_str(), O_RDWR | O_CREAT, 0600)) {}
    // LOCK_NB makes the call fail at once when the lock is held; without it the test would hang.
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

TEST_F(InstanceLock, WithoutRuntimeFolderTheTempFolderHoldsALockPerUser) {
    unsetenv("XDG_RUNTIME_DIR");
    setenv("TMPDIR", root.c_str(), 1);
    // The user number in the name keeps users who share a temp folder from blocking each other.
    EXPECT_EQ(InstanceLockPath(),
              (root / ("OLVIMA-" + std::to_string(getuid()) + ".lock")).string());
    EXPECT_FALSE(AnotherCopyHoldsLock());
    ReleaseInstanceLock();
    unsetenv("TMPDIR");
}

TEST_F(InstanceLock, ALockThatCannotBeCreatedCountsAsNoOtherCopy) {
    setenv("XDG_RUNTIME_DIR", (root / "missing").c_str(), 1);
    EXPECT_FALSE(AnotherCopyHoldsLock());
}
