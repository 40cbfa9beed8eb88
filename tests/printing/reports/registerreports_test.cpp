#include <algorithm>
#include <set>

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "foundation/textlanguage.h"
#include "printing/reports/controlreport.h"
#include "printing/reports/coursereport.h"
#include "printing/reports/descriptionreport.h"
#include "printing/reports/reportframe.h"
#include "printing/sheets/sheet_fixture.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetstate.h"
#include "registers/pickbyname.h"

using namespace bv::printing;

namespace {

// Chooses the lines given (all when none), or cancels.
class ScriptedPick : public PickWindowPort {
public:
    std::vector<int> choose;
    bool ok = true;
    int runs = 0;
    std::string caption;
    bool Run(std::string_view c, bool, bool, const std::vector<std::string>& l,
             std::vector<bool>& selected) override {
        ++runs;
        caption = c;
        selected.assign(l.size(), choose.empty());
        for (int i : choose) selected[size_t(i)] = true;
        return ok;
    }
};

class Reports : public SheetTest {
protected:
    ScriptedPick picker;
    PickWindowScope pickScope{&picker};

    void SetUp() override {
        SheetTest::SetUp();
        AddFrames();
        AddDescription("START");
        AddDescription("1.1");
        PrintSettings().Report.PrinterSetup = block;
    }
    // The controls 31 .. 30 + n, each with 1.1 in box D.
    void AddControls(int n) {
        for (int i = 1; i <= n; ++i) AddControl(std::to_string(30 + i), {"", "", "", "1.1"});
    }
    void AddCourse(const TrackRec& t) {
        CourseData().Track = t;
        int32_t n = 0;
        ASSERT_TRUE(AddRecSelect(Register::Track, true, n)) << IsamError();
    }
    // Heights of the pictures whose left edge is x, top to bottom.
    std::vector<int> HeightsAt(int x) const {
        std::vector<RecordedPicture> at;
        for (const RecordedPicture& p : port.record.pictures)
            if (p.x1 == x) at.push_back(p);
        std::stable_sort(at.begin(), at.end(), [](auto& a, auto& b) {
            return a.page != b.page ? a.page < b.page : a.y1 < b.y1;
        });
        std::vector<int> h;
        for (const RecordedPicture& p : at) h.push_back(p.y2 - p.y1);
        return h;
    }
    std::set<std::string> AllTexts() const {
        std::set<std::string> s;
        for (const RecordedText& t : port.record.texts) s.insert(t.text);
        return s;
    }
    bool HasText(const std::string& text) const { return AllTexts().count(text) > 0; }
    int PageOf(const std::string& text) const {
        for (const RecordedText& t : port.record.texts)
            if (t.text == text) return t.page;
        return 0;
    }
    // The pick list over the controls named, in that order.
    void ControlsByName(const std::vector<std::string>& names) {
        PickWindowScope none{nullptr};
        TKontrPick pick("x", true);
        ASSERT_TRUE(PickByNames(pick, names).empty());
        PrintControlReport(pick, &owner);
    }
};

}  // namespace

TEST_F(Reports, SevenControlsThreeAcrossCloseEachColumnWhereItEnds) {
    CourseData().Base.SheetScale = 10;
    ASSERT_EQ(SheetsPerRowOf(4440, 10), 3);
    AddControls(7);
    ControlReport(&owner);
    EXPECT_EQ(picker.caption, Cp(ControlPickCaption));
    const int box = BoxSizeOf(10), band = box / 3;
    // Columns 1: rows 1, 4, 7 and the closing row; 2 and 3: two rows, then
    // their closing lines in the third row.
    EXPECT_EQ(HeightsAt(300 + BoxXOf(4440, 3, 10, 1, 1)), (std::vector<int>{box, box, box, band}));
    for (int a : {2, 3})
        EXPECT_EQ(HeightsAt(300 + BoxXOf(4440, 3, 10, a, 1)), (std::vector<int>{box, box, band}))
            << a;
    for (int c = 1; c <= 7; ++c) EXPECT_TRUE(HasText(NumText(c, 2))) << c;
    EXPECT_FALSE(HasText(" 8"));
    EXPECT_TRUE(HasText("Kontrollpunkter. (48x72). Skala 1.00"));
}

TEST_F(Reports, StartKeepsItsOwnBoxAWhileTheCountGoesOn) {
    AddControl("S1", {"START"});
    AddControls(2);
    ControlsByName({"S1", "31", "32"});
    const int x = 300 + BoxXOf(4440, 2, 12, 1, 1);
    // S1's box A shows the picture of START: a box of its own, no number.
    EXPECT_FALSE(HasText(" 1"));
    EXPECT_TRUE(HasText(" 2"));
    EXPECT_TRUE(HasText(" 3"));
    EXPECT_EQ(PageOf(" 2"), 1);
    // S1 then 32 in column 1, 31 in column 2.
    EXPECT_EQ(HeightsAt(x).size(), 3u);
}

TEST_F(Reports, TheEndLineCountsPrintedAndRegisteredControls) {
    AddControls(53);
    picker.choose = {0, 1, 2, 3, 4, 5, 6};
    ControlReport(&owner);
    EXPECT_TRUE(HasText("Antal utskrivna kontrollpunkter    7 [  53]"));
    EXPECT_EQ(ControlReportEndLine(7, 53), "Antal utskrivna kontrollpunkter    7 [  53]");
}

TEST_F(Reports, CancelledOrEmptyPicksPrintNothing) {
    AddControls(3);
    picker.ok = false;
    ControlReport(&owner);
    EXPECT_EQ(port.record.pages, 0);
    CourseReport(&owner);  // no courses: not even the pick list
    EXPECT_EQ(picker.runs, 1);
    EXPECT_EQ(port.record.pages, 0);
}

TEST_F(Reports, FourCoursesTwoAcrossMakeTwoBlocksTheSecondOnANewPage) {
    AddControls(20);
    std::vector<std::string> codes;
    for (int i = 1; i <= 20; ++i) codes.push_back(std::to_string(30 + i));
    for (const char* name : {"A", "B", "C", "D"}) {
        TrackRec t = Course(name, {}, 3000);
        for (const std::string& c : codes) t.KodNr[t.Antal++] = c;
        AddCourse(t);
    }
    CourseReport(&owner);
    EXPECT_EQ(picker.caption, Cp(CoursePickCaption));
    // A block of 20 rows takes more than half the page.
    EXPECT_EQ(port.record.pages, 2);
    EXPECT_EQ(PageOf("A"), 1);
    EXPECT_EQ(PageOf("B"), 1);
    EXPECT_EQ(PageOf("C"), 2);
    EXPECT_EQ(PageOf("D"), 2);
    EXPECT_TRUE(HasText("Antal banor utskrivna:    4 [   4]"));
    EXPECT_TRUE(HasText("Kontrolldefinitioner. (48x72). Skala 1.20"));
    // The header of the base record's defaults: start 09:00 of day 1.
    EXPECT_TRUE(HasText("09:00"));
    EXPECT_TRUE(HasText("-1-"));
    EXPECT_TRUE(HasText("360"));
    EXPECT_TRUE(HasText("720"));
}

// With English printing chosen the reports' own words are English; the
// course names, codes and numbers print as they are, and no Swedish word of
// the page frame, the headings or the end lines is left.
TEST_F(Reports, EnglishPrintingPrintsTheReportsWordsInEnglish) {
    Languages().Printed = TextLanguage::English;
    AddControls(20);
    for (const char* name : {"A", "B", "C", "D"}) {
        TrackRec t = Course(name, {}, 3000);
        for (int i = 1; i <= 20; ++i) t.KodNr[t.Antal++] = std::to_string(30 + i);
        // A code the register lacks gets its boxes D to F filled by the sheet.
        t.KodNr[t.Antal++] = "99";
        AddCourse(t);
    }
    CourseReport(&owner);
    ASSERT_EQ(port.record.pages, 2);
    EXPECT_TRUE(HasText("Control descriptions. (48x72). Scale 1.20"));
    EXPECT_TRUE(HasText("Courses printed:    4 [   4]"));
    EXPECT_TRUE(HasText("A Count[  0]"));
    EXPECT_TRUE(HasText("cont... ")) << "the footer of page 1";
    EXPECT_TRUE(HasText("cont..  page:   2")) << "the continuation header of page 2";
    EXPECT_EQ(PageOf("cont..  page:   2"), 2);
    for (const char* word : {"not", "in", "data"}) EXPECT_TRUE(HasText(word)) << word;
    EXPECT_TRUE(HasText(" 99"));
    EXPECT_TRUE(HasText("09:00"));

    port.record = {};
    picker.choose = {0, 1, 2};
    ControlReport(&owner);
    EXPECT_TRUE(HasText("Controls. (48x72). Scale 1.20"));
    EXPECT_TRUE(HasText("Controls printed    3 [  20]"));
    // The header's day-date ends the first line with an English weekday.
    const std::set<std::string> texts = AllTexts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        for (const char* day :
             {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
            if (t.starts_with(day)) return true;
        return false;
    })) << "no English day-date";

    port.record = {};
    picker.choose = {0, 1};
    DescriptionReport(&owner, DescriptionSummary);
    EXPECT_TRUE(HasText("descriptions (48x72). Scale 1.20 Number:    2"));
}

TEST_F(Reports, SwedishPrintingIsTheDefaultAndLeavesNoEnglishWord) {
    AddControls(3);
    ControlReport(&owner);
    EXPECT_EQ(PrintLanguage(), TextLanguage::Swedish);
    for (const std::string& t : AllTexts())
        for (const char* word : {"Controls", "Scale", "printed", "cont..", "page:", "day"})
            EXPECT_EQ(t.find(word), std::string::npos) << t;
}

TEST_F(Reports, KindOneHundredTwelveIsOneBoxHighLinePerEntry) {
    for (const char* w : {"A1", "A2"}) AddDescription(w);
    picker.choose = {0, 1, 2, 3, 4};
    DescriptionReport(&owner, DescriptionSummary);
    EXPECT_EQ(picker.caption, Cp(DescriptionPickCaption));
    EXPECT_TRUE(HasText("rutbeskrivningar (48x72). Skala 1.20 Antal:    5"));
    std::vector<RecordedPicture> boxes;
    for (const RecordedPicture& p : port.record.pictures)
        if (p.y2 - p.y1 == 173) boxes.push_back(p);
    ASSERT_EQ(boxes.size(), 5u);
    for (size_t i = 1; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].x1, boxes[0].x1);
        // A box and a line of the small font apart.
        EXPECT_EQ(boxes[i].y1 - boxes[i - 1].y1, 173 + 66) << i;
    }
    EXPECT_TRUE(HasText("[999]"));
}

TEST_F(Reports, WorksheetListsFewerBytesOnANarrowPage) {
    struct {
        int chars, m;
    } cases[] = {{100, 7}, {75, 1}, {71, 0}, {70, 0}, {69, 0}, {60, -2}, {500, 48}};
    for (auto& c : cases) EXPECT_EQ(WorksheetBytesPerLine(c.chars), c.m) << c.chars;
}

// The worksheet's "=" rule and the first dot row of START (every byte 0x81:
// the top bit set in every column), on one column and on three.
TEST_F(Reports, KindNinetyEightListsAsManyBytesAsTheColumnHolds) {
    for (int columns : {1, 3}) {
        block.Columns = columns;
        PrintSettings().Report.PrinterSetup = block;
        ASSERT_TRUE(Start());
        SheetInit();
        PrPushFontObject(Sheet().Fonts.Fixed);
        const int m = WorksheetBytesPerLine(PrCharsPerColumn());
        PrPopFont();
        SheetDone();
        printerexit(false);
        port.record.texts.clear();
        picker.choose = {1};  // START
        DescriptionReport(&owner, DescriptionBlank);

        EXPECT_EQ(columns == 1, m > 0) << m;
        const std::string rule = " " + std::string(size_t(std::max(0, 4 * m + 10)), '=');
        EXPECT_TRUE(HasText(rule)) << columns;
        std::string first = "!" + std::string(48, '7') + "! ";
        if (m > 0) {
            first += "1:1: 1-" + NumText(m, 2) + "!";
            for (int i = 0; i < m; ++i) first += " 129";
        }
        EXPECT_TRUE(HasText(first)) << columns << ": " << first;
        EXPECT_TRUE(HasText("!" + std::string(48, '-') + "! ") || m > 0);
        EXPECT_TRUE(HasText(std::string(50, '-')));
    }
}
