// The event's name and date along their whole path, run as a user runs the
// companion: an IOF file's Event or an event file's title in, banvima event
// shows and sets them, the printed headers and the IOF export carry them.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/codepage.h"
#include "registers/coursedata_fixture.h"
#include "support/pdfoutput.h"
#include "support/run_banvima.h"

using namespace bv::registers;

namespace {

class BanvimaEventTest : public CourseDataTest {
protected:
    std::string Data() const { return " --data '" + dir + "'"; }
    std::string Out(const char* name) const { return dir + "/" + name; }
    static std::string Sample(const char* name) {
        return std::string(" '") + BV_TEST_DATA + "/" + name + "'";
    }
    std::string Event() { return RunBanvima("event" + Data()).out; }
    // The words of a course's printed sheet.
    std::string PrintedCourse(const std::string& course) {
        EXPECT_EQ(
            RunBanvima("print courses " + course + Data() + " --pdf '" + Out("c.pdf") + "'").status,
            0);
        return PdfText(Out("c.pdf"));
    }
    void SetUp() override {
        CourseDataTest::SetUp();
        ASSERT_EQ(RunBanvima("new" + Data(), false).status, 0);
    }
};

}  // namespace

TEST_F(BanvimaEventTest, AnIofFilesEventReachesTheHeadersAndTheExport) {
    EXPECT_EQ(Event(), "name: \ndate: \n");

    BanvimaOutcome r = RunBanvima("import" + Data() + " --log '" + Out("log.pdf") + "'" +
                                  Sample("iof/event-day.xml"));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(PdfText(Out("log.pdf")).find("tävling: Vårmedeln på Ösmo, 2026-05-16"),
              std::string::npos);
    EXPECT_EQ(Event(), "name: Vårmedeln på Ösmo\ndate: 2026-05-16\n");

    // The course header: the name after the file-set text, the date at column 56.
    const std::string sheet = PrintedCourse("GUL");
    EXPECT_NE(sheet.find("Vårmedeln på Ösmo"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("2026-05-16"), std::string::npos) << sheet;
    // The control header: the day-date of the event's own weekday.
    ASSERT_EQ(RunBanvima("print controls --all" + Data() + " --pdf '" + Out("k.pdf") + "'").status,
              0);
    const std::string controls = PdfText(Out("k.pdf"));
    EXPECT_NE(controls.find("Vårmedeln på Ösmo"), std::string::npos) << controls;
    EXPECT_NE(controls.find("Lördag 2026-05-16"), std::string::npos) << controls;

    ASSERT_EQ(RunBanvima("export iof" + Data() + " --out '" + Out("x.xml") + "'").status, 0);
    const std::string xml = Bytes(Out("x.xml"));
    EXPECT_NE(xml.find("<Event>\n    <Name>Vårmedeln på Ösmo</Name>\n    <StartTime>\n"
                       "      <Date>2026-05-16</Date>"),
              std::string::npos)
        << xml;
    // The export imports back to the same event.
    std::filesystem::remove(Out("EVENT.TXT"));
    ASSERT_EQ(RunBanvima("import" + Data() + " '" + Out("x.xml") + "'").status, 0);
    EXPECT_EQ(Event(), "name: Vårmedeln på Ösmo\ndate: 2026-05-16\n");
}

TEST_F(BanvimaEventTest, TheCommandSetsClearsAndRefuses) {
    BanvimaOutcome r = RunBanvima("event" + Data() + " --name 'Höstkavlen' --date 2026-09-30");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "name: Höstkavlen\ndate: 2026-09-30\n");
    EXPECT_EQ(Bytes(Out("EVENT.TXT")), Cp("name=Höstkavlen\ndate=2026-09-30\n"));
    // An event file's title names the event; its date is kept.
    ASSERT_EQ(RunBanvima("import" + Data() + Sample("ppen/sample-event.ppen")).status, 0);
    EXPECT_EQ(Event(), "name: Sample Event\ndate: 2026-09-30\n");
    EXPECT_EQ(RunBanvima("event" + Data() + " --date ''").out, "name: Sample Event\ndate: \n");
    EXPECT_NE(PrintedCourse("WHITE").find("Sample Event"), std::string::npos);

    struct {
        std::string args;
        int status;
        const char* says;
    } refusals[] = {
        {" --date 2026-02-30", 2, "--date takes a day of the calendar"},
        {" --date 30/9", 2, "--date takes"},
        {" --name " + std::string(41, 'x'), 2, "at most 40"},
        {" --name", 2, "needs a value"},
        {" --plats Ösmo", 2, "unknown option"},
    };
    for (auto& c : refusals) {
        r = RunBanvima("event" + Data() + c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
    r = RunBanvima("event --data '" + dir + "/d' --name x");
    EXPECT_EQ(r.status, 2) << r.out;
    std::filesystem::create_directory(Out("tom"));
    r = RunBanvima("event --data '" + Out("tom") + "' --name x");
    EXPECT_EQ(r.status, 2) << "a folder without a data set is refused: " << r.out;
    EXPECT_FALSE(std::filesystem::exists(Out("tom/EVENT.TXT")));
    EXPECT_EQ(Event(), "name: Sample Event\ndate: \n") << "refusals change nothing";

    // A damaged file is named and left for the user to mend.
    std::ofstream(Out("EVENT.TXT")) << "namn=x\n";
    r = RunBanvima("event" + Data() + " --name y");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("EVENT.TXT: rad 1"), std::string::npos) << r.out;
    EXPECT_EQ(Bytes(Out("EVENT.TXT")), "namn=x\n");
}
