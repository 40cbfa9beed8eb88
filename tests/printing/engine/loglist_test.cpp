/*
 * Checks the printed log list against a fake printer port, which journals each document with its
 * texts, fonts and positions. A list lives from LogListStart, or a first LogListPass, to
 * LogListEnd; LogListLine adds rows between them, and a full page ends one print job and begins
 * the next. The tests read the result from the journal, from the shared message text and from the
 * recorded message boxes. The list's state is reached through free functions and outlives a test,
 * so it has to be reset around each one.
 */
#include "printing/engine/loglist.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "printing/engine/fake_message_box.h"
#include "printing/engine/fake_printer_port.h"

using namespace bv::printing;

namespace {

// The fake device's 10-point font: a character 50 pixels wide and 100 high,
// so the left edge is 300 pixels in and a line is 120 pixels high.
constexpr int X0 = 300, L = 120;

// The default printer is "Laser" while the current one is "PDF", so a test can tell that starting
// a list moves to the default printer. The port is declared before the scope that installs it, so
// the scope is taken down first.
class LogList : public ::testing::Test {
protected:
    FakePrinterPort port;
    FakeMessageBox boxes;
    PrinterPortScope printerScope{&port};
    void SetUp() override {
        port.installed = {"Laser", "PDF"};
        port.defaultName = "Laser";
        port.current = FakePrinterPort::Describe("PDF");
        ResetMyMsg();
        ResetLogList();
    }
    // Runs before the members are destroyed, so a list that a test left open is reset while the
    // fake port is still installed.
    void TearDown() override { ResetLogList(); }
    const std::vector<FakeDocument>& Docs() const { return port.journal.documents; }
};

}  // namespace

// Neither a line nor an end may open a document by itself; only a started list reaches the
// printer.
TEST_F(LogList, LinesBeforeTheStartAreDropped) {
    LogListLine("lost");
    LogListEnd();
    EXPECT_TRUE(Docs().empty());
    EXPECT_FALSE(LogListStarted());
}

TEST_F(LogList, PrintsOnTheDefaultPrinterInBoldTenPointCourierNew) {
    LogListStart("importlogg");
    LogListLine("LOGGLISTA IMPORT");
    LogListLine("");
    LogListEnd();
    ASSERT_EQ(Docs().size(), 1u);
    const FakeDocument& d = Docs()[0];
    EXPECT_EQ(d.printer, "Laser");
    EXPECT_EQ(port.current.Device, "Laser");
    EXPECT_EQ(d.title, "importlogg");
    EXPECT_TRUE(d.ended);
    ASSERT_EQ(d.texts.size(), 2u);
    EXPECT_EQ(d.texts[0].font.Face, "Courier New");
    EXPECT_EQ(d.texts[0].font.Size, 10);
    EXPECT_EQ(d.texts[0].font.Style, FontBold);
    EXPECT_EQ(d.texts[0].x, X0);
    // The first row stands two line heights down, at 240, and an empty line still takes a row of
    // its own, at 360.
    EXPECT_EQ(d.texts[0].y, 2 * L);
    EXPECT_EQ(d.texts[1].y, 3 * L);
    EXPECT_EQ(d.texts[1].text, "");
}

// The font is back to a default FontDesc's face by the time the document ends. A second end finds
// no list and must not add a document.
TEST_F(LogList, EndRestoresTheDeviceFontAndStops) {
    LogListStart("importlogg");
    EXPECT_TRUE(LogListStarted());
    LogListEnd();
    EXPECT_FALSE(LogListStarted());
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_EQ(Docs()[0].fontAtEnd.Face, FontDesc{}.Face);
    LogListEnd();
    EXPECT_EQ(Docs().size(), 1u);
}

// LogListPass starts the list but prints nothing: "rad 1" is absent from the journal, and "rad 2"
// is there because its result was handed to LogListLine.
TEST_F(LogList, PassStartsAListTitledLogglistaAndReturnsTheText) {
    std::string_view back = LogListPass("rad 1");
    EXPECT_EQ(back, "rad 1");
    EXPECT_TRUE(LogListStarted());
    LogListLine(LogListPass("rad 2"));
    LogListEnd();
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_EQ(Docs()[0].title, "logglista");
    ASSERT_EQ(Docs()[0].texts.size(), 1u);
    EXPECT_EQ(Docs()[0].texts[0].text, "rad 2");
}

TEST_F(LogList, EachPageIsAJobOfItsOwnAndLaterOnesAreTitledForts) {
    // Bottom limit 1200 - 2 L = 960: lines at 240, 360, ... 960, seven a page.
    port.journal.pageHeight = 1200;
    LogListStart("importlogg");
    for (int i = 1; i <= 16; ++i) LogListLine("rad " + std::to_string(i));
    EXPECT_TRUE(LogListStarted());
    LogListEnd();
    ASSERT_EQ(Docs().size(), 3u);
    const char* titles[] = {"importlogg", ". forts...", ". forts..."};
    // 16 lines at seven a page give 7 + 7 + 2. The counter n runs on across the jobs, so a line
    // lost or repeated at a page break shows up as a wrong text.
    size_t perPage[] = {7, 7, 2};
    int n = 0;
    for (size_t j = 0; j < 3; ++j) {
        const FakeDocument& d = Docs()[j];
        EXPECT_EQ(d.title, titles[j]) << j;
        EXPECT_EQ(d.pages, 1) << j;
        EXPECT_TRUE(d.ended) << j;
        ASSERT_EQ(d.texts.size(), perPage[j]) << j;
        for (size_t k = 0; k < d.texts.size(); ++k) {
            EXPECT_EQ(d.texts[k].text, "rad " + std::to_string(++n));
            EXPECT_EQ(d.texts[k].y, 2 * L + int(k) * L);
        }
    }
}

// The seventh line, at 960, fills the page, and the next job is begun at once rather than when an
// eighth line arrives. Ending the list there leaves that second job without texts.
TEST_F(LogList, AFullLastPageLeavesTheNextJobOpenButEmpty) {
    port.journal.pageHeight = 1200;
    LogListStart("importlogg");
    for (int i = 1; i <= 7; ++i) LogListLine("rad");
    ASSERT_EQ(Docs().size(), 2u);
    EXPECT_TRUE(Docs()[0].ended);
    EXPECT_FALSE(Docs()[1].ended);
    LogListEnd();
    EXPECT_TRUE(Docs()[1].texts.empty());
}

// The failed start leaves its reason in MyMsg and the list stopped, so the line that follows is
// dropped without a document.
TEST_F(LogList, WithoutADefaultPrinterNothingStartsAndTheReasonIsLeft) {
    port.defaultFails = true;
    port.defaultError = PageSetupNoDefaultPrinter;
    LogListStart("importlogg");
    LogListLine("rad");
    EXPECT_FALSE(LogListStarted());
    EXPECT_TRUE(Docs().empty());
    EXPECT_EQ(MyMsg().Str(), "pagesetupdlg error: 4104");
}

TEST_F(LogList, APrinterThatRefusesTheDocumentLeavesTheListStopped) {
    port.journal.refuseBegin = true;
    LogListStart("importlogg");
    EXPECT_FALSE(LogListStarted());
    EXPECT_EQ(MyMsg().Str(), "Kan ej skapa vald skrivare enligt inställningar"_cp);
}

TEST_F(LogList, TheJobsFromAStartToItsEndAreOneSeriesOfThePrinter) {
    port.journal.pageHeight = 1200;  // seven lines a page
    LogListStart("importlogg");
    for (int i = 1; i <= 16; ++i) LogListLine("rad");
    EXPECT_EQ(port.seriesEnded, 0) << "a page break stays within the series";
    LogListEnd();
    // The argument is evaluated first, so LogListPass has already started the second list when
    // LogListLine prints the text.
    LogListLine(LogListPass("nästa"));
    LogListEnd();
    // Each entry is the number of documents there were when the series began: the first list takes
    // documents 0 to 2, so the second begins at 3.
    EXPECT_EQ(port.seriesStarts, (std::vector<size_t>{0, 3}));
    EXPECT_EQ(port.seriesEnded, 2);
    EXPECT_EQ(Docs().size(), 4u);
    EXPECT_EQ(LogListFailures(), 0);
    EXPECT_TRUE(boxes.texts.empty());
}

// The cases fail at successive stages: finding the printer, beginning a job, ending the first or
// the third page, and ending the series. A refuseEndOf of 0 refuses no page; with 16 lines, page 3
// is ended by LogListEnd itself.
TEST_F(LogList, AListThatCannotBePrintedIsReportedOnceAndCounted) {
    const std::string refused = "Kan ej skapa vald skrivare enligt inställningar"_cp;
    struct {
        const char* what;
        bool noDefault, refuseBegin;
        int refuseEndOf;
        bool seriesEndFails;
        std::string reason;
        size_t docs;  // the documents begun
    } cases[] = {
        {"no default printer", true, false, 0, false, "pagesetupdlg error: 4104", 0},
        {"the first job refused", false, true, 0, false, refused, 0},
        {"a page that cannot be written", false, false, 1, false,
         "Logglistan kunde inte skrivas ut"_cp, 1},
        {"the last page that cannot be written", false, false, 3, false,
         "Logglistan kunde inte skrivas ut"_cp, 3},
        {"the series that cannot be written", false, false, 0, true, port.seriesEndReason, 3},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the failure count too, which is why each case can expect exactly 1.
        ResetLogList();
        port.journal = FakePrintJournal{};
        port.journal.pageHeight = 1200;
        port.defaultFails = c.noDefault;
        port.defaultError = PageSetupNoDefaultPrinter;
        port.journal.refuseBegin = c.refuseBegin;
        port.journal.refuseEndOf = c.refuseEndOf;
        port.seriesEndFails = c.seriesEndFails;
        port.seriesStarts.clear();
        port.seriesEnded = 0;
        boxes.texts.clear();
        ResetMyMsg();

        LogListStart("importlogg");
        // LogListPass starts a list when none is running, so after a failure each further turn
        // could try again. One failure, one box and no further documents show that it stays quiet
        // until the list is ended.
        for (int i = 1; i <= 16; ++i) LogListLine(LogListPass("rad"));
        LogListEnd();

        EXPECT_EQ(LogListFailures(), 1);
        EXPECT_EQ(boxes.texts, std::vector<std::string>{c.reason});
        EXPECT_EQ(Docs().size(), c.docs) << "nothing printed after the failure";
        EXPECT_FALSE(LogListStarted());
        EXPECT_EQ(port.seriesEnded, int(port.seriesStarts.size())) << "every series is ended";
    }
    // The next list prints again.
    port.journal = FakePrintJournal{};
    port.defaultFails = false;
    port.seriesEndFails = false;
    LogListStart("importlogg");
    LogListLine("rad");
    LogListEnd();
    // Still the 1 of the last case: a list that prints well neither adds to the count nor clears
    // it.
    EXPECT_EQ(LogListFailures(), 1);
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_EQ(Docs()[0].texts.size(), 1u);
}

// The fake page is 4800 pixels wide: text stays within the margin of X0 on
// either side.
TEST_F(LogList, LongLinesWrapWithinThePageTheirContinuationsIndented) {
    // The right limit is 4800 - 300 = 4500 pixels. A first row from 300 holds 84 characters and a
    // continuation from 650 holds 77, so the path line of 205 characters needs three rows: 84 + 77
    // + 44.
    struct Case {
        const char* what;
        std::string line;
        const char* joint;  // what the log's lines are joined with to give the line
    } cases[] = {
        {"words",
         "     " + std::string("Bana \"LÅNG\": ") +
             [] {
                 std::string s;
                 for (int i = 1; i <= 40; ++i) s += "ord" + std::to_string(i) + " ";
                 s.pop_back();
                 return s;
             }(),
         " "},
        {"one long path", "     " + std::string(200, 'p'), ""},
    };
    for (const Case& c : cases) {
        ResetLogList();
        port.journal.documents.clear();
        LogListStart("importlogg");
        LogListLine(c.line);
        LogListEnd();
        ASSERT_EQ(Docs().size(), 1u) << c.what;
        const std::vector<FakeText>& t = Docs()[0].texts;
        ASSERT_GE(t.size(), 3u) << c.what;
        std::string joined;
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_LE(t[i].x + 50 * int(t[i].text.size()), 4800 - X0) << c.what << " " << i;
            // Continuations are indented by moving x seven characters, 350 pixels, and not by
            // adding spaces to the text, which would spoil the joined comparison below.
            EXPECT_EQ(t[i].x, i == 0 ? X0 : X0 + 7 * 50) << c.what << " " << i;
            EXPECT_EQ(t[i].y, int(2 + i) * L) << c.what;
            joined += (i == 0 ? "" : c.joint) + t[i].text;
        }
        // A break between words uses up the one space it falls on, while a break inside a long
        // word loses nothing. The five leading spaces must survive as well.
        EXPECT_EQ(joined, c.line) << c.what;
    }
}
