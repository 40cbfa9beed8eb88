/*
 * Checks how the user guide is found, how a help entry becomes a page to open, and what is
 * reported when something is missing. The first tests build small install trees, run the lookup on
 * their bin folder and pass its result on to the page functions. A lookup is a snapshot: after
 * pages are added it has to be made again if the guide folder itself was not found before. The
 * last tests read the real guide in the source tree and compare its Swedish and English halves.
 */
#include "app/program/userguide.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/download/refdata.h"
#include "tests/support/tempfolder.h"

using namespace bv::app;

namespace fs = std::filesystem;

namespace {

// A fresh folder holding bin/ as an installed program's tree does.
struct InstallTree {
    // Has to be declared before root, because members are initialized in the order of declaration
    // and root takes its path from this one.
    TempFolder tmp{"bv_guide_"};
    fs::path root = tmp.Path();
    InstallTree() { fs::create_directories(root / "bin"); }
    std::string Bin() const { return (root / "bin").string(); }
    void Page(const fs::path& folder, const char* name) {
        fs::create_directories(folder);
        // The stream is a temporary, closed at the end of the statement, so the page is on disk
        // before the next lookup.
        std::ofstream(folder / name) << "<html></html>\n";
    }
};

TEST(UserGuide, IsLookedForBesideTheProgramThenBelowShare) {
    InstallTree t;
    GuideLookup g = GuideLookupOf(t.Bin());
    EXPECT_FALSE(g.Found());
    ASSERT_EQ(g.LookedIn.size(), 2u);
    EXPECT_EQ(g.LookedIn[0], t.Bin() + "/guide");
    // The expected path is root/share, not bin/../share, so the lookup has to resolve the step up
    // from bin before it reports the place.
    EXPECT_EQ(g.LookedIn[1], (t.root / "share/banvimaw32/guide").string());

    t.Page(t.root / "share/banvimaw32/guide", "index.html");
    EXPECT_EQ(GuideLookupOf(t.Bin()).Folder, (t.root / "share/banvimaw32/guide").string());
    // Both guides exist from here on, which shows that the one beside the program wins over the
    // one below share.
    t.Page(t.root / "bin/guide", "index.html");
    EXPECT_EQ(GuideLookupOf(t.Bin()).Folder, (t.root / "bin/guide").string());
}

TEST(UserGuide, TheHelpEntriesOpenTheirPagesAsFileAddresses) {
    InstallTree t;
    const fs::path guide = t.root / "share/banvimaw32/guide";
    t.Page(guide, "index.html");
    t.Page(guide, "borja-sahar.html");
    const GuideLookup g = GuideLookupOf(t.Bin());
    struct {
        GuidePage page;
        const char* file;
    } cases[] = {{GuidePage::GettingStarted, "borja-sahar.html"},
                 {GuidePage::Contents, "index.html"}};
    for (auto& c : cases) {
        OpenTarget target;
        ASSERT_TRUE(GuidePageTarget(g, c.page, target)) << c.file;
        EXPECT_EQ(target.ByHand, (guide / c.file).string());
        EXPECT_EQ(target.Address, FileUrl((guide / c.file).string()));
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix. The third slash is the one that begins the absolute path.
        EXPECT_EQ(target.Address.rfind("file:///", 0), 0u) << target.Address;
    }
}

TEST(UserGuide, AMissingGuideNamesWhereItWasLookedForAMissingPageItsPath) {
    InstallTree t;
    OpenTarget target;
    GuideLookup g = GuideLookupOf(t.Bin());
    EXPECT_FALSE(GuidePageTarget(g, GuidePage::Contents, target));
    // With no guide at all the answer is the list of folders tried; once a folder is found, as
    // below, it is the single path of the absent page.
    EXPECT_EQ(GuideMissingPlaces(g, GuidePage::Contents), g.LookedIn);

    t.Page(t.root / "bin/guide", "index.html");
    g = GuideLookupOf(t.Bin());
    EXPECT_TRUE(GuidePageTarget(g, GuidePage::Contents, target));
    EXPECT_FALSE(GuidePageTarget(g, GuidePage::GettingStarted, target));
    EXPECT_EQ(GuideMissingPlaces(g, GuidePage::GettingStarted),
              std::vector<std::string>{(t.root / "bin/guide/borja-sahar.html").string()});
    // The lead text must tell the two cases apart: g has a guide folder but lacks a page, while
    // the empty lookup has no folder.
    EXPECT_NE(GuideMissingLead(g), GuideMissingLead(GuideLookup{}));
}

TEST(UserGuide, TheEnglishWindowsOpenTheEnglishPages) {
    InstallTree t;
    const fs::path guide = t.root / "bin/guide";
    t.Page(guide, "index.html");
    // Only the contents page gets an English version, so one tree serves both the hit and the
    // miss. The Swedish contents page is there too and must not be chosen for English.
    t.Page(guide / "en", "index.html");
    const GuideLookup g = GuideLookupOf(t.Bin());
    OpenTarget target;
    ASSERT_TRUE(GuidePageTarget(g, GuidePage::Contents, target, UiLanguage::English));
    EXPECT_EQ(target.ByHand, (guide / "en/index.html").string());
    EXPECT_FALSE(GuidePageTarget(g, GuidePage::GettingStarted, target, UiLanguage::English));
    EXPECT_EQ(GuideMissingPlaces(g, GuidePage::GettingStarted, UiLanguage::English),
              std::vector<std::string>{(guide / "en/borja-sahar.html").string()});
}

// Every page the windows open stands in the guide of the sources in both
// languages, and the English pages' links lead to pages that are there.
TEST(UserGuide, TheSourcesHoldEveryOpenedPageInBothLanguages) {
    const fs::path guide = fs::path(BV_SOURCE_DIR) / "docs" / GuideFolderName;
    for (GuidePage page : {GuidePage::GettingStarted, GuidePage::Contents}) {
        EXPECT_TRUE(fs::is_regular_file(guide / GuidePageFile(page))) << GuidePageFile(page);
        EXPECT_TRUE(fs::is_regular_file(guide / EnglishGuideFolderName / GuidePageFile(page)))
            << GuidePageFile(page);
    }
    for (const auto& entry : fs::directory_iterator(guide / EnglishGuideFolderName)) {
        if (entry.path().extension() != ".html") continue;  // the folder of pictures
        std::ifstream in(entry.path());
        const std::string html((std::istreambuf_iterator<char>(in)), {});
        // The search goes on one character past the last hit, so each link on the page is visited
        // once and the loop ends when no further href is found.
        for (size_t at = html.find("href=\""); at != std::string::npos;
             at = html.find("href=\"", at + 1)) {
            // The 6 is the length of href=" up to and including the quote. For
            // href="index.html#top" at position 0 the link starts at 6 and the closing quote is at
            // 20, giving 14 characters; the next line cuts them to index.html.
            std::string link = html.substr(at + 6, html.find('"', at + 6) - at - 6);
            link = link.substr(0, link.find('#'));
            // A link such as #top is empty once its fragment is gone and stays on the same page,
            // and a link with :// leads out of the guide, so neither names a file to look for.
            if (link.empty() || link.find("://") != std::string::npos) continue;
            // Links are resolved from the folder of the page that holds them, so ../ leads from an
            // English page to the Swedish folder.
            EXPECT_TRUE(fs::exists(entry.path().parent_path() / link))
                << entry.path().filename() << " links " << link;
        }
    }
}

// The page each help entry opens, in each language, from the guide of the
// sources: the English page is the Swedish one's namesake in the folder en,
// and each is marked with its language.
TEST(UserGuide, EachEntryOpensThePageOfItsLanguageAndItsCounterpartIsThere) {
    const fs::path guide = fs::path(BV_SOURCE_DIR) / "docs" / GuideFolderName;
    // The lookup is filled in by hand, since the source tree has no bin folder to start the search
    // from.
    const GuideLookup g{guide.string(), {guide.string()}};
    struct {
        GuidePage page;
        UiLanguage language;
        fs::path file;
        const char* lang;
    } cases[] = {
        {GuidePage::GettingStarted, UiLanguage::Swedish, "borja-sahar.html", "lang=\"sv\""},
        {GuidePage::GettingStarted, UiLanguage::English, "en/borja-sahar.html", "lang=\"en\""},
        {GuidePage::Contents, UiLanguage::Swedish, "index.html", "lang=\"sv\""},
        {GuidePage::Contents, UiLanguage::English, "en/index.html", "lang=\"en\""},
    };
    for (auto& c : cases) {
        OpenTarget target;
        ASSERT_TRUE(GuidePageTarget(g, c.page, target, c.language)) << c.file;
        EXPECT_EQ(fs::path(target.ByHand), guide / c.file);
        std::ifstream in(target.ByHand);
        const std::string html((std::istreambuf_iterator<char>(in)), {});
        // The match is on exact text: lang has to be the first attribute of the html tag, one
        // space after its name.
        EXPECT_NE(html.find(std::string("<html ") + c.lang), std::string::npos) << c.file;
    }
}

// The guide of the sources stands page for page in both languages.
TEST(UserGuide, EverySwedishPageHasItsEnglishPageAndEveryEnglishPageItsSwedishOne) {
    const fs::path guide = fs::path(BV_SOURCE_DIR) / "docs" / GuideFolderName;
    auto pages = [](const fs::path& folder) {
        std::set<std::string> names;
        // The iterator does not descend into subfolders, so the pages in en are not counted among
        // the Swedish ones. The set sorts the names, which makes the comparison independent of
        // directory order.
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".html") names.insert(entry.path().filename().string());
        return names;
    };
    const std::set<std::string> swedish = pages(guide);
    const std::set<std::string> english = pages(guide / EnglishGuideFolderName);
    // Without a lower bound two empty folders would compare equal and the test would pass with no
    // guide at all.
    EXPECT_GE(swedish.size(), 14u);
    EXPECT_EQ(swedish, english);
}

}  // namespace
