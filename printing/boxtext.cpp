/*
 * Works out what a box shows in each of its passes, be it text, its font, a diagonal or a split
 * text, without drawing anything itself.
 */
#include "printing/boxtext.h"

#include "foundation/filltext.h"
#include "printing/boxpicture.h"
#include "printing/sheetmessages.h"

namespace {

constexpr int SplitWidth = 5;
constexpr const char* SplitSlashMiddle = "  /  ";

}  // namespace

bool BoxTextIsMedium(int k, size_t n) {
    return n <= 3 || (n == 4 && k == 2);
}

std::string RightAligned(std::string_view s, int width) {
    return FillText(' ', width - int(s.size())) + std::string(s);
}

ShownBoxText BoxTextShown(int pass, int k, std::string_view text) {
    ShownBoxText shown;
    if (text.size() > BoxTextLimit) text = text.substr(0, BoxTextLimit);
    if (text.empty()) return shown;
    shown.Text = (k == 2 && pass == 2) ? RightAligned(text, 3) : std::string(text);
    for (char& c : shown.Text)
        if (c == 'X') c = 'x';
    // The length after padding decides: in box B in pass 2 "7" becomes three characters, and four
    // characters there are still medium.
    shown.Medium = BoxTextIsMedium(k, shown.Text.size());
    return shown;
}

bool BoxDrawsSlash(int pass, int k, std::string_view text) {
    // Cut first, so a "/" in the seventh place or later has no effect.
    if (text.size() > BoxTextLimit) text = text.substr(0, BoxTextLimit);
    return pass == 2 && k >= 3 && text.find('/') != std::string_view::npos;
}

std::string SplitBoxText(int pass, std::string_view t) {
    size_t at = t.find('_');
    // An "_" wins even behind a "/": "a/b_c" splits into "a/b" and "c".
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
    if (slot.KodNr.Empty()) return false;
    char c = slot.KodNr[0];
    return c == 'M' || c == 'm' || c == 'T' || c == 't';
}

int BoxPictureBands(std::string_view& text) {
    if (text == SheetMarkerNothing) return 0;
    if (text != SheetMarkerClosing) return BoxBands;
    // The caller's own view is emptied, so the bands must be worked out before the text is drawn.
    text = {};
    return 1;
}
