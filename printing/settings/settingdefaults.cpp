/*
 * Builds a fresh report or label setting from two constant tables in which row n - 1 belongs to
 * setting n. Each fill function zeroes the record, copies the caller's whole printer block into it
 * and then overwrites margins, columns and fonts, and orientation or paper size where they apply.
 * That order matters, because the block copy would wipe out anything set in the block before it.
 */
#include "printing/settings/settingdefaults.h"

#include <cstring>

#include "foundation/codepage.h"
#include "foundation/programversion.h"

namespace bv::printing {

namespace {

struct ReportDefault {
    const char* name;  // UTF-8
    int16_t orientation;
    const char* face;
    int32_t large, medium, small;  // point sizes
};

// The position is the setting number, so inserting or reordering rows renumbers the settings.
// Names of settings 1 and 5 differ only in the case of the first letter.
constexpr ReportDefault reportDefaults[SettingCount] = {
    {"arial.stående", 1, "Arial", 14, 11, 8},
    {"arial.liggande", 2, "Arial", 14, 11, 8},
    {"Courier.stående", 1, "Courier New", 16, 12, 8},
    {"Courier.liggande", 2, "Courier New", 16, 14, 10},
    {"Arial.stående", 1, "Arial", 14, 11, 8},
    {"Arial.liggande", 2, "Arial", 14, 11, 8},
    {"Proprinter.A3.40,36,16", 1, "Arial", 14, 11, 8},
    {"Arial.stående 8", 1, "Arial", 14, 11, 8},
    {"Arial.stående 9", 1, "Arial", 14, 11, 8},
    {"Arial.stående 10", 1, "Arial", 14, 11, 8},
};

struct LabelDefault {
    const char* name;  // UTF-8
    int32_t xmarg, ymarg;
    uint16_t yh, xw, ydeln, xdeln, xn, yn;
    bool laser;         // settings 1 to 3: the unused fields at 16 and 9588 are 30 and 1
    int16_t paperSize;  // 0: the printer's own
};

// For "Laser 3x8" the columns start at -50, 653 and 1356, a pitch of 703, and the last label ends
// at 1956. The eighth row starts at -20 + 7 * 360 = 2500 and ends at 2820.
constexpr LabelDefault labelDefaults[SettingCount] = {
    {"Laser 3x8", -50, -20, 320, 600, 360, 703, 3, 8, true, 0},
    {"Laser 6x8", 0, 0, 370, 348, 370, 349, 6, 8, true, 0},
    {"Laser 2x8", -30, -10, 300, 900, 356, 1060, 2, 8, true, 0},
    {"Löpande 2x12 I", -50, 0, 230, 900, 254, 1040, 2, 11, false, PaperFanfold8x12},
    {"Löpande 2x12 II", -100, 0, 230, 750, 254, 930, 2, 11, false, PaperFanfold8x12},
    {"Löpande 3x12", -100, 0, 200, 800, 254, 918, 3, 11, false, PaperFanfold8x12},
    {"Resultatremsor I", 80, -30, 300, 1790, 380, 1810, 1, 8, false, PaperFanfold8x12},
    {"Resultatremsor II", 190, -40, 240, 1750, 254, 1800, 1, 12, false, PaperFanfold8x12},
    {"Resultatremsor III", 70, -30, 220, 1850, 254, 1910, 1, 12, false, PaperFanfold8x12},
    {"Giro/Startkort", -60, -40, 1016, 1850, 1016, 1850, 1, 3, false, 0},
};

// Guards the n - 1 index into both tables.
bool InRange(int n) {
    return n >= 1 && n <= SettingCount;
}

void Zero(void* p, size_t n) {
    std::memset(p, 0, n);
}

}  // namespace

std::string DefaultFooterText() {
    return std::string("# ") + ProgramNameAndVersion + " #";
}

std::string ReportSettingDefaultName(int n) {
    return InRange(n) ? Cp(reportDefaults[n - 1].name) : std::string();
}

std::string LabelSettingDefaultName(int n) {
    return InRange(n) ? Cp(labelDefaults[n - 1].name) : std::string();
}

void FillReportSettingDefaults(int n, const PrinterSetupBlock& defaultPrinter, ReportSetting& out) {
    // Also leaves LayoutMark and TextMark zero, so the option bytes behind them are not read in a
    // new setting.
    Zero(&out, sizeof out);
    PrinterSetupBlock& p = out.PrinterSetup;
    p = defaultPrinter;
    // SetMargins leaves the flags copied from defaultPrinter alone, and they decide the unit: 500
    // is half an inch when PsdMarginsPerMilleInch is set, otherwise 5 mm.
    p.PageSetup.SetMargins(500, 500, 100, 0);
    p.Columns = 1;
    // The heights stay 14, 11 and 8 whatever the face and size.
    ReportDefault d = reportDefaults[InRange(n) ? n - 1 : 0];
    p.LargeFont = MakeFontRecord(d.face, d.large, 14, FontBold);
    p.MediumFont = MakeFontRecord(d.face, d.medium, 11, FontBold);
    p.SmallFont = MakeFontRecord(d.face, d.small, 8, FontBold);
    // A number out of range takes the fonts of the first row but keeps the orientation of the
    // captured printer.
    if (InRange(n)) p.DevMode.SetOrientation(d.orientation);
    out.FooterText = DefaultFooterText();
    out.Flags[1] = 1;
    const int32_t divisors[5] = {6, 4, 5, 5, 5};
    for (int i = 0; i < 5; ++i) out.Pictures[i].Divisor = divisors[i];
    // The other four slots have a divisor but stay inactive, and the file names are still empty
    // from the zeroing.
    out.Pictures[0].Active = 1;
}

void FillLabelSettingDefaults(int n, const PrinterSetupBlock& defaultPrinter, LabelSetting& out) {
    Zero(&out, sizeof out);
    PrinterSetupBlock& p = out.PrinterSetup;
    p = defaultPrinter;
    p.PageSetup.SetMargins(0, 0, 0, 0);
    p.Columns = 1;
    p.LargeFont = MakeFontRecord("Courier New", 16, 16, FontBold);
    p.MediumFont = MakeFontRecord("Courier New", 12, 12, FontBold);
    p.SmallFont = MakeFontRecord("Courier New", 10, 10, FontBold);
    out.Etcopies = 1;
    out.Unused24 = 10;
    out.Unused28 = 10;
    // Out of range, the geometry stays zero, including labels per row and rows per sheet; the
    // fonts, Etcopies and the two tens are already in place.
    if (!InRange(n)) return;
    const LabelDefault& d = labelDefaults[n - 1];
    out.EtXmarg = d.xmarg;
    out.EtYmarg = d.ymarg;
    out.EtYh = d.yh;
    out.EtXw = d.xw;
    out.EtYdeln = d.ydeln;
    out.EtXdeln = d.xdeln;
    out.EtXn = d.xn;
    out.EtYn = d.yn;
    out.Unused16 = d.laser ? 30 : 0;
    out.Unused9588 = d.laser ? 1 : 0;
    if (d.paperSize != 0) p.DevMode.SetPaperSize(d.paperSize);
    // Only these two replace the Courier New fonts set above; settings 6 to 9 use the same fanfold
    // paper but keep them.
    if (n == 4 || n == 5) {
        // Fixed-pitch faces of a dot-matrix printer; the heights stay 16, 12, 10.
        p.LargeFont = MakeFontRecord("Courier 5cpi", 15, 16, FontBold);
        p.MediumFont = MakeFontRecord("Courier 10cpi", 15, 12, FontBold);
        p.SmallFont = MakeFontRecord("Courier 17cpi", 15, 10, 0);
    }
}

}  // namespace bv::printing
