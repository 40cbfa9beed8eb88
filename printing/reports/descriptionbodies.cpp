// The listing of a description's picture bytes and the worksheet that draws
// the picture dot by dot (kinds 100 and 98 of the description report).
#include <algorithm>
#include <string>

#include "foundation/numtext.h"
#include "printing/engine/printengine.h"
#include "printing/reports/descriptionreport.h"
#include "printing/sheets/sheetbox.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetstate.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

constexpr int Bands = 3, Strips = 3, Columns = 48, DotRows = 8;
// A worksheet line: the ruler and the dot grid take 48 + 23 characters
// (48 + 20 on a page too narrow for that) before the listed bytes.
constexpr int WorksheetFixedChars = Columns + 23;
constexpr int WorksheetNarrowChars = Columns + 20;
// The lines of a worksheet that must stand on one page.
constexpr int WorksheetLines = 76;

const char* const Roman[Bands] = {"I", "II", "III"};

std::string Digit(int d) {
    return std::string(1, char('0' + d % 10));
}

std::string PadLeft(const std::string& s, size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}

std::string ListingLine(const Rutb24Rec& d, int b, int first, int t) {
    const bool head = first == 0 && t == 0;
    std::string line = head ? PadLeft(Roman[b], 3) + " " : "    ";
    line += Digit(t + 1) + ". ";
    for (int c = first; c < first + Columns / 2; ++c) line += NumText(d.Bild[b][t][c], 3) + " ";
    return line;
}

// Where the worksheet's byte listing stands: band, strip, first column.
struct ListingPos {
    int Band = 0, Strip = 0, Column = 0;
    bool Done() const { return Band >= Bands; }
};

std::string ListedBytes(const Rutb24Rec& d, ListingPos& p, int m) {
    if (m < 1 || p.Done()) return "";
    const int last = std::min(p.Column + m, Columns);
    std::string s = Digit(p.Band + 1) + ":" + Digit(p.Strip + 1) + ":" + NumText(p.Column + 1, 2) +
                    "-" + NumText(last, 2) + "!";
    for (int c = p.Column; c < last; ++c) s += NumText(d.Bild[p.Band][p.Strip][c], 4);
    p.Column = last;
    if (p.Column >= Columns) {
        p.Column = 0;
        if (++p.Strip >= Strips) {
            p.Strip = 0;
            ++p.Band;
        }
    }
    return s;
}

std::string DotLine(const Rutb24Rec& d, int b, int h, int dot) {
    std::string line = "!";
    for (int c = 0; c < Columns; ++c)
        line += (d.Bild[b][h][c] >> dot) & 1 ? Digit(dot) : std::string("-");
    return line + "! ";
}

// Reserves lines three at a time, as the worksheet's rows come: t counts
// within the group of three, f remembers the last dot row's count.
class LineGroups {
public:
    void BandStart() {
        if ((t_ + 1) % 3 == 0) Reserve(2);
    }
    void StripStart() {
        if ((t_ + 1) % 3 == 0 && t_ + 1 != 3) Reserve(3);
        if (1 < t_ && t_ < 4) t_ = 5;
    }
    void DotRow() {
        ++t_;
        if (t_ % 3 == 0 && t_ != 6 && t_ != f_) Reserve(6);
        f_ = t_;
    }

private:
    void Reserve(int next) {
        PrReserveLines("", 3);
        t_ = next;
    }
    int t_ = 2, f_ = 3;
};

void WorksheetHead(const Rutb24Rec& d, int m) {
    const size_t wide = size_t(std::max(0, 4 * m + 10));
    PrGotoX(62);
    PrWriteLn(" " + std::string(wide, '='));
    PrGotoX(12);
    std::string ruler;
    for (int i = 2; i <= Columns; i += 2) ruler += " " + Digit(i);
    const std::string title = "[" + NumText(d.Ruta, 3) + "] " + NumText(d.RecNr, 3) + " " +
                              d.Sokord.Str() + ", " + d.Text.Str();
    PrWrite(ruler + "   " + title.substr(0, wide));
    PrWriteLn("");
    PrGotoX(11);
    PrWriteLn(std::string(50, '-') + "  " + std::string(wide, '='));
}

void WorksheetGrid(const Rutb24Rec& d, int m) {
    LineGroups groups;
    ListingPos pos;
    for (int b = 0; b < Bands && !PrAborted(); ++b) {
        groups.BandStart();
        PrGotoX(3);
        PrWrite("r" + Digit(b + 1));
        for (int h = 0; h < Strips && !PrAborted(); ++h) {
            groups.StripStart();
            PrGotoX(6);
            PrWrite("h" + Digit(h + 1));
            for (int dot = DotRows - 1; dot >= 0 && !PrAborted(); --dot) {
                groups.DotRow();
                PrGotoX(10);
                PrWrite(Digit(dot));
                PrGotoX(11);
                PrWriteLn(DotLine(d, b, h, dot) + ListedBytes(d, pos, m));
            }
        }
    }
}

}  // namespace

int WorksheetBytesPerLine(int chars) {
    int m = (chars - WorksheetFixedChars) >> 2;
    if (chars - WorksheetFixedChars < 0) m = (chars - WorksheetNarrowChars) >> 2;
    // A line never lists beyond its strip, and a written line holds at most
    // 255 characters: 48 bytes are the most one line can show.
    return std::min(m, Columns);
}

void DescriptionDataListing() {
    const Rutb24Rec& d = CourseData().Rutb24;
    PrPushFontObject(Sheet().Fonts.Fixed);
    PrReserveLines("", 20);
    PrGotoX(1);
    PrWrite(NumText(d.RecNr, 3) + " " + d.Sokord.Str());
    PrGotoX(25);
    PrWriteLn(d.Text.Str());
    for (int b = 0; b < Bands; ++b)
        for (int first = 0; first < Columns; first += Columns / 2)
            for (int t = 0; t < Strips; ++t) PrWriteLn(ListingLine(d, b, first, t));
    PrWriteLn("");
    PrPopFont();
}

void DescriptionWorksheet() {
    const Rutb24Rec& d = CourseData().Rutb24;
    PrPushFontObject(Sheet().Fonts.Fixed);
    PrFitsLines(true, WorksheetLines);
    PrReserveLines("", 3);
    PrRule();
    const int m = WorksheetBytesPerLine(PrCharsPerColumn());
    WorksheetHead(d, m);
    WorksheetGrid(d, m);
    PrGotoX(11);
    PrWriteLn(std::string(50, '-'));
    PrReservePixels("", BoxSize());
    for (int pass = 1; pass <= 3; ++pass) {
        PrGotoX(12);
        for (int b = 1; b <= SheetBoxes; ++b) DrawBox(pass, 1, b, "");
    }
    PrGotoYPixels(-BoxSize());
    PrPopFont();
}

}  // namespace bv::printing
