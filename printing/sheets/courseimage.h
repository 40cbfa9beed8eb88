#pragma once
// One course drawn as its description sheet into a picture, at a third of the
// printed size: the same frames, box contents and numbering as the printed
// sheet, every box placed explicitly, fonts of its own. The picture is drawn
// on a surface of the printer device interface (the toolkit's picture, or a
// recording device in tests) of Width() x Height() pixels.
//
// Geometry with s the sheet scale, in picture pixels:
//   ImgBoxX(k) = trunc(offset of box k in units x s / 10) + leftm
//   ImgBoxY(r) = trunc((r - 1) x 72 x 2 x s / 30) + topm; row 1 the header,
//                the control in place p in row p + 1
//   leftm, topm: half a box width and half a box height (computed at 0)
//   size: ImgBoxX(10) x ImgBoxY(Antal + 3), and a sheet's width more for
//   the words beside the boxes
//
// With words (the sheet kind of the report setting, or one given): a text
// sheet keeps boxes A and B of each row and writes the phrase over boxes C
// to H; the kind with symbols and text writes it beside the row. A phrase
// wraps within its place, at most three lines to a row.
#include <array>
#include <string>

#include "printing/engine/device.h"
#include "printing/settings/layer.h"
#include "printing/sheets/boxpicturecache.h"
#include "printing/sheets/sheetfonts.h"
#include "printing/sheets/sheetframes.h"
#include "printing/sheets/sheetgeometry.h"
#include "printing/sheets/sheettext.h"
#include "registers/competition.h"
#include "registers/records.h"

namespace bv::printing {

// The caption's tail after the course and class.
inline constexpr const char* ImgCaptionHint = "   (möjlighet att spara bild på fil vid stängning)";
inline constexpr size_t ImgCaptionLimit = 80;

class CourseImage {
public:
    // "Initierar" into the status message, the fonts, the class working record
    // reset and the frame templates loaded as for a printed sheet; then the
    // margins.
    CourseImage(const TrackRec& track, const KlassRec& klass);
    CourseImage(const TrackRec& track, const KlassRec& klass, const SheetText& text);

    int ImgBoxX(int k) const;
    int ImgBoxY(int r) const;
    int Width() const;
    int Height() const;
    int LeftMargin() const { return leftm; }
    int TopMargin() const { return topm; }
    // The window's caption (1252).
    std::string Caption() const;
    const TrackRec& Track() const { return TT; }
    // Draws the sheet on surface, an idle device of at least Width() x
    // Height() pixels: one document, one page. False when it would not begin.
    bool Draw(PrinterDevice& surface);

private:
    void PushFont(const FontDesc& font);
    void PopFont();
    void DrawBox(int pass, int r, int k, std::string_view text);
    void DrawBoxText(int pass, int r, int k, std::string_view text);
    void DrawHeaderText(int r, int k, std::string_view text);
    void DrawHeaderRow();
    void DrawRow(int r, const KontrRec& slot);
    void DrawPhrase(int r, const KontrRec& slot);
    int SheetWidth() const { return ImgBoxX(SheetClosingLine) - ImgBoxX(1); }

    TrackRec TT;
    KlassRec KK;
    SheetText text_;
    FontDesc phraseFont;
    SheetFonts fonts;
    FrameTemplates frames;
    BoxPictureCache pictures;
    int s = 10;
    int leftm = 0, topm = 0;
    // The image's own font stack.
    std::array<FontDesc, 12> sfont{};
    int savefontc = 0;
    PrinterDevice* surface_ = nullptr;
};

}  // namespace bv::printing
