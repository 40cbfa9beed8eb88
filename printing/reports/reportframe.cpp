/*
 * Runs a report from pick list to closed print job, with the caller's body supplying the middle
 * part. The sheet state is set up after the job opens and released before it closes.
 */
#include "printing/reports/reportframe.h"

#include "foundation/numtext.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printingtexts.h"
#include "printing/settings/currentsettings.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetstate.h"

namespace bv::printing {

namespace {
// The dots of a description picture across and down.
constexpr int PictureDotsX = 48;
constexpr int PictureDotsY = 72;
}  // namespace

std::string ReportSizeAndScale() {
    // The sheet scale value counts tenths, so 12 is shown as scale 1.2.
    return " (" + ZeroNumText(PictureDotsX, 2) + "x" + std::to_string(PictureDotsY) + ")." +
           ForPrint(Tx(PrintingText::ScaleWord)) + RealText(SheetScaleValue() / 10.0, 3);
}

bool RunReport(TEPick& pick, std::string_view title, std::string_view heading, void* owner,
               const ReportBody& body) {
    if (!pick.OkExec()) return false;
    const int n = pick.Antal();
    if (!printerinit(title, PrintSettings().Report.PrinterSetup, owner)) return false;
    SheetInit();
    PrHeading(heading);
    body(pick, n);
    PrClosingPictures();
    SheetDone();
    // The abort state is read while the job is still open, then returned after closing.
    const bool whole = !PrAborted();
    printerexit(false);
    return whole;
}

}  // namespace bv::printing
