/*
 * Prints the chosen box descriptions in one of three forms through the shared report frame. The
 * kind is checked first, then carried into the body, which fetches one entry at a time and sends
 * it to the matching printing routine. Those routines read the entry from the newer generation's
 * working record in the shared course data, so an entry of the older generation is moved there
 * before anything is shown.
 */
#include "printing/reports/descriptionreport.h"

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printingtexts.h"
#include "printing/reports/reportframe.h"
#include "printing/sheets/sheetbox.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetstate.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

// The column the picture of a line stands in and the columns of its texts.
constexpr int PictureColumn = 12;
constexpr int RutaColumn = 24;
constexpr int RecNrColumn = 30;
constexpr int SokordColumn = 34;
constexpr int TextColumn = 58;

// Null when neither generation is open, which the record count below turns into 0.
IsamFileBlockPtr DescriptionFile() {
    const CourseDataState& c = CourseData();
    return c.OpenDesc == DescGeneration::Newer   ? c.Rutb24File
           : c.OpenDesc == DescGeneration::Older ? c.RutbFile
                                                 : nullptr;
}

int32_t DescriptionRecords() {
    IsamFileBlockPtr file = DescriptionFile();
    if (!file) return 0;
    const int32_t n = UsedRecs(file);
    return IsamSuccess() ? n : 0;
}

// The sheet draws pictures of the newer generation only: an entry of the
// older one shows its texts beside an empty picture.
void TakeOlderEntry() {
    CourseDataState& c = CourseData();
    if (c.OpenDesc != DescGeneration::Older) return;
    // Clearing first keeps picture bytes of an earlier entry from standing beside this entry's
    // texts.
    ClearRec(c.Rutb24);
    c.Rutb24.Ruta = c.Rutb.Ruta;
    c.Rutb24.RecNr = c.Rutb.RecNr;
    c.Rutb24.Sokord = c.Rutb.Sokord;
    c.Rutb24.Text = c.Rutb.Text;
}

void SummaryLine() {
    const Rutb24Rec& d = CourseData().Rutb24;
    PrPushFont('S');
    PrReserveLines("", 1);
    PrReservePixels("", BoxSize());
    for (int pass = 1; pass <= 3; ++pass) {
        PrGotoX(PictureColumn);
        DrawBox(pass, 1, 1, "");
        // The box takes three passes but the texts are written once, in the last.
        if (pass != 3) continue;
        PrGotoX(RutaColumn);
        PrWrite("[" + NumText(d.Ruta, 3) + "]");
        PrGotoX(RecNrColumn);
        PrWrite(NumText(d.RecNr, 3));
        PrGotoX(SokordColumn);
        PrWrite(d.Sokord.Str());
        PrGotoX(TextColumn);
        PrWrite(d.Text.Str());
    }
    PrGotoYPixels(-BoxSize());
    PrWriteLn("");
    PrPopFont();
}

// The picture in the eight box positions, so that the wider box B and the
// thick lines of A, D and G show; the cursor stays on the picture's top.
void EightBoxes() {
    PrReservePixels("", BoxSize());
    for (int pass = 1; pass <= 3; ++pass) {
        PrGotoX(PictureColumn);
        for (int b = 1; b <= SheetBoxes; ++b) DrawBox(pass, 1, b, "");
    }
    PrGotoYPixels(-BoxSize());
}

void DataEntry() {
    PrPushFontObject(Sheet().Fonts.Fixed);
    // Asks for room for the whole entry before its first line. The listing takes 20 lines: one of
    // texts, 3 bands x 2 halves x 3 strips = 18 of bytes, and a blank one. The line reserved after
    // it makes 21, and the picture adds the box height.
    PrFitsPixelsLines(true, BoxSize(), 21);
    DescriptionDataListing();
    PrReserveLines("", 1);
    EightBoxes();
    PrWriteLn("");
    PrPopFont();
}

void DescriptionBody(TEPick& pick, int n, int kind) {
    // Ends at the first index without an entry. The abort test comes first, so a cancelled job
    // fetches nothing more.
    for (int i = 0; !PrAborted() && pick.GetPickData(i) > 0; ++i) {
        // Must follow the fetch and precede the status text, which already reads the newer record.
        TakeOlderEntry();
        const Rutb24Rec& d = CourseData().Rutb24;
        PrShowCounts(i + 1, n);
        PrShowStatus(1, ForWindow(Tx(PrintingText::StatusBox)) + NumText(d.Ruta, 3) +
                            ForWindow(Tx(PrintingText::StatusSearchWord)) + d.Sokord.Str());
        // The last branch can only be the worksheet, as PrintDescriptionReport turns away other
        // kinds.
        if (kind == DescriptionSummary)
            SummaryLine();
        else if (kind == DescriptionData)
            DataEntry();
        else
            DescriptionWorksheet();
    }
}

}  // namespace

bool IsDescriptionKind(int kind) {
    return kind == DescriptionSummary || kind == DescriptionData || kind == DescriptionBlank;
}

bool PrintDescriptionReport(TEPick& pick, void* owner, int kind) {
    if (!IsDescriptionKind(kind)) return false;
    const std::string heading =
        ForPrint(Tx(PrintingText::DescriptionHeading)) + ReportSizeAndScale() +
        ForPrint(Tx(PrintingText::DescriptionCount)) + NumText(pick.Antal(), 4);
    // The frame's body takes only the pick list and count, so the lambda brings the kind along.
    return RunReport(pick, DescriptionReportTitle, heading, owner,
                     [kind](TEPick& p, int n) { DescriptionBody(p, n, kind); });
}

void DescriptionReport(void* owner, int kind) {
    // The kind is tested first; an unknown one returns without counting the register.
    if (!IsDescriptionKind(kind) || DescriptionRecords() <= 0) return;
    TRutbPick pick(Cp(DescriptionPickCaption), true);
    PrintDescriptionReport(pick, owner, kind);
}

}  // namespace bv::printing
