/*
 * Prints the words of the courses as bands, one per control row and shared by all sheets of the
 * block. The constructor collects the phrases once; Height then wraps them at the scale it is
 * given, and PrintBand wraps them again at the drawing scale and draws the text and the sheets'
 * lines. Both build on BandLines and BandPadding, so that the measured height matches the printed
 * one; a change to the height in one must be made in the other.
 */
#include "printing/sheets/phraseband.h"

#include <algorithm>
#include <cmath>

#include "printing/engine/jobstate.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/prlines.h"
#include "printing/engine/prstacks.h"
#include "printing/engine/prvertical.h"
#include "printing/sheets/courseslot.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetlayout.h"

namespace bv::printing {

namespace {

constexpr double PhraseFactor = 1.1;
constexpr int TextBoxPhrase = 3;   // a text sheet's phrase begins at box C
constexpr int UnderBoxPhrase = 1;  // under the boxes at box A
constexpr double RightGapUnits = 5;

// The room above and below the lines of a band, a third of a line in all.
int BandPadding(int lineHeight) {
    // A line of 16 pixels gives 5, which PrintBand splits into 2 above and 3 below.
    return lineHeight / 3;
}

// PrGotoYPixels(0) would go to the top margin.
void MoveDown(int h) {
    if (h > 0) PrGotoYPixels(-h);
}

int LineHeightAt(int s) {
    if (!PrPushFontObject(PhraseFont(s))) return PrLineHeight();
    const int h = PrLineHeight();
    PrPopFont();
    return h;
}

// The sheet's lines: one dot of the pictures high, as their frames are.
int FrameLineWidth(int s) {
    // Scale 12 gives 2.4 and so 2 pixels; the lower bound keeps the line visible at scale 2 and
    // below, where rounding gives 0.
    return std::max(1, int(std::lround(2.0 * s / 10.0)));
}

}  // namespace

FontDesc PhraseFont(int s) {
    FontDesc f;
    f.Face = "Arial";
    f.Pitch = PitchVariable;
    f.Style = 0;
    f.Color = 0;
    f.SetHeight(int32_t(std::nearbyint(PhraseFactor * s)));
    return f;
}

std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    // Fills each line as far as it goes and drops surplus spaces. Measured as one per character
    // with a width of 5, "ab cdefghijk" gives "ab", "cdefg" and "hijk", and the last piece stays
    // open for the next word.
    while (i < text.size()) {
        const size_t end = std::min(text.find(' ', i), text.size());
        std::string word(text.substr(i, end - i));
        i = end + 1;
        if (word.empty()) continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (measure(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        // A word wider than the line is cut where it fills one.
        while (word.size() > 1 && measure(word) > width) {
            // At least one character goes on each line even if it is too wide, so the loop ends
            // for a width of 0 or less as well.
            size_t n = word.size() - 1;
            while (n > 1 && measure(word.substr(0, n)) > width) --n;
            lines.push_back(word.substr(0, n));
            word.erase(0, n);
        }
        line = word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

PhraseBlock::PhraseBlock(int count, const TrackRec* courses, PhraseLanguage lang, SheetKind kind)
    : kind_(kind) {
    for (int j = 0; j < count; ++j) rows_.push_back(CoursePhraseRows(courses[j], lang));
}

int PhraseBlock::LongestCourse() const {
    size_t n = 0;
    for (const auto& r : rows_) n = std::max(n, r.size());
    return int(n);
}

int PhraseBlock::TextWidth(int s) const {
    const int from = kind_ == SheetKind::Text ? TextBoxPhrase : UnderBoxPhrase;
    const double units = BoxOffsetUnits(SheetClosingLine) - BoxOffsetUnits(-from) - RightGapUnits;
    // Worked out from s rather than from the drawing scale, since Height is asked about scales not
    // yet in force.
    return int(units * SheetUnitOf(s));
}

int PhraseBlock::PhraseX(int sheet) const {
    return BoxX(sheet, kind_ == SheetKind::Text ? -TextBoxPhrase : -UnderBoxPhrase);
}

std::vector<std::string> PhraseBlock::Lines(int s, int sheet, int r) const {
    const auto& rows = rows_[size_t(sheet - 1)];
    if (r > int(rows.size())) return {};
    // Without the font the phrase cannot be measured and stays one unwrapped line.
    if (!PrPushFontObject(PhraseFont(s))) return {rows[size_t(r - 1)].Phrase};
    std::vector<std::string> lines = WrapText(rows[size_t(r - 1)].Phrase, TextWidth(s),
                                              [](std::string_view t) { return PrTextWidth(t); });
    PrPopFont();
    // A text row keeps one line for its number and code.
    if (lines.empty() && kind_ == SheetKind::Text) lines.push_back(std::string());
    return lines;
}

int PhraseBlock::BandLines(int s, int r) const {
    size_t n = 0;
    // The sheet with the most lines sets the band for all, so the next row starts level across the
    // block.
    for (int j = 1; j <= Count(); ++j) n = std::max(n, Lines(s, j, r).size());
    return int(n);
}

long double PhraseBlock::Height(int s) const {
    long double h = 0;
    const int lh = LineHeightAt(s);
    for (int r = 1; r <= LongestCourse(); ++r) {
        const int lines = BandLines(s, r);
        // A row without lines adds no padding either: with lines of 16 pixels, bands of 2, 0 and 1
        // lines take 37 + 0 + 21 = 58.
        if (lines > 0) h += (long double)(lines)*lh + BandPadding(lh);
    }
    return h;
}

void PhraseBlock::PrintBand(int r) const {
    const int s = SheetDrawScale();
    const int lines = BandLines(s, r);
    if (lines == 0) return;
    const FontDesc font = PhraseFont(s);
    if (!PrPushFontObject(font)) return;
    const int lh = PrLineHeight(), pad = BandPadding(lh);
    const int height = lines * lh + pad;
    PrReservePixels("", height);
    // Read after the room is reserved, so that the side lines start at the text even if reserving
    // moves the cursor.
    const int top = PrJob().CurY;
    MoveDown(pad / 2);
    std::vector<std::vector<std::string>> texts;
    for (int j = 1; j <= Count(); ++j) texts.push_back(Lines(s, j, r));
    for (int i = 0; i < lines; ++i) {
        for (int j = 1; j <= Count(); ++j) {
            const auto& rows = rows_[size_t(j - 1)];
            if (r > int(rows.size())) continue;
            const std::vector<std::string>& text = texts[size_t(j - 1)];
            // Only the first line carries number and code; the lines a phrase wraps into leave
            // boxes A and B blank.
            if (i == 0 && kind_ == SheetKind::Text) {
                PrGotoXPixels(BoxX(j, -1));
                PrWrite(rows[size_t(r - 1)].Number);
                PrGotoXPixels(BoxX(j, -2));
                PrWrite(rows[size_t(r - 1)].Code);
            }
            if (size_t(i) >= text.size()) continue;
            PrGotoXPixels(PhraseX(j));
            PrWrite(text[size_t(i)]);
        }
        PrWriteLn("");
    }
    // The rest of pad, not pad / 2 again, so that an odd pad still adds up to height.
    MoveDown(pad - pad / 2);
    PrPopFont();
    DrawBandLines(r, top, top + height, s);
}

// The sheet's side lines along row r's band from top to bottom, and in a
// text sheet the line below it (and above the first row).
void PhraseBlock::DrawBandLines(int r, int top, int bottom, int s) const {
    const int x = PrColumnOrigin(PrJob().CurrentColumn);
    const int pen = FrameLineWidth(s);
    PrPushPos();
    for (int j = 1; j <= Count(); ++j) {
        // A course that has ended gets no side lines, even though the band goes on for longer
        // ones.
        if (r > int(rows_[size_t(j - 1)].size())) continue;
        const int left = x + BoxX(j, 1), right = x + BoxX(j, SheetClosingLine);
        PrMoveTo(left, top);
        PrLineTo(left, bottom, pen);
        PrMoveTo(right, top);
        PrLineTo(right, bottom, pen);
        if (kind_ != SheetKind::Text) continue;
        // The header row's boxes have no bottom edge: the first row draws it.
        if (r == 1) {
            PrMoveTo(left, top);
            PrLineTo(right, top, pen);
        }
        PrMoveTo(left, bottom);
        PrLineTo(right, bottom, pen);
    }
    PrPopPos();
}

}  // namespace bv::printing
