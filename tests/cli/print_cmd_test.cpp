// banvima print list, run as a user runs it, into PDF files read back with
// pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "foundation/numtext.h"
#include "foundation/programversion.h"
#include "registers/coursedata_fixture.h"
#include "support/pdfoutput.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace {

class PrintCommandTest : public CourseDataTest {
protected:
    std::string Data() const { return " --data '" + dir + "'"; }
    // A settings folder of the test's own: no environment file, so the
    // defaults of the setting are used.
    BanvimaOutcome Banvima(const std::string& args) {
        return RunBanvima(args, true, "HOME='" + dir + "' XDG_CONFIG_HOME='" + dir + "/cfg'");
    }
    void MakeControls(int n) {
        ASSERT_EQ(Banvima("new" + Data()).status, 0);
        ASSERT_TRUE(OpenDataSet());
        for (int i = 0; i < n; ++i) AddControl(NumText(100 + i, 3));
        AddCourse("A", {"100"}, 2100);
        CloseDataSet();
    }
};

TEST_F(PrintCommandTest, ExitStatusesAsTabled) {
    MakeControls(3);
    struct {
        std::string args;
        int status;
    } cases[] = {
        {"print list controls" + Data() + " --pdf '" + dir + "/a.pdf'", 0},
        {"print list courses" + Data() + " --setting 3 --pdf '" + dir + "/b.pdf'", 0},
        {"print list labels" + Data(), 2},
        {"print controls" + Data(), 2},
        {"print list controls", 2},
        {"print list controls" + Data() + " --setting 0", 2},
        {"print list controls --data '" + dir + "/none'", 2},
        {"print list controls --data /", 2},
        {"print list controls" + Data() + " --pdf '" + dir + "/no/such/folder/c.pdf'", 1},
    };
    for (auto& c : cases) EXPECT_EQ(Banvima(c.args).status, c.status) << c.args;
    EXPECT_TRUE(std::filesystem::exists(dir + "/a.pdf"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/b.pdf"));
}

TEST_F(PrintCommandTest, ThreeHundredControlsFillPagesWithHeadersAndFooters) {
    MakeControls(300);
    const std::string pdf = dir + "/list.pdf";
    BanvimaOutcome r = Banvima("print list controls" + Data() + " --pdf '" + pdf + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("list.pdf"), std::string::npos) << r.out;

    const int pages = PdfPageCount(pdf);
    EXPECT_GE(pages, 2);

    // Every page after the first opens with its continuation header; every
    // page but the last says in its footer that the list goes on.
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(std::string("banvimaw32 ") + ProgramVersion + " linux: kontroller"),
              std::string::npos);
    int headers = 0, more = 0;
    const std::regex header("forts\\.\\. \"kontroller\" sida:\\s+(\\d+)");
    for (std::sregex_iterator it(text.begin(), text.end(), header); it != std::sregex_iterator();
         ++it)
        EXPECT_EQ(std::stoi((*it)[1]), 2 + headers++);
    for (size_t at = text.find("\"kontroller\" forts..."); at != std::string::npos;
         at = text.find("\"kontroller\" forts...", at + 1))
        ++more;
    EXPECT_EQ(headers, pages - 1);
    EXPECT_EQ(more, pages - 1);
    // All 300 lines, in list order.
    size_t at = 0;
    for (int i = 0; i < 300; ++i) {
        at = text.find(NumText(100 + i, 3) + ".", at);
        ASSERT_NE(at, std::string::npos) << i;
    }
}

}  // namespace

// In English printing the page frame and the list's caption are English on
// every page; the controls' codes print as they are.
TEST_F(PrintCommandTest, EnglishPrintingFramesTheListInEnglish) {
    MakeControls(300);
    const std::string pdf = dir + "/en.pdf";
    BanvimaOutcome r =
        Banvima("print list controls" + Data() + " --print-language en --pdf '" + pdf + "'");
    ASSERT_EQ(r.status, 0) << r.out;
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(std::string("banvimaw32 ") + ProgramVersion + " linux: controls"),
              std::string::npos)
        << text.substr(0, 400);
    const std::regex header("cont\\.\\. \"controls\" page:\\s+(\\d+)");
    int headers = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), header); it != std::sregex_iterator();
         ++it)
        EXPECT_EQ(std::stoi((*it)[1]), 2 + headers++);
    EXPECT_EQ(headers, pages - 1);
    size_t more = 0;
    for (size_t at = text.find("\"controls\" cont..."); at != std::string::npos;
         at = text.find("\"controls\" cont...", at + 1))
        ++more;
    EXPECT_EQ(more, size_t(pages - 1));
    for (const char* swedish : {"forts", "sida:", "kontroller"})
        EXPECT_EQ(text.find(swedish), std::string::npos) << swedish;
    EXPECT_NE(text.find("399"), std::string::npos);
}
