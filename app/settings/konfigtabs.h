#pragma once
// The tabs of the settings dialog without their drawing: a tab shows one
// report or label setting, read from the environment file when the tab is
// chosen and written back to its place there when the tab is left and when
// the dialog closes. The dialog edits the current settings in memory
// (printing/settings/currentsettings.h) and KonfigRec; the views below are the texts
// its controls hold (1252).
#include <string>
#include <string_view>

#include "app/layer.h"
#include "printing/engine/picture.h"
#include "printing/settings/fontrecord.h"
#include "printing/settings/setupblock.h"
#include "printing/sheets/sheetlayout.h"
#include "printing/sheets/sheettext.h"

namespace bv::app {

inline constexpr int FontCount = 3;  // stor, mellan, liten
inline constexpr int SlotCount = 5;  // bild0 .. bild4; slot 0 is not edited

struct ReportTabView {
    std::string Name;     // rapportnamn
    std::string Footer;   // fottext
    std::string Printer;  // RaSkrivarval
    std::string Fonts[FontCount];
    std::string Columns;  // RaKolumnEdit
    // cbAktiv1..4 and PrBildSize1..4 at 1..4; index 0 is not read.
    bool Active[SlotCount] = {};
    std::string Divisors[SlotCount];
    SheetLayout Layout;  // cbTredjeLinje, cbStigning, cbKilometer
    SheetText Text;      // cbBlankettSort, cbBlankettSprak
};

// The nine numbers of a label tab, in the order of the dialog.
enum LabelNumber { LnXn, LnCopies, LnYn, LnYmarg, LnXmarg, LnYh, LnXw, LnYdeln, LnXdeln };
inline constexpr int LabelNumberCount = 9;

struct LabelTabView {
    std::string Name;     // etikettnamn
    std::string Printer;  // EtSkrivarval
    std::string Fonts[FontCount];
    std::string Numbers[LabelNumberCount];  // by LabelNumber
};

struct NumberField;
// The field, range and control of a label number.
const NumberField& LabelNumberField(LabelNumber i);

// The three fonts of a printer setup block, large first.
FontRecord& SetupFont(PrinterSetupBlock& block, int f);
// What a font display shows: the size in parentheses and the face in
// quotation marks, at most 80 characters.
std::string FontShownText(const FontRecord& rec);

// The current report setting as the page shows it, with the name of setting
// ReportSetNo; nothing is read from the file.
void FillReportView(ReportTabView& view);
void FillLabelView(LabelTabView& view);

// For n = 1 to 10 and an environment file that opens: report setting n
// becomes the current one, ReportSetNo = n, and view shows it. Otherwise
// nothing changes and the answer is false (for a file that does not open,
// with the reason in MyMsg).
bool LoadReportTab(int n, ReportTabView& view);
// Stores what view holds into the current report setting and the name of
// setting n (texts cut to their limits), ReportSetNo = n, and writes the
// setting to its place in the file when the file opens. False, storing
// nothing, when a number is refused (the refusal in MyMsg); true for an n
// outside 1 to 10.
bool SaveReportTab(int n, const ReportTabView& view);
// The same for label setting n; LabelSetNo becomes n only when the file opens.
bool LoadLabelTab(int n, LabelTabView& view);
bool SaveLabelTab(int n, const LabelTabView& view);

// A picture slot's file: name (1252) becomes slot's file name; false when it
// is longer than 1024 characters. An empty name clears the slot, which then
// shows its built-in picture.
bool SetPictureSlotFile(int slot, std::string_view name);
// The picture a slot shows: its file when that exists, else the built-in
// picture of the slot. False when the file exists but cannot be read: out is
// then empty and MyMsg names the file.
bool SlotPicture(int slot, Picture& out);

// The dialog closes on page pageIndex (0-based) with the computer name
// (cut to 31 characters).
void CloseKonfig(int pageIndex, std::string_view computerName);

}  // namespace bv::app
