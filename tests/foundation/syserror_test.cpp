#include "foundation/syserror.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "foundation/codepage.h"

using namespace bv::foundation;

TEST(SysError, ErrnoMapsOntoTheSystemNumbers) {
    struct {
        int err;
        int32_t sys;
    } cases[] = {{0, 0},       {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4},       {ENFILE, 4},
                 {EACCES, 5},  {EROFS, 19}, {EBADF, 6},   {EWOULDBLOCK, 32}, {ENOSPC, 112},
                 {EEXIST, 80}, {EIO, 1117}};
    for (auto& c : cases) EXPECT_EQ(SysErrorFromErrno(c.err), c.sys) << c.err;
    EXPECT_EQ(SysErrorFromErrno(ENOENT, NativePath::FromSystem("/no/such/folder/file")),
              ErrPathNotFound);
}
TEST(SysError, FailuresNameWhatHappenedAndTheFile) {
    struct {
        int32_t sys;
        const char* want;
    } cases[] = {
        {ErrFileNotFound, "filen D/KONTR99.IX finns inte"},
        {ErrPathNotFound, "mappen för D/KONTR99.IX finns inte"},
        {ErrAccessDenied, "behörighet saknas till D/KONTR99.IX"},
        {SysWriteProtect, "D/KONTR99.IX ligger på ett skrivskyddat medium"},
        {SysSharingViolation,
         "D/KONTR99.IX används av ett annat program (fönstret eller en annan banvima)"},
        {SysDiskFull, "disken är full: D/KONTR99.IX kunde inte skrivas"},
    };
    for (auto& c : cases) EXPECT_EQ(FileFailureText(c.sys, "D/KONTR99.IX"), Cp(c.want)) << c.sys;
    // A number without a text of its own still names the file and the number.
    const std::string other = FileFailureText(SysIoDevice, "F");
    EXPECT_EQ(other.rfind("F: ", 0), 0u) << other;
    EXPECT_NE(other.find("(1117)"), std::string::npos) << other;
}
