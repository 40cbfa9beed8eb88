// The companion's messages follow the windows' language: the locale (LANG),
// or the choice made in konfig over it; the core's texts then read as the
// English windows show them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_banvima.h"
#include "tests/support/tempfolder.h"

namespace fs = std::filesystem;

namespace {

// banvima describe on an empty data folder: the catalogue's text 324.
std::string MissingFilesMessage(const TempFolder& home, const std::string& locale) {
    // An existing folder is no error here, so a test can call this twice with the same home; the
    // folder stays without data files, which is what makes describe fail.
    fs::create_directories(home.Path() / "empty");
    // LC_ALL outranks LANG, so both are set and the locale of the machine running the tests cannot
    // decide. The home and settings folders lie in the temporary folder, which keeps a user's own
    // language choice out.
    const std::string env = "LANG=" + locale + " LC_ALL=" + locale + " HOME='" +
                            home.Path().string() + "' XDG_CONFIG_HOME='" +
                            (home.Path() / "config").string() + "'";
    const BanvimaOutcome r =
        RunBanvima("describe --data '" + (home.Path() / "empty").string() + "' VIT", true, env);
    EXPECT_NE(r.status, 0) << r.out;
    return r.out;
}

// No settings file is written in this home, so the locale alone decides.
TEST(MessageLanguage, TheLocaleChoosesTheMessagesLanguage) {
    TempFolder home{"bv_msglang_"};
    EXPECT_EQ(MissingFilesMessage(home, "sv_SE.UTF-8"),
              "banvima describe: Datafiler saknas/ ej i aktuellt bibliotek\n");
    EXPECT_EQ(MissingFilesMessage(home, "en_GB.UTF-8"),
              "banvima describe: Data files missing/ not in the current folder\n");
}

TEST(MessageLanguage, TheChoiceInKonfigOverridesTheLocale) {
    TempFolder home{"bv_msglang_"};
    fs::create_directories(home.Path() / "config/banvimaw32");
    // The unnamed stream closes at the end of the statement, so the line is on disk before the
    // command starts.
    std::ofstream(home.Path() / "config/banvimaw32/banvimaw32.language") << "language=en\n";
    EXPECT_EQ(MissingFilesMessage(home, "sv_SE.UTF-8"),
              "banvima describe: Data files missing/ not in the current folder\n");
    // Opening truncates the file, replacing the earlier choice. Each choice is paired with the
    // opposite locale, so following the locale would fail.
    std::ofstream(home.Path() / "config/banvimaw32/banvimaw32.language") << "language=sv\n";
    EXPECT_EQ(MissingFilesMessage(home, "en_GB.UTF-8"),
              "banvima describe: Datafiler saknas/ ej i aktuellt bibliotek\n");
}

TEST(MessageLanguage, TheUsageStaysEnglishInSwedish) {
    const BanvimaOutcome r = RunBanvima("--help", true, "LANG=sv_SE.UTF-8 LC_ALL=sv_SE.UTF-8");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage: banvima COMMAND"), std::string::npos) << r.out;
}

}  // namespace
