/*
 * Prints the chosen courses as rows of sheets inside the shared report frame. The menu command
 * returns early on an empty register; otherwise the frame runs the pick list, opens the job and
 * calls the body. The body walks the picks by index and copies each entry out of the shared course
 * data, handing the copies on a row at a time.
 */
#include "printing/reports/coursereport.h"

#include <vector>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/numtext.h"
#include "printing/engine/printengine.h"
#include "printing/engine/printingtexts.h"
#include "printing/engine/prmessages.h"
#include "printing/reports/reportframe.h"
#include "printing/reports/reportheaders.h"
#include "printing/sheets/coursesheets.h"
#include "printing/sheets/sheetgeometry.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

int32_t CourseRecords() {
    // No open file and a failed count both give 0, so the menu command treats either as an empty
    // register.
    IsamFileBlockPtr file = CourseData().TrackFile;
    if (!file) return 0;
    const int32_t n = UsedRecs(file);
    return IsamSuccess() ? n : 0;
}

void CourseBody(TEPick& pick, int n) {
    const int w = SheetsPerRow();
    // Set before the header is printed: day 0 gives a date range when an event without the leg
    // flag has several days.
    CourseData().Base.CurrentDay = 0;
    CourseReportHeader();
    PrRule();
    std::vector<TrackRec> courses(static_cast<size_t>(w));
    std::vector<KlassRec> classes(static_cast<size_t>(w));
    int printed = 0, ix = 0;
    bool ended = false;
    while (!ended && !PrAborted()) {
        int m = 0;
        // With w = 3 and 7 courses the rows hold 3, 3 and 1; with 6, a third round ends with m = 0
        // and prints no row.
        while (m < w && !PrAborted()) {
            if (pick.GetPickData(ix) <= 0) {
                ended = true;
                break;
            }
            ++printed;
            PrShowCounts(++ix, n);
            const std::string what =
                ForWindow(Tx(PrintingText::StatusCourse)) + CourseData().Track.Bana.Str();
            PrShowStatus(1, what);
            ShowMsg(PrMsgStatus, what);
            // Copied because every pick is read through the same working record.
            courses[size_t(m)] = CourseData().Track;
            classes[size_t(m)] = CourseData().Klass;
            classes[size_t(m)].DataStatus = 0;
            ++m;
        }
        if (m > 0 && !PrAborted()) PrintCourseSheets(m, courses.data(), classes.data());
    }
    PrRule();
    PrReserveLines("", 1);
    PrWriteLn(CourseReportEndLine(printed, CourseRecords()));
}

}  // namespace

std::string CourseReportEndLine(int printed, int inRegister) {
    return ForPrint(Tx(PrintingText::CourseEndLine)) + NumText(printed, 4) + " [" +
           NumText(inRegister, 4) + "]";
}

bool PrintCourseReport(TEPick& pick, void* owner) {
    return RunReport(pick, CourseReportTitle,
                     ForPrint(Tx(PrintingText::CourseHeading)) + ReportSizeAndScale(), owner,
                     CourseBody);
}

void CourseReport(void* owner) {
    if (CourseRecords() <= 0) return;
    TBanPick pick(Cp(CoursePickCaption), true);
    PrintCourseReport(pick, owner);
}

}  // namespace bv::printing
