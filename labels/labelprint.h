#pragma once
// Label printing on sheets laid out by the current label setting, shared by
// the label register and the giro forms (one form per "label").
//
// The surface is in tenths of a millimetre with y pointing up: the top edge of
// the page is y 0 and positions below it are negative. Labels fill a sheet
// left to right, rows top to bottom; the copies of one label take consecutive
// positions and the next label goes on where the previous one ended. A
// position whose top lies below the printable height, or whose left lies
// right of the printable width, is refused: the walk goes on at the top of a
// new sheet. When even the first position of a sheet is refused the label
// setting cannot hold a label; the run then places nothing more.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "labels/layer.h"
#include "printing/settings/labelsetting.h"

namespace bv::labels {

// A label's rectangle on the surface: Top > Bottom.
struct LabelRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const LabelRect&, const LabelRect&) = default;
};

// Draws one label: data and its rectangle.
using LabelDrawOp = std::function<void(std::string_view data, const LabelRect& rect)>;

struct LabelPrintState {
    int Sheet = 1, Row = 1, Column = 0;
    int Drawn = 0;
    int32_t Copies = 1;
    LabelSetting Saved{};
    bool HaveSaved = false;  // between LabelPrintStart and LabelPrintEnd
    bool Started = false;    // the print job began
    bool Stuck = false;      // a fresh sheet's first position was refused
    // The last picture label of the run whose file could not be read (its
    // label is left empty); empty when every picture was drawn.
    std::string UnreadablePicture;
};

LabelPrintState& LabelPrint();
void ResetLabelPrint();

// The status message when the label setting cannot hold one label.
inline constexpr const char* LabelNoRoomText =
    "Etiketterna ryms inte på sidan enligt etikettinställningen";
inline constexpr const char* CopiesPrompt = "Antal kopior:";
// The most labels per row.
inline constexpr int LabelMaxColumns = 8;

// The rectangle of the label in row r, column c (both from 1).
LabelRect LabelRectAt(const LabelSetting& setting, int r, int c);

// Keeps a copy of the current label setting, takes its copies (asking when 0
// or less) and starts the job on its printer. False when the job did not
// start; LabelPrintEnd is called either way.
bool LabelPrintStart(std::string_view title, void* owner);
// Places the next copies labels and calls draw for each.
void LabelPrintNext(const LabelDrawOp& draw, std::string_view data);
// Ends the job (no footer) and restores the label setting, copies at least 1.
// When a picture could not be read, the status message says so first, then
// what the job's end put there (the message has room for 160 characters).
void LabelPrintEnd();

// The label draw operation: a picture label's picture stretched over the
// rectangle (nothing when it cannot be read), or the text in the first of the fonts B, N, S, b, n,
// s in which it fits, centred; a text that fits none is drawn from the top-left corner in s.
void LabelDraw(std::string_view text, const LabelRect& rect);
// The number of fonts tried before the text is drawn.
inline constexpr int LabelFontTries = 6;

}  // namespace bv::labels
