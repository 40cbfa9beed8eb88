/*
 * Prints one block of course sheets side by side. A single scale is chosen first, from the longest
 * course and from the words if the sheet kind has them, and set as the drawing scale for all that
 * follows. After the count line and the header row, each row's slots are filled from the control
 * register and drawn as boxes, with a phrase band below them if there are words; a text sheet
 * prints bands alone. Each course's tCount is carried from row to row, so rows must run upwards
 * from 1. JobScale is put back at the end.
 */
#include "printing/sheets/coursesheets.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/memory.h"
#include "foundation/msgbox.h"
#include "foundation/numtext.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/printingtexts.h"
#include "printing/engine/printjob.h"
#include "printing/engine/prlines.h"
#include "printing/engine/prprogress.h"
#include "printing/engine/prstacks.h"
#include "printing/engine/prvertical.h"
#include "printing/sheets/courseblockscale.h"
#include "printing/sheets/courseslot.h"
#include "printing/sheets/descriptionrow.h"
#include "printing/sheets/phraseband.h"
#include "printing/sheets/rowbox.h"
#include "printing/sheets/sheetbox.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetlayout.h"
#include "printing/sheets/sheetmessages.h"
#include "printing/sheets/sheetstate.h"
#include "printing/sheets/sheettext.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

constexpr int StatusCourse = 2;
constexpr int StatusControl = 3;

void WriteCounts(const TrackRec& c, const KlassRec& k) {
    const std::string count = NumText(k.Count[0], 3);
    std::string line = c.Bana.Str() + ForPrint(Tx(PrintingText::SheetCount));
    // With a class name the count stands twice, plain and then in brackets; without one only the
    // bracketed count is written.
    if (!k.Bet.Empty()) line += count;
    PrWrite(line + "[" + count + "]");
}

// Header boxes: the left and top edge in boxes A and E (each half begins
// there), the top edge in the others, the closing line after H.
SheetFrame HeaderFrame(int k) {
    if (k == SheetClosingLine) return SheetFrame::V;
    return k == 1 || k == 5 ? SheetFrame::VU : SheetFrame::U;
}

void PrintHeaderRow(int count, const TrackRec* courses) {
    const int box = BoxSize();
    const SheetLayout layout = CurrentSheetLayout();
    PrReservePixels("", box);
    // The passes go over the same row again: DrawBox draws pictures in pass 1 only, so the texts
    // wait for pass 2, when no neighbouring frame can be painted over them.
    for (int pass = 1; pass <= 3; ++pass) {
        PrGotoXPixels(1);
        for (int g = 1; g <= count; ++g)
            for (int k = 1; k <= SheetClosingLine; ++k) {
                PrGotoXPixels(BoxX(g, k));
                // DrawBox takes its picture from this shared record, so the frame must be set anew
                // before each call.
                CourseData().Rutb24 = SheetFrameRec(HeaderFrame(k));
                DrawBox(pass, g, k, "");
            }
        if (pass != 2) continue;
        for (int j = 1; j <= count; ++j) {
            DrawHeaderText(j, 1, courses[j - 1].Bana.View());
            DrawHeaderText(j, 5, SheetLengthText(courses[j - 1], layout));
            DrawHeaderText(j, 7, SheetClimbText(courses[j - 1], layout));
        }
    }
    PrGotoYPixels(-box);
}

std::string CourseStatus(const TrackRec& c, const KlassRec& k) {
    return ForWindow(Tx(PrintingText::StatusSheetCourse)) + c.Bana.Str() +
           ForWindow(Tx(PrintingText::StatusSheetClass)) + k.Bet.Str() +
           ForWindow(Tx(PrintingText::StatusSheetLength)) + NumText(c.BanSize[0], 7);
}

std::string ControlStatus(const TrackRec& c, int r) {
    return ForWindow(Tx(PrintingText::StatusSheetControl)) + CourseCode(c, r) + "\" " +
           NumText(r, 2) + " [" + NumText(CourseControls(c), 2) + "]";
}

// The thicker lines after every third control: each sheet's line at the
// bottom of its row. They are drawn when the block is done, since the
// pictures of a row would cover the half of a line drawn above them.
struct ThirdRowLine {
    // Sheet counts from 1, as BoxX takes it; Y is the cursor after the row, and after its phrase
    // band when the sheet has words.
    int Sheet, Y;
};

void NoteThirdRowLines(int count, const TrackRec* courses, int r, const int* tCount,
                       std::vector<ThirdRowLine>& lines) {
    for (int j = 0; j < count; ++j)
        if (EndsThirdControl(courses[j], r, tCount[j])) lines.push_back({j + 1, PrJob().CurY});
}

void DrawThirdRowLines(const std::vector<ThirdRowLine>& lines) {
    // The x is that of the column current now, while the Y values were noted row by row, so the
    // block has to stay in one column.
    const int x = PrColumnOrigin(PrJob().CurrentColumn);
    const int width = ThirdRowLineWidth(SheetDrawScale());
    PrPushPos();
    for (const ThirdRowLine& l : lines) {
        PrMoveTo(x + BoxX(l.Sheet, 1), l.Y);
        PrLineTo(x + BoxX(l.Sheet, SheetClosingLine), l.Y, width);
    }
    PrPopPos();
}

int LongestCourse(int count, const TrackRec* courses) {
    int rows = 0;
    for (int j = 0; j < count; ++j)
        if (CourseControls(courses[j]) > rows) rows = CourseControls(courses[j]);
    return rows;
}

// The scale of a block: with words, their bands count too; a text sheet has
// its header row of boxes but no rows of boxes.
int BlockScale(int rows, const PhraseBlock* words, SheetKind kind) {
    if (!words) return CourseBlockScale(rows);
    const int boxRows = kind == SheetKind::Text ? 0 : rows;
    // Gives the height of the whole block at a trial scale s, so both parts must be measured at s
    // and not at the drawing scale, which is set only from the result.
    return CourseBlockScaleOf(
        [=](int s) { return CourseBlockHeight(s, boxRows) + words->Height(s); });
}

}  // namespace

int PrintCountLine(bool print, int count, const TrackRec* courses, const KlassRec* classes) {
    const SheetFonts& f = Sheet().Fonts;
    const int height = CountLineHeight(f);
    if (!print) return height;
    PrReservePixels("", height);
    PrPushFontObject(f.Large);
    for (int i = 1; i <= count; ++i) {
        PrGotoXPixels(BoxX(i, -1));
        WriteCounts(courses[i - 1], classes[i - 1]);
    }
    PrWriteLn("");
    PrPopFont();
    PrPushFontObject(f.Medium);
    PrWriteLn("");
    PrPopFont();
    return height;
}

void PrintCourseSheets(int count, const TrackRec* courses, const KlassRec* classes) {
    if (count < 1) return;
    if (count > SheetMaxPerRow) count = SheetMaxPerRow;
    if (!MemoryAvailable(SheetSlotBytes)) {
        ShowMsg(PrMsgStatus, Cp(SheetTextNoSlotMemory));
        return;
    }
    std::array<KontrRec, SheetMaxPerRow> slots;
    // For a row after a course's end FillCourseSlot sets only the marker, so the slot of a course
    // without controls must start out empty.
    for (KontrRec& s : slots) ClearRec(s);
    std::array<int, SheetMaxPerRow> tCount{};
    const int rows = LongestCourse(count, courses);
    const SheetText text = CurrentSheetText();
    std::optional<PhraseBlock> words;
    if (KindHasText(text.Kind)) words.emplace(count, courses, text.Language, text.Kind);
    SetSheetDrawScale(BlockScale(rows, words ? &*words : nullptr, text.Kind));
    PrintCountLine(true, count, courses, classes);
    PrintHeaderRow(count, courses);
    if (!KindHasBoxes(text.Kind)) {
        for (int r = 1; r <= rows && !PrAborted(); ++r) words->PrintBand(r);
        // The room the closing row of a sheet of boxes takes.
        const int closing = BoxSize() / 3;
        PrReservePixels("", closing);
        if (closing > 0) PrGotoYPixels(-closing);
        NoteCourseBlockPrinted();
        SetSheetDrawScale(Sheet().JobScale);
        return;
    }
    // Once set it stays set: if rows 1 and 2 are unknown in all courses and row 3 is found in one,
    // printing starts with row 3, and a later unknown control still prints as missing. With no
    // control found at all, the closing row stays out too.
    bool anyFound = false;
    const bool thirdLines = CurrentSheetLayout().ThirdRowLines;
    std::vector<ThirdRowLine> lines;
    // One row more than the longest course, for the closing. With courses of 10 and 12 controls,
    // row 11 closes the first sheet in a row of full height, and row 13 closes the second in a low
    // one, where the first holds nothing.
    for (int r = 1; r <= rows + 1 && !PrAborted(); ++r) {
        for (int j = 0; j < count; ++j) {
            PrShowStatus(StatusCourse, CourseStatus(courses[j], classes[j]));
            if (FillCourseSlot(courses[j], r, tCount[size_t(j)], slots[size_t(j)])) anyFound = true;
            PrShowStatus(StatusControl, ControlStatus(courses[j], r));
        }
        // Rows are printed from the first control the register knows.
        if (PrAborted() || !anyFound) continue;
        PrintDescriptionRow(count, r == rows + 1, slots.data());
        if (words && r <= rows) words->PrintBand(r);
        if (thirdLines) NoteThirdRowLines(count, courses, r, tCount.data(), lines);
    }
    // Drawn before JobScale returns, as the width of these lines depends on the drawing scale.
    if (!PrAborted()) DrawThirdRowLines(lines);
    NoteCourseBlockPrinted();
    SetSheetDrawScale(Sheet().JobScale);
}

}  // namespace bv::printing
