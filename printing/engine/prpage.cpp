/*
 * Ends a page of the print job and, when more follows, opens the next one. PrFinishPage draws the
 * footer in the small font, then either ends the document or starts a page, advances the page
 * counters and writes the continuation header. The counters advance even when nothing may be
 * drawn.
 */
#include "printing/engine/prpage.h"

#include "foundation/numtext.h"
#include "foundation/timestamp.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/printingtexts.h"
#include "printing/engine/prlines.h"
#include "printing/engine/prstacks.h"
#include "printing/engine/prvertical.h"
#include "printing/settings/currentsettings.h"

namespace bv::printing {

namespace {

// The date and time of the footer: "yyyy-mm-dd hh:mm:ss".
constexpr int StampDateTime = 21;

std::string Quoted(std::string_view text) {
    return std::string("\"").append(text).append("\"");
}

// Draws a line of text centred over the whole printable width at y.
void Centred(const std::string& line, int y) {
    PrintJobState& j = PrJob();
    int x = (j.PageW - PrTextWidth(line)) / 2 + j.LeftMargin;
    j.Device->TextOut(x, y, line);
}

void DrawFooter(std::string_view text, bool more, int y, int ls) {
    PrintJobState& j = PrJob();
    j.Device->MoveTo(j.LeftMargin + j.PageW - 1, y);
    j.Device->LineTo(j.LeftMargin + 1, y);
    Centred(PrFooterLine1(text, more), y + ls);
    Centred(PrFooterLine2(), y + 2 * ls);
}

void ContinuationHeader(std::string_view text) {
    PrintJobState& j = PrJob();
    PrGotoXY(0, 0);
    PrReserveLines("", 2);
    std::string s = PrContinuationHeader(text, j.ReportPage);
    int col = (PrCharsPerColumn() - int(s.size())) / 2;
    PrGotoX(col > 0 ? col : 0);
    PrWriteLn(s);
    PrRule();
    PrWriteLn("");
}

}  // namespace

std::string PrFooterLine1(std::string_view text, bool more) {
    std::string line;
    if (!text.empty()) line = Quoted(text) + " ";
    if (more) line += ForPrint(Tx(PrintingText::FooterContinued));
    return line;
}

std::string PrFooterLine2() {
    RefreshTimeStamp();
    return PrintSettings().Report.FooterText.Str() + " " + TimeStampPart(StampDateTime);
}

std::string PrContinuationHeader(std::string_view text, int page) {
    std::string s = ForPrint(Tx(PrintingText::HeaderContinued));
    if (!text.empty()) s += Quoted(text);
    return s + ForPrint(Tx(PrintingText::PageWord)) + NumText(page, 3);
}

void PrFinishPage(bool noFooter, bool more, std::string_view text) {
    PrintJobState& j = PrJob();
    PrPushFont('S');
    int ls = PrLineHeight();
    // The footer zone is the last three small lines: with PageH 1000, top margin 50 and line
    // height 20 the rule is at 990 and the texts at 1010 and 1030.
    int y = j.PageH + j.TopMargin - 3 * ls;
    if (!noFooter && PrDrawing()) DrawFooter(text, more, y, ls);
    PrPopFont();
    if (!more) {
        // The second pop takes off a font that was pushed before this call; only the last page
        // does so.
        PrPopFont();
        if (PrDrawing()) j.Device->EndDoc();
        return;
    }
    if (PrDrawing()) j.Device->NewPage();
    PrPushFont('S');
    // Cleared before the header is written: its PrReserveLines breaks only when UsedHeight is
    // above 0, so a full count left here could break again at once.
    j.UsedHeight = 0;
    ++j.JobPages;
    ++j.ReportPage;
    if (j.Dialog) j.Dialog->SetText(TrapportText::RapportSidor, NumText(j.JobPages, 3));
    ContinuationHeader(text);
    PrPopFont();
    PrGotoX(1);
}

}  // namespace bv::printing
