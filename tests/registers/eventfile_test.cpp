// The event of a data set in EVENT.TXT: its form, the refusals, and the base
// record the headers read when the data set opens.
#include "registers/eventfile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "coursedata_fixture.h"
#include "foundation/codepage.h"
#include "foundation/dates.h"

using namespace bv::registers;

namespace {

// Gives the tests the event file's path and a way to put raw text there, past the code that
// normally writes it.
class EventFileTest : public CourseDataTest {
protected:
    std::string EventPath() const { return dir + "/EVENT.TXT"; }
    void WriteText(const std::string& text) {
        // Binary mode keeps line ends as given, which the byte comparisons need. The unnamed
        // stream closes at the end of the statement, so the file is complete when it is read next.
        std::ofstream(EventPath(), std::ios::binary) << text;
    }
};

}  // namespace

// The leap days follow the Gregorian rule: 2000 divides by 400 and has one, 2100 divides by 100
// only and has none. 2209 is the last year taken and 1969 is too early. The form is exact, so a
// month of one digit or a trailing blank is refused.
TEST(EventDate, OnlyDaysOfTheCalendarInTheHeadersYears) {
    struct {
        const char* date;
        bool valid;
    } cases[] = {
        {"2026-05-16", true},  {"2024-02-29", true},   {"2000-02-29", true},  {"2100-02-29", false},
        {"2026-02-29", false}, {"2026-09-31", false},  {"2026-13-01", false}, {"2026-00-10", false},
        {"1969-12-31", false}, {"2209-12-31", true},   {"2210-01-01", false}, {"2026-5-16", false},
        {"2026/05/16", false}, {"2026-05-16 ", false}, {"", false},           {"20x6-05-16", false},
    };
    for (auto& c : cases) EXPECT_EQ(ValidEventDate(c.date), c.valid) << c.date;
}

// Text from EventFileText must parse back to the same event. Beyond that form the reader also
// takes CRLF, blank lines, "#" lines, the two fields in either order and blanks around the name.
// Both fields may be missing, so an empty text is an empty event.
TEST(EventText, ReadsWhatItWritesAndRefusesWhatIsNoEvent) {
    const EventInfo e{Cp("Vårmedeln på Ösmo"), "2026-05-16"};
    EventInfo back;
    std::string problem;
    ASSERT_TRUE(ParseEventFileText(EventFileText(e), back, problem)) << problem;
    EXPECT_EQ(back, e);
    EXPECT_EQ(EventFileText(e), Cp("name=Vårmedeln på Ösmo\ndate=2026-05-16\n"));

    struct {
        const char* text;
        bool ok;
        const char* name;
        const char* date;
        // A part of the expected problem, searched for within the whole text.
        const char* problem;
    } cases[] = {
        {"# written by hand\r\n\r\ndate=2026-05-16\r\nname=  Natt \r\n", true, "Natt", "2026-05-16",
         ""},
        {"name=Bara namn", true, "Bara namn", "", ""},
        {"", true, "", "", ""},
        {"name=a\nplats=Ösmo\n", false, "", "", "rad 2: varken name= eller date="},
        {"date=16/5 2026\n", false, "", "", "rad 1: datumet"},
        {"name=12345678901234567890123456789012345678901\n", false, "", "", "40 tecken"},
    };
    for (auto& c : cases) {
        // Starts with old values to tell two outcomes apart: an accepted text replaces both
        // fields, so a missing date becomes empty, while a refused one leaves both alone.
        EventInfo got{"old", "2000-01-01"};
        problem.clear();
        EXPECT_EQ(ParseEventFileText(Cp(c.text), got, problem), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(got, (EventInfo{c.name, c.date})) << c.text;
        } else {
            EXPECT_NE(problem.find(Cp(c.problem)), std::string::npos) << problem;
            EXPECT_EQ(got, (EventInfo{"old", "2000-01-01"})) << "a refused text changes nothing";
        }
    }
}

// Cleaning cuts a long name to 40 characters, where the parser refuses one of 41. Blanks at the
// ends go after the control characters have become blanks, so " \r " leaves nothing.
TEST(EventName, ControlCharactersBecomeBlanksAndTheNameIsCut) {
    EXPECT_EQ(CleanEventName("  Vår\tcup\n"), "Vår cup");
    EXPECT_EQ(CleanEventName(std::string(50, 'x')), std::string(40, 'x'));
    EXPECT_EQ(CleanEventName(" \r "), "");
}

TEST_F(EventFileTest, OpeningTheDataSetPutsTheEventIntoTheBaseRecord) {
    MakeAll();
    ASSERT_TRUE(OpenDataSet());
    EXPECT_EQ(CourseData().Base.EventName.Str(), "") << "no file: the defaults";
    EXPECT_EQ(CourseData().Base.DateText.Str(), "");
    CloseDataSet();

    std::string problem;
    // Writes the file and no more; the base record gets the event when the data set is opened
    // next, which is why it is closed and opened around each change.
    ASSERT_TRUE(WriteEventFile(dir, {Cp("Höstkavlen"), "2026-09-30"}, problem)) << problem;
    ASSERT_TRUE(OpenDataSet());
    const BaseRec& b = CourseData().Base;
    EXPECT_EQ(b.EventName.Str(), Cp("Höstkavlen"));
    EXPECT_EQ(b.DateText.Str(), "2026-09-30");
    EXPECT_EQ(b.HeadNum1, 360) << "the other defaults stay";
    // The day-dates of the headers step from the date's own weekday.
    EXPECT_EQ(AddDaysText(b.DateText.View(), 0), Cp("Onsdag  2026-09-30"));
    // Three days from 30 September pass the end of the month, so both the weekday and the month
    // have to step.
    EXPECT_EQ(AddDaysText(b.DateText.View(), 3), Cp("Lördag  2026-10-03"));
    CloseDataSet();

    // A damaged file is left as it is and the headers print their defaults.
    WriteText("namn=Höstkavlen\n");
    // A bad event file does not keep the data set from opening.
    ASSERT_TRUE(OpenDataSet());
    EXPECT_EQ(CourseData().Base.EventName.Str(), "");
    EventInfo e;
    // Reading the file directly tells what the opening passed over, with the file's name before
    // the line number.
    EXPECT_EQ(ReadEventFile(dir, e, problem), EventFileState::Unreadable);
    EXPECT_NE(problem.find("EVENT.TXT: rad 1"), std::string::npos) << problem;
    EXPECT_EQ(Bytes(EventPath()), "namn=Höstkavlen\n");  // as written, UTF-8 or not
}

// StoreDataSetEvent changes file and base record together. An empty field gets no line in the
// file, and with both fields empty the file itself is removed.
TEST_F(EventFileTest, StoringReplacesTheFileWholeAndAnEmptyEventRemovesIt) {
    std::string problem;
    ASSERT_TRUE(StoreDataSetEvent({"Natt", "2026-01-02"}, problem)) << problem;
    EXPECT_EQ(Bytes(EventPath()), "name=Natt\ndate=2026-01-02\n");
    EXPECT_EQ(CourseData().Base.EventName.Str(), "Natt");
    ASSERT_TRUE(StoreDataSetEvent({"", "2026-01-03"}, problem)) << problem;
    EXPECT_EQ(Bytes(EventPath()), "date=2026-01-03\n");
    EXPECT_EQ(CourseData().Base.EventName.Str(), "") << "a cleared name is the default again";
    EXPECT_EQ(CourseData().Base.DateText.Str(), "2026-01-03");
    ASSERT_TRUE(StoreDataSetEvent({}, problem)) << problem;
    EXPECT_FALSE(std::filesystem::exists(EventPath()));
    EXPECT_EQ(CourseData().Base.DateText.Str(), "");

    // A file that cannot be written leaves the event in memory as it was.
    ASSERT_TRUE(StoreDataSetEvent({"Kvar", ""}, problem)) << problem;
    // A folder that does not exist makes the write fail. The name in memory is still "Kvar"
    // afterwards, so a failed store must not touch the base record.
    CourseData().Place.DataDir = dir + "/borta";
    EXPECT_FALSE(StoreDataSetEvent({"Ny", ""}, problem));
    EXPECT_NE(problem.find("borta"), std::string::npos) << problem;
    EXPECT_EQ(CourseData().Base.EventName.Str(), "Kvar");
    CourseData().Place.DataDir = dir;
    // EventPath goes by dir and not by DataDir, so this is the file from before the failed store.
    EXPECT_EQ(Bytes(EventPath()), "name=Kvar\n");

    // A field of the second event wins where it is filled; its empty name lets "Kvar" through.
    EXPECT_EQ(MergedEvent({"Kvar", "2026-01-01"}, {"", "2026-02-02"}),
              (EventInfo{"Kvar", "2026-02-02"}));
}
