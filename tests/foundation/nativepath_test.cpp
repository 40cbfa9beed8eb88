/*
 * Checks the passage between program texts in code page 1252 and file names in the system's own
 * bytes, which are UTF-8 here. Going out converts the letters; coming back can fail, because a
 * file name may hold characters that 1252 lacks. The last test covers cutting and joining paths.
 */
#include "foundation/nativepath.h"

#include <gtest/gtest.h>

#include "foundation/codepage.h"

using namespace bv::foundation;

TEST(NativePath, ProgramTextsBecomeUtf8AndComeBackTheSame) {
    const std::string cp = Cp("/home/Användare Öst/tävling/kåntroller.txt");
    const NativePath n = NativePathOf(cp);
    EXPECT_EQ(n.Bytes(), "/home/Användare Öst/tävling/kåntroller.txt");
    std::string back;
    ASSERT_TRUE(ProgramPathText(n, back));
    EXPECT_EQ(back, cp);
}

// A refused name leaves the output argument as it was, so a caller must look at the result before
// using the text.
TEST(NativePath, ANameThat1252CannotHoldIsRefusedNotMangled) {
    struct {
        const char* native;
        bool holdable;
    } cases[] = {
        {"/srv/\xE2\x82\xAC uro", true},  // the euro sign is in 1252
        {"/srv/\xE2\x98\x83", false},     // a snowman is not
        {"/srv/\xE4\xB8\xAD", false},     // nor a CJK letter
        {"/srv/l\xE4ngd", false},         // Latin-1 bytes on disk: not UTF-8
        {"/srv/?", true},                 // a real question mark stays one
    };
    for (auto& c : cases) {
        std::string text = "untouched";
        EXPECT_EQ(ProgramPathText(NativePath::FromSystem(c.native), text), c.holdable) << c.native;
        if (!c.holdable) {
            EXPECT_EQ(text, "untouched");
        }
    }
    // For display the name is still shown, with "?" for what 1252 lacks: the three bytes of the
    // snowman become one question mark.
    EXPECT_EQ(UnholdableNameText(NameKind::Folder, NativePath::FromSystem("/a/\xE2\x98\x83")),
              Cp("mappens namn har tecken som inte kan sparas: /a/?"));
    EXPECT_EQ(UnholdableNameText(NameKind::File, NativePath::FromSystem("b")),
              Cp("filens namn har tecken som inte kan sparas: b"));
}

TEST(NativePath, PartsOfAName) {
    const NativePath p = NativePath::FromSystem("/data/tävling/");
    EXPECT_EQ(p.WithoutTrailingSlash().Bytes(), "/data/tävling");
    // The root keeps its slash, since without it the path would be empty.
    EXPECT_EQ(NativePath::FromSystem("/").WithoutTrailingSlash().Bytes(), "/");
    EXPECT_EQ(p.WithoutTrailingSlash().Folder().Bytes(), "/data");
    EXPECT_EQ(NativePath::FromSystem("/x").Folder().Bytes(), "/");
    // A bare name lies in the current folder, hence ".".
    EXPECT_EQ(NativePath::FromSystem("x").Folder().Bytes(), ".");
    EXPECT_EQ(p.WithoutTrailingSlash().LastName(), "tävling");
    // p already ends in a slash, and Child must not add a second; an empty path gets none either.
    EXPECT_EQ(p.Child("a.txt").Bytes(), "/data/tävling/a.txt");
    EXPECT_EQ(NativePath().Child("a.txt").Bytes(), "a.txt");
}
