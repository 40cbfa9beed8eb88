/*
 * Draws one course's description sheet on a device surface, at pixel positions worked out from the
 * sheet scale. The constructor settles scale, fonts, frames and margins; Draw then makes the
 * header and fills one slot after another, handing each to DrawRow and DrawPhrase. Boxes are built
 * up in three passes, with the pictures in pass 1. DrawBox takes its picture from the shared
 * CourseData().Rutb24, so the frame or symbol must be in that record before the call, and Draw
 * reuses the shared CourseData().Kontr for its slots.
 */
#include "printing/sheets/courseimage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/numtext.h"
#include "foundation/rounding.h"
#include "printing/sheets/boxpicture.h"
#include "printing/sheets/boxtext.h"
#include "printing/sheets/controlphrase.h"
#include "printing/sheets/courseslot.h"
#include "printing/sheets/phraseband.h"
#include "printing/sheets/rowbox.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheetmessages.h"
#include "registers/coursedata.h"

namespace bv::printing {

namespace {

constexpr int SlashPenWidth = 3;
constexpr int HeaderIndent = 10;
constexpr int BoxRowDots = 72;
constexpr int PassOrder[3] = {1, 3, 2};
constexpr double ImgPhraseFactor = 1.2;
constexpr int PhraseLinesPerRow = 3;
constexpr int PhraseGap = 10;

// Boxes 1 and 5 are where DrawHeaderRow starts its two texts.
SheetFrame HeaderFrame(int k) {
    if (k == SheetClosingLine) return SheetFrame::V;
    return k == 1 || k == 5 ? SheetFrame::VU : SheetFrame::U;
}

}  // namespace

CourseImage::CourseImage(const TrackRec& track, const KlassRec& klass)
    : CourseImage(track, klass, CurrentSheetText()) {}

CourseImage::CourseImage(const TrackRec& track, const KlassRec& klass, const SheetText& text)
    : TT(track), KK(klass), text_(text) {
    ShowMsg(PrMsgStatus, Cp(SheetTextInit));
    // The scale has to come first, since fonts, phrase height and margins are all reckoned from
    // it; at scale 10 the phrase font is 12 high.
    s = SheetScaleValue();
    fonts = MakeSheetFonts(s, ImageSheetFactors);
    // The phrase font of the printed sheet, at the image's size.
    phraseFont = PhraseFont(s);
    phraseFont.SetHeight(int32_t(std::lround(ImgPhraseFactor * s)));
    SetKlassDefaults(CourseData().Klass);
    LoadFrameTemplates(frames);
    // Each margin is half the distance between two neighbouring boxes, taken while the margin
    // itself is still 0. At scale 10 rows lie 72 x 2 x 10 / 30 = 48 pixels apart, so topm becomes
    // 24.
    leftm = (ImgBoxX(2) - ImgBoxX(1)) / 2;
    topm = (ImgBoxY(2) - ImgBoxY(1)) / 2;
}

int CourseImage::ImgBoxX(int k) const {
    return int(BoxOffsetUnits(k) * s / 10) + leftm;
}

int CourseImage::ImgBoxY(int r) const {
    return int((r - 1) * BoxRowDots * 2 * s / 30.0) + topm;
}

int CourseImage::Width() const {
    const bool beside = text_.Kind == SheetKind::SymbolsAndText;
    return ImgBoxX(10) + (beside ? SheetWidth() : 0);
}

// Draw goes one row past the last control. With 10 controls that is row 12, whose bottom edge is
// ImgBoxY(13).
int CourseImage::Height() const {
    return ImgBoxY(CourseControls(TT) + 3);
}

std::string CourseImage::Caption() const {
    std::string c = TT.Bana.Str() + " " + KK.Bet.Str() + " (" + ZeroNumText(BoxDots, 2) + "x72).";
    // The limit cuts only the course and class part; the hint is added whole.
    return c.substr(0, ImgCaptionLimit) + Cp(ImgCaptionHint);
}

void CourseImage::PushFont(const FontDesc& font) {
    if (savefontc >= int(sfont.size())) return;
    sfont[size_t(savefontc++)] = surface_->Font();
    surface_->SetFont(font);
}

void CourseImage::PopFont() {
    if (savefontc <= 0) return;
    surface_->SetFont(sfont[size_t(--savefontc)]);
}

void CourseImage::DrawBox(int pass, int r, int k, std::string_view text) {
    const int bands = BoxPictureBands(text);
    if (bands == 0) return;
    if (pass == 1) {
        const Picture& p = pictures.Of(CourseData().Rutb24, k, bands);
        int x = ImgBoxX(k), y = ImgBoxY(r);
        // A picture 72 dots high becomes 48 pixels at scale 10, just the step between rows in
        // ImgBoxY.
        int w = RoundEven(p.Width * s / 10.0), h = RoundEven(p.Height * 2 * s / 30.0);
        surface_->StretchPicture(x, y, x + w, y + h, p);
        surface_->MoveTo(x + w + 1, y);
    }
    DrawBoxText(pass, r, k, text);
}

void CourseImage::DrawBoxText(int pass, int r, int k, std::string_view text) {
    // The slash runs from the upper right corner to the lower left and takes the place of any text
    // in this pass. The former pen width is put back for what is drawn next.
    if (BoxDrawsSlash(pass, k, text)) {
        const int old = surface_->PenWidth();
        surface_->SetPen(0, SlashPenWidth);
        surface_->MoveTo(ImgBoxX(k + 1), ImgBoxY(r));
        surface_->LineTo(ImgBoxX(k), ImgBoxY(r + 1));
        surface_->SetPen(0, old);
        return;
    }
    ShownBoxText shown = BoxTextShown(pass, k, text);
    if (shown.Text.empty()) return;
    const double v = BoxSizeOf(s) / 9.0;
    const double q = shown.Medium ? v / 2 : v / 4;
    // Each pass writes at its own height in the box. With a box size of 180, v is 20 and q is 10
    // for the medium font, which gives offsets of 5, 20 and 40.
    const double off = pass == 1 ? q / 2 : pass == 2 ? v - q + 10 : 2 * v - q + 10;
    MeasurePlace place{ImgBoxX(-k), shown.Medium ? fonts.Medium : fonts.Fixed};
    if (shown.Measure) {
        // The right limit keeps the same inset from the box edge as the text has on the left.
        const int right = ImgBoxX(k + 1) - (ImgBoxX(-k) - ImgBoxX(k));
        place = PlaceMeasure(pass, place.X, right, place.Font, shown.Text,
                             [this](const FontDesc& font, std::string_view t) {
                                 // TextExtent measures in the surface's current font, so the font
                                 // being tried is set for the measuring and then taken off again.
                                 PushFont(font);
                                 const int w = surface_->TextExtent(t).Width;
                                 PopFont();
                                 return w;
                             });
    }
    PushFont(place.Font);
    surface_->TextOut(place.X, ImgBoxY(r) + RoundEven(off), shown.Text);
    PopFont();
}

void CourseImage::DrawHeaderText(int r, int k, std::string_view text) {
    if (text.size() > HeaderTextLimit) text = text.substr(0, HeaderTextLimit);
    PushFont(fonts.Large);
    surface_->TextOut(ImgBoxX(k) + HeaderIndent, ImgBoxY(r) + BoxSizeOf(s) / 12, text);
    PopFont();
}

void CourseImage::DrawHeaderRow() {
    for (int pass = 1; pass <= 3; ++pass) {
        for (int k = 1; k <= SheetClosingLine; ++k) {
            CourseData().Rutb24 = frames.Of(HeaderFrame(k));
            DrawBox(pass, 1, k, "");
        }
        // The texts are written once, after the pictures of pass 1 are in place.
        if (pass != 2) continue;
        DrawHeaderText(1, 1, TT.Bana.View());
        DrawHeaderText(1, 5, NumText(TT.BanSize[0], 7));
    }
}

void CourseImage::DrawRow(int r, const KontrRec& slot) {
    const SlotMarker m = MarkerOf(slot);
    // A text sheet's phrase stands where boxes C to H were; their top edge stays.
    const int boxes = text_.Kind == SheetKind::Text && m == SlotMarker::None ? 2 : SheetBoxes;
    for (int pass : PassOrder) {
        for (int k = 1; k <= SheetBoxes; ++k) {
            std::string text;
            if (k > boxes)
                CourseData().Rutb24 = frames.Of(SheetFrame::U);
            else
                text = m == SlotMarker::None ? PrepareRowBox(slot, k, pass, &frames)
                                             : PrepareMarkedBox(m, &frames);
            DrawBox(pass, r, k, text);
        }
        // A marked row gets no closing line, and DrawPhrase leaves it without a phrase.
        if (m != SlotMarker::None) continue;
        PrepareClosingLine(&frames);
        DrawBox(pass, r, SheetClosingLine, "");
    }
}

void CourseImage::DrawPhrase(int r, const KontrRec& slot) {
    if (!KindHasText(text_.Kind) || MarkerOf(slot) != SlotMarker::None) return;
    const bool over = text_.Kind == SheetKind::Text;
    const int x = over ? ImgBoxX(-3) : ImgBoxX(SheetClosingLine) + PhraseGap;
    const int right = over ? ImgBoxX(SheetClosingLine) - PhraseGap / 2 : Width() - PhraseGap;
    PushFont(phraseFont);
    std::vector<std::string> lines =
        WrapText(SlotPhrase(slot, text_.Language), right - x,
                 [this](std::string_view t) { return surface_->TextExtent(t).Width; });
    // The sample has a ring above and a tail below; the floor of 1 keeps the division that follows
    // from dividing by zero.
    const int lineHeight = std::max(1, surface_->TextExtent(Cp("Åg")).Height);
    const int rowHeight = ImgBoxY(r + 1) - ImgBoxY(r);
    // As many lines as the row holds, at least one and at most three.
    const size_t fit = size_t(std::clamp(rowHeight / lineHeight, 1, PhraseLinesPerRow));
    if (lines.size() > fit) lines.resize(fit);
    // Centres the lines in the row: two lines of 20 in a row of 48 start 4 pixels down.
    int y = ImgBoxY(r) + std::max(0, (rowHeight - lineHeight * int(lines.size())) / 2);
    for (const std::string& line : lines) {
        surface_->TextOut(x, y, line);
        y += lineHeight;
    }
    PopFont();
}

bool CourseImage::Draw(PrinterDevice& surface) {
    surface_ = &surface;
    savefontc = 0;
    if (!surface.BeginDoc(TT.Bana.View())) return false;
    surface.SetPen(0, 1);
    DrawHeaderRow();
    KontrRec& row = CourseData().Kontr;
    const int n = CourseControls(TT);
    int tCount = 0;
    bool found = false;
    // Slots before the first one found are filled but not drawn, and their rows stay blank: if
    // slot 2 is the first found, drawing starts in row 3. From then on each slot is drawn,
    // whatever FillCourseSlot answers.
    for (int p = 1; p <= n + 1; ++p) {
        if (FillCourseSlot(TT, p, tCount, row)) found = true;
        if (!found) continue;
        DrawRow(p + 1, row);
        DrawPhrase(p + 1, row);
    }
    while (savefontc > 0) PopFont();
    surface.EndDoc();
    surface_ = nullptr;
    return true;
}

}  // namespace bv::printing
