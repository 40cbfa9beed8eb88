/*
 * Prints a register list as one job: Start opens it and writes the heading, Line adds an entry,
 * and Stop records the outcome and closes it. Lines belong between a successful Start and Stop.
 */
#include "printing/reports/reglistprint.h"

#include "printing/engine/printengine.h"

namespace bv::printing {

namespace {
// The progress dialog's first status line.
constexpr int TitleStatusLine = 1;
}  // namespace

bool EngineListPrinter::Start(std::string_view title) {
    printed_ = false;
    // A job that cannot start leaves the result false, even after an earlier successful one.
    if (!printerinit(title, setup_, owner_)) return false;
    PrShowStatus(TitleStatusLine, title);
    PrHeading(title);
    PrRule();
    return true;
}

void EngineListPrinter::Line(int i, int n, std::string_view text) {
    PrShowCounts(i, n);
    PrReserveLines(continuation_, 1);
    PrGotoX(RegListColumn);
    PrWriteLn(text);
}

void EngineListPrinter::Stop() {
    printed_ = !PrAborted();
    printerexit(false);
}

std::string RegListTitle(std::string_view mainCaption, std::string_view windowCaption) {
    return std::string(mainCaption) + ": " + std::string(windowCaption);
}

}  // namespace bv::printing
