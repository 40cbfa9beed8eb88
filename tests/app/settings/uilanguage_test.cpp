/*
 * Checks how the language of the windows and that of the printing are chosen, and how both choices
 * are kept in a small text file of key=value lines. The windows' language comes from the stored
 * choice or, if that says to follow the locale, from the locale's name. Reading never fails: a
 * missing file or an unknown value gives the defaults. Writing reports success and an error
 * number.
 */
#include "app/settings/uilanguage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/tempfolder.h"

using namespace bv::app;

namespace {

// Reads in binary, so that line ends are compared as they were written. A file that cannot be
// opened gives an empty text.
std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The whole language part must be "sv", with or without a country: "svx_XX" starts with the same
// letters and is English. An empty locale gives Swedish, while "C" gives English.
TEST(UiLanguage, SwedishLocalesGiveSwedishAndEveryOtherEnglish) {
    struct {
        const char* locale;
        UiLanguage want;
    } cases[] = {
        {"sv_SE.UTF-8", UiLanguage::Swedish}, {"sv_FI", UiLanguage::Swedish},
        {"sv", UiLanguage::Swedish},          {"", UiLanguage::Swedish},
        {"en_GB.UTF-8", UiLanguage::English}, {"nb_NO.UTF-8", UiLanguage::English},
        {"fi_FI", UiLanguage::English},       {"C", UiLanguage::English},
        {"C.UTF-8", UiLanguage::English},     {"svx_XX", UiLanguage::English},
    };
    for (auto& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.want) << c.locale;
}

TEST(UiLanguage, AChoiceOverridesTheLocale) {
    EXPECT_EQ(LanguageOf(LanguageChoice::English, "sv_SE.UTF-8"), UiLanguage::English);
    EXPECT_EQ(LanguageOf(LanguageChoice::Swedish, "en_GB.UTF-8"), UiLanguage::Swedish);
    EXPECT_EQ(LanguageOf(LanguageChoice::FollowLocale, "en_GB.UTF-8"), UiLanguage::English);
}

TEST(UiLanguage, TheChoiceFileIsWrittenWholeAndReadBack) {
    TempFolder tmp{"bv_lang_"};
    const auto file = tmp.Path() / "banvimaw32.language";
    const NativePath path = NativePath::FromSystem(file.string());
    EXPECT_EQ(ReadLanguageChoice(path), LanguageChoice::FollowLocale);  // no file yet
    for (LanguageChoice c :
         {LanguageChoice::English, LanguageChoice::Swedish, LanguageChoice::FollowLocale}) {
        // Starts at a value other than 0, so the check below shows that the call itself set it on
        // success.
        int error = -1;
        ASSERT_TRUE(WriteLanguageChoice(path, c, error));
        EXPECT_EQ(error, 0);
        EXPECT_EQ(ReadLanguageChoice(path), c);
    }
    // FollowLocale came last in the loop. It is written out as a line of its own and not expressed
    // by removing the file.
    EXPECT_EQ(FileBytes(file), "language=auto\n");
}

TEST(UiLanguage, AFileThatSaysNothingKnownFollowsTheLocale) {
    TempFolder tmp{"bv_lang_"};
    const auto file = tmp.Path() / "banvimaw32.language";
    const NativePath path = NativePath::FromSystem(file.string());
    // Comment lines and unknown keys are passed over, a carriage return before the line end is
    // tolerated, and the last line may lack its line end.
    struct {
        const char* bytes;
        LanguageChoice want;
    } cases[] = {
        {"", LanguageChoice::FollowLocale},
        {"language=fr\n", LanguageChoice::FollowLocale},
        {"# a note\r\nlanguage=en\r\n", LanguageChoice::English},
        {"other=1\nlanguage=sv", LanguageChoice::Swedish},
        {"\x01\x02\xff binary", LanguageChoice::FollowLocale},
    };
    for (auto& c : cases) {
        // The temporary stream is closed at the end of this statement, so the bytes are in the
        // file before it is read.
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(ReadLanguageChoice(path), c.want) << c.bytes;
    }
    // The file has to go first, since a folder cannot be made under a name already in use.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // a folder of that name is no choice
    EXPECT_EQ(ReadLanguageChoice(path), LanguageChoice::FollowLocale);
}

// English printing is a choice of its own in the same file: a line written
// only when chosen, so that a file of the windows' choice alone reads as
// before; the windows' choice written alone keeps it.
TEST(UiLanguage, ThePrintingChoiceIsALineOfItsOwnBesideTheWindows) {
    TempFolder tmp{"bv_lang_"};
    const auto file = tmp.Path() / "banvimaw32.language";
    const NativePath path = NativePath::FromSystem(file.string());
    EXPECT_EQ(ReadLanguageChoices(path).Printing, TextLanguage::Swedish);  // no file yet
    struct {
        LanguageChoices choices;
        const char* bytes;
    } cases[] = {
        {{LanguageChoice::English, TextLanguage::English}, "language=en\nprinting=en\n"},
        {{LanguageChoice::FollowLocale, TextLanguage::English}, "language=auto\nprinting=en\n"},
        {{LanguageChoice::Swedish, TextLanguage::Swedish}, "language=sv\n"},
    };
    // The cases run on one file in turn. The last one goes over a file with a printing line, and
    // that line must vanish, as Swedish printing is expressed by its absence.
    for (auto& c : cases) {
        int error = -1;
        ASSERT_TRUE(WriteLanguageChoices(path, c.choices, error));
        EXPECT_EQ(FileBytes(file), c.bytes);
        const LanguageChoices read = ReadLanguageChoices(path);
        EXPECT_EQ(read.Windows, c.choices.Windows) << c.bytes;
        EXPECT_EQ(read.Printing, c.choices.Printing) << c.bytes;
    }
    int error = -1;
    ASSERT_TRUE(
        WriteLanguageChoices(path, {LanguageChoice::Swedish, TextLanguage::English}, error));
    // Writing the windows' choice alone has to take the printing choice from the existing file
    // first; otherwise the English printing set just above would be lost.
    ASSERT_TRUE(WriteLanguageChoice(path, LanguageChoice::English, error));
    EXPECT_EQ(FileBytes(file), "language=en\nprinting=en\n");
}

TEST(UiLanguage, APrintingLineThatSaysNothingKnownPrintsSwedish) {
    TempFolder tmp{"bv_lang_"};
    const auto file = tmp.Path() / "banvimaw32.language";
    const NativePath path = NativePath::FromSystem(file.string());
    // The order of the two keys does not matter. When printing=en is followed by printing=sv the
    // result is Swedish, and a blank before the key makes the line unknown, so it is ignored.
    struct {
        const char* bytes;
        TextLanguage want;
    } cases[] = {
        {"printing=en\n", TextLanguage::English},
        {"printing=en\r\nlanguage=sv\r\n", TextLanguage::English},
        {"printing=fr\n", TextLanguage::Swedish},
        {"printing=en\nprinting=sv\n", TextLanguage::Swedish},
        {"other=1\n printing=en\n", TextLanguage::Swedish},
        {"language=en\n", TextLanguage::Swedish},
    };
    for (auto& c : cases) {
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_EQ(ReadLanguageChoices(path).Printing, c.want) << c.bytes;
    }
}

TEST(UiLanguage, TheChoiceLivesBesideTheEnvironmentFile) {
    TempFolder tmp{"bv_lang_"};
    const char* was = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv runs, because the pointer from getenv may no longer be valid
    // afterwards. Later the pointer is used just to tell an unset variable from an empty one.
    const std::string saved = was ? was : "";
    setenv("XDG_CONFIG_HOME", tmp.Path().c_str(), 1);
    // A check that lets the test go on when it fails, so the variable is still put back for the
    // tests that follow.
    EXPECT_EQ(LanguageChoicePathOf("banvimaw32").Bytes(),
              (tmp.Path() / "banvimaw32" / "banvimaw32.language").string());
    if (was)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
