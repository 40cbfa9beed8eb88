#pragma once
// The words of course sheets side by side on the print job: per control row
// a band of lines under (or instead of) its boxes. In a text sheet a row
// holds the running number in box A's place, the code in box B's and the
// phrase from box C to the closing line; under a row of boxes the phrase
// runs from box A to the closing line. Lines wrap between words within
// that width, in the phrase font of the scale.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/settings/fontrecord.h"
#include "printing/settings/layer.h"
#include "printing/sheets/controlphrase.h"
#include "printing/sheets/sheettext.h"
#include "registers/records.h"

namespace bv::printing {

// Arial, regular, 1.1 s display pixels: the phrases at sheet scale s.
FontDesc PhraseFont(int s);

// text in lines no wider than width as measure gives widths; words stay
// whole unless one alone is wider, which is then cut where it fills a line.
std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure);

class PhraseBlock {
public:
    // The phrases of the count courses of a block (read from the registers).
    PhraseBlock(int count, const TrackRec* courses, PhraseLanguage lang, SheetKind kind);
    // The height of all bands of the block at scale s.
    long double Height(int s) const;
    // Prints row r's band (r from 1) at the cursor, at the drawing scale, with
    // the sheet's side lines (and, in a text sheet, a line below); nothing
    // for a row after every course's last.
    void PrintBand(int r) const;

private:
    int Count() const { return int(rows_.size()); }
    int TextWidth(int s) const;
    int PhraseX(int sheet) const;
    std::vector<std::string> Lines(int s, int sheet, int r) const;
    int BandLines(int s, int r) const;
    int LongestCourse() const;
    void DrawBandLines(int r, int top, int bottom, int s) const;

    std::vector<std::vector<PhraseRow>> rows_;
    SheetKind kind_;
};

}  // namespace bv::printing
