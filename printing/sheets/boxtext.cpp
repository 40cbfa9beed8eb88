/*
 * Decides what text a box shows in each of its three passes, in which font and where, and when a
 * diagonal or a top edge is drawn. The functions keep no state, so the printed sheet and the
 * course image get the same answers from the same arguments.
 */
#include "printing/sheets/boxtext.h"

#include <cctype>

#include "foundation/filltext.h"
#include "printing/sheets/boxpicture.h"
#include "printing/sheets/sheetmessages.h"

namespace bv::printing {

namespace {

constexpr int SplitWidth = 5;
constexpr const char* SplitSlashMiddle = "  /  ";

std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

}  // namespace

bool BoxTextIsMedium(int k, size_t n) {
    return n <= 3 || (n == 4 && k == 2);
}

std::string RightAligned(std::string_view s, int width) {
    return FillText(' ', width - int(s.size())) + std::string(s);
}

bool IsMeasureText(std::string_view text) {
    const std::string_view t = Trimmed(text);
    if (t.empty() || !(std::isdigit((unsigned char)t[0]) || t[0] == '.')) return false;
    bool digit = false;
    for (char c : t) {
        if (std::isdigit((unsigned char)c))
            digit = true;
        else if (c != '.' && c != ',' && c != 'x' && c != 'X' && c != '/')
            return false;
    }
    // Refuses punctuation alone: ".5" is a measure, "." is not.
    return digit;
}

ShownBoxText BoxTextShown(int pass, int k, std::string_view text) {
    ShownBoxText shown;
    // The cut comes before the measure test, so "1.5/2.0m" is judged as "1.5/2." and counts as a
    // measure.
    if (text.size() > BoxTextLimit) text = text.substr(0, BoxTextLimit);
    if (text.empty()) return shown;
    // Boxes A and B hold the number and the code, right-aligned in their
    // columns; measures stand in the description boxes C to H.
    shown.Measure = k >= 3 && IsMeasureText(text);
    if (shown.Measure)
        shown.Text = std::string(Trimmed(text));
    else
        shown.Text = (k == 2 && pass == 2) ? RightAligned(text, 3) : std::string(text);
    for (char& c : shown.Text)
        if (c == 'X') c = 'x';
    shown.Medium = shown.Measure || BoxTextIsMedium(k, shown.Text.size());
    return shown;
}

MeasurePlace PlaceMeasure(int pass, int x, int right, const FontDesc& font, std::string_view text,
                          const std::function<int(const FontDesc&, std::string_view)>& width) {
    MeasurePlace place{x, font};
    const int room = right - x;
    int w = width(font, text);
    if (w > room && w > 0 && room > 0) {
        // Height 30 with a text 60 wide and room for 40 becomes 20. The 64-bit product cannot
        // overflow.
        place.Font.SetHeight(int32_t(int64_t(font.Height) * room / w));
        // Measured again because the right alignment below needs the width in the smaller font.
        w = width(place.Font, text);
    }
    if (pass == 3 && w < room) place.X = right - w;
    return place;
}

bool BoxDrawsSlash(int pass, int k, std::string_view text) {
    // Same cut as in BoxTextShown, so a slash after the sixth character draws no diagonal.
    if (text.size() > BoxTextLimit) text = text.substr(0, BoxTextLimit);
    return pass == 2 && k >= 3 && text.find('/') != std::string_view::npos;
}

std::string SplitBoxText(int pass, std::string_view t) {
    // An underscore wins even when a slash comes first: "1/2_3" gives "1/2" on top, nothing in the
    // middle and "3" at the bottom.
    size_t at = t.find('_');
    if (at == std::string_view::npos) at = t.find('/');
    if (at == std::string_view::npos) return pass == 2 ? std::string(t) : std::string();
    switch (pass) {
        case 1:
            return PadText(t.substr(0, at).substr(0, BoxTextLimit), SplitWidth);
        case 3:
            return RightAligned(t.substr(at + 1), SplitWidth);
        default:
            return t[at] == '_' ? std::string() : std::string(SplitSlashMiddle);
    }
}

bool RowTakesTopFrame(const KontrRec& slot) {
    // Must come first, as the next line reads the first character.
    if (slot.KodNr.Empty()) return false;
    char c = slot.KodNr[0];
    return c == 'M' || c == 'm' || c == 'T' || c == 't';
}

int BoxPictureBands(std::string_view& text) {
    if (text == SheetMarkerNothing) return 0;
    if (text != SheetMarkerClosing) return BoxBands;
    // Changes the caller's own view, so the marker is not drawn as text; with the "nul" marker the
    // text is left as it is and the caller has to act on the 0.
    text = {};
    return 1;
}

}  // namespace bv::printing
