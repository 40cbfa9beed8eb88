/*
 * Pins the default values of the numbered report and label settings, from names and fonts to
 * margins and label geometry. The tests hand a template printer block to a fill function, which
 * combines it with the values belonging to one number, and then read the result back by field or
 * by raw byte offset. The printer's name, its paper size and the page setup flags come through
 * from the template unless a number overrides them, while margins and column count are replaced.
 */
#include "printing/settings/settingdefaults.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/codepage.h"
#include "foundation/programversion.h"

using namespace bv::printing;

namespace {

// A captured default printer with something in every area defaults must keep or replace.
PrinterSetupBlock Template() {
    // Margins 11 to 14 and four columns match none of the expected defaults, so a value left over
    // from the template cannot pass for a default.
    PrinterSetupBlock t = EmptySetupBlock();
    SetFieldText(t.DeviceName, "PDF");
    t.DevModeValid = 1;
    t.DevMode.SetDeviceName("PDF");
    t.DevMode.SetOrientation(1);
    t.DevMode.SetPaperSize(9);
    t.DevMode.SetPrintQuality(600);
    t.PageSetup.SetFlags(PsdReturnDefault | PsdNoWarning);
    t.PageSetup.SetMargins(11, 12, 13, 14);
    t.Columns = 4;
    return t;
}

template <typename T>
const uint8_t* BytesOf(const T& x) {
    // Views the object as raw bytes, so the offsets checked through it depend on the exact layout
    // of the record, padding included.
    return reinterpret_cast<const uint8_t*>(&x);
}

}  // namespace

TEST(ReportDefaults, NamesOrientationAndFontsPerNumber) {
    // The orientation follows the number and not the template, which has 1 throughout: 2, 4 and 6
    // must turn it to 2. The last three columns are the sizes of the large, medium and small font.
    struct {
        int n;
        const char* name;
        int orient;
        const char* face;
        int l, m, s;
    } cases[] = {
        {1, "arial.stående", 1, "Arial", 14, 11, 8},
        {2, "arial.liggande", 2, "Arial", 14, 11, 8},
        {3, "Courier.stående", 1, "Courier New", 16, 12, 8},
        {4, "Courier.liggande", 2, "Courier New", 16, 14, 10},
        {5, "Arial.stående", 1, "Arial", 14, 11, 8},
        {6, "Arial.liggande", 2, "Arial", 14, 11, 8},
        {7, "Proprinter.A3.40,36,16", 1, "Arial", 14, 11, 8},
        {8, "Arial.stående 8", 1, "Arial", 14, 11, 8},
        {10, "Arial.stående 10", 1, "Arial", 14, 11, 8},
    };
    for (auto& c : cases) {
        ReportSetting r;
        FillReportSettingDefaults(c.n, Template(), r);
        const PrinterSetupBlock& p = r.PrinterSetup;
        // Cp turns the UTF-8 literal into the program's single-byte code page; without it, names
        // with letters such as å would differ.
        EXPECT_EQ(ReportSettingDefaultName(c.n), Cp(c.name)) << c.n;
        EXPECT_EQ(p.DevMode.Orientation(), c.orient) << c.n;
        EXPECT_EQ(p.LargeFont.Name, c.face) << c.n;
        EXPECT_EQ(p.SmallFont.Name, c.face) << c.n;
        EXPECT_EQ(p.LargeFont.Size, c.l) << c.n;
        EXPECT_EQ(p.MediumFont.Size, c.m) << c.n;
        EXPECT_EQ(p.SmallFont.Size, c.s) << c.n;
        // Heights stay at 14, 11 and 8 even where the sizes differ, as in number 3 with sizes 16,
        // 12 and 8. Applying a font record lets the height win, so the heights decide how large
        // the text becomes.
        EXPECT_EQ(p.LargeFont.Height, 14) << c.n;
        EXPECT_EQ(p.MediumFont.Height, 11) << c.n;
        EXPECT_EQ(p.SmallFont.Height, 8) << c.n;
        EXPECT_EQ(p.MediumFont.Style, FontBold) << c.n;
    }
}

TEST(ReportDefaults, PrinterFromTemplateWithOwnMarginsAndOneColumn) {
    ReportSetting r;
    // Filling the record with 0x77 first exposes bytes that the defaults fail to write: a zero
    // expected below can then only come from the fill. The cast to void* avoids the compiler's
    // warning about overwriting a class object.
    std::memset(static_cast<void*>(&r), 0x77, sizeof r);
    FillReportSettingDefaults(1, Template(), r);
    const PrinterSetupBlock& p = r.PrinterSetup;
    EXPECT_EQ(FieldText(p.DeviceName), "PDF");
    EXPECT_EQ(p.DevModeValid, 1);
    EXPECT_EQ(p.DevMode.PaperSize(), 9);
    EXPECT_EQ(p.PageSetup.Flags(), PsdReturnDefault | PsdNoWarning);
    EXPECT_EQ(p.PageSetup.MarginLeft(), 500);
    EXPECT_EQ(p.PageSetup.MarginTop(), 500);
    EXPECT_EQ(p.PageSetup.MarginRight(), 100);
    EXPECT_EQ(p.PageSetup.MarginBottom(), 0);
    EXPECT_EQ(p.Columns, 1);
    // The footer names the program and the version it was built as.
    const std::string footer = std::string("# banvimaw32 ") + ProgramVersion + " #";
    EXPECT_EQ(r.FooterText, footer);
    EXPECT_EQ(DefaultFooterText(), footer);
    // Offsets count from the start of the report record. The footer is stored as a length byte at
    // 1026 followed by its text from 1027. The five slots from 10664 on lie 1032 bytes apart
    // (10664 + 1032 = 11696), and the checks address bytes 1025 and 1028 within a slot.
    struct {
        int at;
        uint8_t want;
    } bytes[] = {
        {0, 0},
        {1025, 0},
        {1026, uint8_t(footer.size())},
        {1027, '#'},
        {1091, 0},
        {10640, 0},
        {10641, 1},
        {10642, 0},
        {10660, 0},
        {15955, 0},
        {10664, 0},
        {10664 + 1025, 1},
        {10664 + 1028, 6},  // slot 0
        {11696 + 1025, 0},
        {11696 + 1028, 4},  // slot 1
        {12728 + 1028, 5},
        {13760 + 1028, 5},
        {14792 + 1028, 5},
        {14792 + 1025, 0},
    };
    for (auto& b : bytes) EXPECT_EQ(BytesOf(r)[b.at], b.want) << "offset " << b.at;
}

TEST(LabelDefaults, GeometryPerNumber) {
    // In each row yd is at least yh and xd at least xw, for instance 360 against 320 and 703
    // against 600 in number 1. The counts are not always those in the name: the 2x12 and 3x12
    // settings store 11 for yn.
    struct {
        int n;
        const char* name;
        int32_t xm, ym;
        int yh, xw, yd, xd, xn, yn, u16, u9588, paper;
    } cases[] = {
        {1, "Laser 3x8", -50, -20, 320, 600, 360, 703, 3, 8, 30, 1, 9},
        {2, "Laser 6x8", 0, 0, 370, 348, 370, 349, 6, 8, 30, 1, 9},
        {3, "Laser 2x8", -30, -10, 300, 900, 356, 1060, 2, 8, 30, 1, 9},
        {4, "Löpande 2x12 I", -50, 0, 230, 900, 254, 1040, 2, 11, 0, 0, 40},
        {5, "Löpande 2x12 II", -100, 0, 230, 750, 254, 930, 2, 11, 0, 0, 40},
        {6, "Löpande 3x12", -100, 0, 200, 800, 254, 918, 3, 11, 0, 0, 40},
        {7, "Resultatremsor I", 80, -30, 300, 1790, 380, 1810, 1, 8, 0, 0, 40},
        {8, "Resultatremsor II", 190, -40, 240, 1750, 254, 1800, 1, 12, 0, 0, 40},
        {9, "Resultatremsor III", 70, -30, 220, 1850, 254, 1910, 1, 12, 0, 0, 40},
        {10, "Giro/Startkort", -60, -40, 1016, 1850, 1016, 1850, 1, 3, 0, 0, 9},
    };
    for (auto& c : cases) {
        LabelSetting s;
        FillLabelSettingDefaults(c.n, Template(), s);
        EXPECT_EQ(LabelSettingDefaultName(c.n), Cp(c.name)) << c.n;
        EXPECT_EQ(s.EtXmarg, c.xm) << c.n;
        EXPECT_EQ(s.EtYmarg, c.ym) << c.n;
        EXPECT_EQ(s.EtYh, c.yh) << c.n;
        EXPECT_EQ(s.EtXw, c.xw) << c.n;
        EXPECT_EQ(s.EtYdeln, c.yd) << c.n;
        EXPECT_EQ(s.EtXdeln, c.xd) << c.n;
        EXPECT_EQ(s.EtXn, c.xn) << c.n;
        EXPECT_EQ(s.EtYn, c.yn) << c.n;
        EXPECT_EQ(s.Unused16, c.u16) << c.n;
        EXPECT_EQ(s.Unused9588, c.u9588) << c.n;
        // The template's paper is 9 already, so it is the 40 of numbers 4 to 9 that proves a
        // replacement.
        EXPECT_EQ(s.PrinterSetup.DevMode.PaperSize(), c.paper) << c.n;
        EXPECT_EQ(s.Unused24, 10);
        EXPECT_EQ(s.Unused28, 10);
        EXPECT_EQ(s.Unused32, 0);
        EXPECT_EQ(s.Etcopies, 1);
        EXPECT_EQ(s.PrinterSetup.Columns, 1);
        EXPECT_EQ(s.PrinterSetup.PageSetup.MarginLeft(), 0);
        EXPECT_EQ(s.PrinterSetup.PageSetup.MarginBottom(), 0);
        // Unlike the reports, where the number decides, labels leave the orientation alone.
        EXPECT_EQ(s.PrinterSetup.DevMode.Orientation(), 1);  // the template's
    }
}

TEST(LabelDefaults, FontsAreCourierNewExceptTheFixedPitchDotMatrixSettings) {
    // Numbers 4 and 5 name a separate face for each pitch and store size 15 three times, with a
    // small font that is not bold. Number 6 shares their paper but goes back to Courier New, so
    // the paper size cannot be used to choose the fonts.
    struct {
        int n;
        const char* l;
        const char* m;
        const char* s;
        int size_l, size_m, size_s;
        uint8_t style_s;
    } cases[] = {
        {1, "Courier New", "Courier New", "Courier New", 16, 12, 10, FontBold},
        {4, "Courier 5cpi", "Courier 10cpi", "Courier 17cpi", 15, 15, 15, 0},
        {5, "Courier 5cpi", "Courier 10cpi", "Courier 17cpi", 15, 15, 15, 0},
        {6, "Courier New", "Courier New", "Courier New", 16, 12, 10, FontBold},
    };
    for (auto& c : cases) {
        LabelSetting s;
        FillLabelSettingDefaults(c.n, Template(), s);
        const PrinterSetupBlock& p = s.PrinterSetup;
        EXPECT_EQ(p.LargeFont.Name, c.l) << c.n;
        EXPECT_EQ(p.MediumFont.Name, c.m) << c.n;
        EXPECT_EQ(p.SmallFont.Name, c.s) << c.n;
        EXPECT_EQ(p.LargeFont.Size, c.size_l) << c.n;
        EXPECT_EQ(p.MediumFont.Size, c.size_m) << c.n;
        EXPECT_EQ(p.SmallFont.Size, c.size_s) << c.n;
        // The heights are the same for both font families, so size 15 in numbers 4 and 5 does not
        // follow from them.
        EXPECT_EQ(p.LargeFont.Height, 16) << c.n;
        EXPECT_EQ(p.MediumFont.Height, 12) << c.n;
        EXPECT_EQ(p.SmallFont.Height, 10) << c.n;
        EXPECT_EQ(p.LargeFont.Style, FontBold) << c.n;
        EXPECT_EQ(p.SmallFont.Style, c.style_s) << c.n;
    }
}
