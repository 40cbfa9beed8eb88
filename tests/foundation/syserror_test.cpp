/*
 * Checks the path from a failed system call to a readable message. An errno value is first mapped
 * to a system error number, and that number then picks a sentence naming the file, in Swedish or
 * English. Numbers without a sentence of their own fall back to the file name, the catalogue text
 * and the number in brackets. Write failures have separate, shorter reasons taken straight from
 * errno.
 */
#include "foundation/syserror.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/writefailure.h"

using namespace bv::foundation;

// The mapping is not one to one: EMFILE and ENFILE, the limits of the process and of the system,
// both give 4.
TEST(SysError, ErrnoMapsOntoTheSystemNumbers) {
    struct {
        int err;
        int32_t sys;
    } cases[] = {{0, 0},       {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4},       {ENFILE, 4},
                 {EACCES, 5},  {EROFS, 19}, {EBADF, 6},   {EWOULDBLOCK, 32}, {ENOSPC, 112},
                 {EEXIST, 80}, {EIO, 1117}};
    for (auto& c : cases) EXPECT_EQ(SysErrorFromErrno(c.err), c.sys) << c.err;
    // ENOENT alone cannot tell a missing file from a missing folder. Given the path, the folder
    // can be looked at, and here it is the folder that is missing.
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
    // rfind with start 0 matches only at the very beginning, so this tests for a prefix.
    EXPECT_EQ(other.rfind("F: ", 0), 0u) << other;
    EXPECT_NE(other.find("(1117)"), std::string::npos) << other;
}

TEST(SysError, FailuresReadInTheLanguageOfWhereTheyGo) {
    struct {
        int32_t sys;
        const char* sv;  // UTF-8
        const char* en;
    } cases[] = {
        {ErrFileNotFound, "filen D/KONTR99.IX finns inte", "the file D/KONTR99.IX does not exist"},
        {ErrAccessDenied, "behörighet saknas till D/KONTR99.IX", "no permission for D/KONTR99.IX"},
        {SysSharingViolation,
         "D/KONTR99.IX används av ett annat program (fönstret eller en annan banvima)",
         "D/KONTR99.IX is in use by another program (the window or another banvima)"},
        {SysDiskFull, "disken är full: D/KONTR99.IX kunde inte skrivas",
         "the disk is full: D/KONTR99.IX could not be written"},
        // The catalogue's text behind the file, in the same language.
        {ErrInvalidHandle, "D/KONTR99.IX: Ogiltigt filnummer (6)",
         "D/KONTR99.IX: Invalid file handle (6)"},
        {SysIoDevice, "D/KONTR99.IX: In- eller utmatningsfel på enheten (1117)",
         "D/KONTR99.IX: Input or output error on the device (1117)"},
        {4711, "D/KONTR99.IX: systemfel 4711 (4711)", "D/KONTR99.IX: system error 4711 (4711)"},
    };
    // The language settings belong to the core, so this test changes them inside a core of its
    // own.
    ScopedCore core;
    // 4711 has no catalogue text, so the number appears twice: once in the general phrase and once
    // in the brackets.
    for (auto& c : cases) {
        const Wording w = FileFailureWording(c.sys, "D/KONTR99.IX");
        EXPECT_EQ(w.In(TextLanguage::Swedish), Cp(c.sv)) << c.sys;
        EXPECT_EQ(w.In(TextLanguage::English), Cp(c.en)) << c.sys;
        // FileFailureText follows the window language, still Swedish at this point, whereas the
        // wording holds both languages.
        EXPECT_EQ(FileFailureText(c.sys, "D/KONTR99.IX"), Cp(c.sv)) << c.sys;
    }
    // From here on the same calls must answer in English: the language is looked up at each call.
    Languages().Shown = TextLanguage::English;
    EXPECT_EQ(FileFailureText(ErrPathNotFound, "F"), "the folder of F does not exist");
    EXPECT_EQ(SysErrorText(ErrWriteFailed), "Disk write error");
    EXPECT_EQ(SysErrorText(SysDiskFull), "The disk is full");
    Languages().Shown = TextLanguage::Swedish;
    // The å is in 1252 here, although MsgText keeps the OEM byte for the same words.
    EXPECT_EQ(SysErrorText(ErrWriteFailed), Cp("Skrivfel på skivan"));
}

TEST(WriteFailure, NamedReasonsInBothLanguagesTheRestInTheSystemsWords) {
    // Compared without Cp: this function answers in UTF-8, while the wording below gives 1252.
    EXPECT_EQ(WriteFailureReason(ENOSPC), "disken är full");
    EXPECT_EQ(WriteFailureWording(ENOSPC).In(TextLanguage::Swedish), Cp("disken är full"));
    EXPECT_EQ(WriteFailureWording(ENOSPC).In(TextLanguage::English), "the disk is full");
    EXPECT_EQ(WriteFailureWording(EROFS).In(TextLanguage::English), "read-only medium");
    const Wording other = WriteFailureWording(EIO);
    EXPECT_FALSE(other.Empty());
    // A reason without words of its own takes the system's text, which is the same in both
    // languages.
    EXPECT_EQ(other.In(TextLanguage::Swedish), other.In(TextLanguage::English));
}
