/*
 * Moves report and label settings between three places: the environment file, the current settings
 * in memory and the texts of the dialog's controls. Loading reads a setting into PrintSettings(),
 * records its number in Konfig and then fills the view from memory. Saving goes the other way: it
 * parses the numbers, stores everything in memory and then writes to the file. The setting's name
 * is kept in Konfig under its number, so that number must be right before a view is filled.
 * Picture slots bypass the views and work directly on the current report setting.
 */
#include "app/settings/konfigtabs.h"

#include <cstring>

#include "app/apptexts.h"
#include "app/program/programinit.h"
#include "app/settings/envfile.h"
#include "app/settings/konfigfields.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "printing/engine/builtinpictures.h"
#include "printing/engine/picturefile.h"
#include "printing/settings/currentsettings.h"

namespace bv::app {

namespace {

// Indexed by LabelNumber, so the order must be that of the enum. If two entries were swapped, a
// number would be checked against another field's rules.
constexpr const NumberField* LabelFields[LabelNumberCount] = {
    &EtXnField, &EtcopiesField, &EtYnField,    &EtYmargField, &EtXmargField,
    &EtYhField, &EtXwField,     &EtYdelnField, &EtXdelnField,
};

// Setting numbers count from 1: 0 is refused and SettingCount itself is accepted.
bool ValidSettingNo(int n) {
    return n >= 1 && n <= SettingCount;
}

// Opens the environment file for a tab's read; tells why it cannot.
bool OpenForLoad() {
    // Loading opens the file for update just as saving does, so a file that refuses update cannot
    // be shown either.
    if (EnvFile().OpenForUpdate()) return true;
    MyMsg() = ForWindow(Tx(AppText::CannotReadSettings)) + ShownPathText(EnvFile().Path()) + "\"";
    return false;
}

// A shorter text comes back whole. The views hold 1252 text, one byte to a character, so a cut
// cannot split a character.
std::string Cut(std::string_view s, size_t max) {
    return std::string(s.substr(0, max));
}

int32_t GetLabelNumber(const LabelSetting& s, LabelNumber i) {
    switch (i) {
        case LnXn:
            return s.EtXn;
        case LnCopies:
            return s.Etcopies;
        case LnYn:
            return s.EtYn;
        case LnYmarg:
            return s.EtYmarg;
        case LnXmarg:
            return s.EtXmarg;
        case LnYh:
            return s.EtYh;
        case LnXw:
            return s.EtXw;
        case LnYdeln:
            return s.EtYdeln;
        case LnXdeln:
            return s.EtXdeln;
    }
    // Reached only by a value outside the enum.
    return 0;
}

// v lies in the field's range, which the record's field can hold.
void SetLabelNumber(LabelSetting& s, LabelNumber i, int32_t v) {
    switch (i) {
        case LnXn:
            // The casts to uint16_t keep the low 16 bits, so 65537 would end up as 1. The number
            // must therefore be checked before it gets here, as SaveLabelTab does.
            s.EtXn = uint16_t(v);
            break;
        case LnCopies:
            s.Etcopies = v;
            break;
        case LnYn:
            s.EtYn = uint16_t(v);
            break;
        case LnYmarg:
            s.EtYmarg = v;
            break;
        case LnXmarg:
            s.EtXmarg = v;
            break;
        case LnYh:
            s.EtYh = uint16_t(v);
            break;
        case LnXw:
            s.EtXw = uint16_t(v);
            break;
        case LnYdeln:
            s.EtYdeln = uint16_t(v);
            break;
        case LnXdeln:
            s.EtXdeln = uint16_t(v);
            break;
    }
}

void FillFonts(PrinterSetupBlock& block, std::string (&fonts)[FontCount]) {
    for (int f = 0; f < FontCount; ++f) fonts[f] = FontShownText(SetupFont(block, f));
}

std::string PrinterShown(const PrinterSetupBlock& block) {
    return Cut(block.DevMode.DeviceName(), PrinterShownMax);
}

}  // namespace

const NumberField& LabelNumberField(LabelNumber i) {
    return *LabelFields[i];
}

FontRecord& SetupFont(PrinterSetupBlock& block, int f) {
    // Any f other than 0 and 1 gives the small font. The reference points into block, so writing
    // through it changes the setup.
    return f == 0 ? block.LargeFont : f == 1 ? block.MediumFont : block.SmallFont;
}

std::string FontShownText(const FontRecord& rec) {
    // Size 12 and face Arial give (12) "Arial". The limit applies to the whole text, so a very
    // long face name loses its closing quotation mark.
    return Cut("(" + std::to_string(rec.Size) + ") \"" + rec.Name.Str() + "\"", FontShownMax);
}

void FillReportView(ReportTabView& view) {
    ReportSetting& s = PrintSettings().Report;
    KonfigRec& k = Program().Konfig;
    view.Footer = s.FooterText.Str();
    // The number is tested before the name is looked up; with no valid setting number the name is
    // shown empty.
    view.Name = ValidSettingNo(k.ReportSetNo) ? k.ReportSettingName(k.ReportSetNo).Str() : "";
    view.Printer = PrinterShown(s.PrinterSetup);
    FillFonts(s.PrinterSetup, view.Fonts);
    view.Columns = std::to_string(s.PrinterSetup.Columns);
    // Starts at 1, so entry 0 of Active and Divisors keeps whatever the caller's view held.
    for (int slot = 1; slot < SlotCount; ++slot) {
        view.Active[slot] = s.Pictures[slot].Active != 0;
        view.Divisors[slot] = std::to_string(s.Pictures[slot].Divisor);
    }
    view.Layout = SheetLayoutOf(s);
    view.Text = SheetTextOf(s);
}

void FillLabelView(LabelTabView& view) {
    LabelSetting& s = PrintSettings().Label;
    KonfigRec& k = Program().Konfig;
    view.Name = ValidSettingNo(k.LabelSetNo) ? k.LabelSettingName(k.LabelSetNo).Str() : "";
    view.Printer = PrinterShown(s.PrinterSetup);
    FillFonts(s.PrinterSetup, view.Fonts);
    for (int i = 0; i < LabelNumberCount; ++i)
        view.Numbers[i] = std::to_string(GetLabelNumber(s, LabelNumber(i)));
}

bool LoadReportTab(int n, ReportTabView& view) {
    if (!ValidSettingNo(n)) return false;
    {
        // The inner block ends the closer's life before the view is filled. Declared ahead of the
        // open, the closer is also destroyed on the failing return.
        EnvFileCloser closer;
        if (!OpenForLoad()) return false;
        EnvFile().ReadReportSetting(n, PrintSettings().Report);
    }
    // Set only once the file has opened, and before FillReportView, which finds the name by this
    // number.
    Program().Konfig.ReportSetNo = uint8_t(n);
    FillReportView(view);
    return true;
}

bool SaveReportTab(int n, const ReportTabView& view) {
    // Nothing is stored for such an n. The answer is still true, because false is kept for a
    // refused number.
    if (!ValidSettingNo(n)) return true;
    // Numbers are parsed into locals first, so a refusal of the last divisor leaves the setting,
    // its name and ReportSetNo as they were.
    int32_t columns = 0, divisors[SlotCount] = {};
    if (!ParseFieldNumber(RaKolumnField, view.Columns, columns)) return false;
    for (int slot = 1; slot < SlotCount; ++slot)
        if (!ParseFieldNumber(PrBildSizeField, view.Divisors[slot], divisors[slot])) return false;

    ReportSetting& s = PrintSettings().Report;
    KonfigRec& k = Program().Konfig;
    k.ReportSetNo = uint8_t(n);
    s.FooterText = Cut(view.Footer, FooterTextMax);
    k.ReportSettingName(n) = Cut(view.Name, SettingNameMax);
    s.PrinterSetup.Columns = columns;
    for (int slot = 1; slot < SlotCount; ++slot) {
        s.Pictures[slot].Divisor = divisors[slot];
        s.Pictures[slot].Active = view.Active[slot] ? 1 : 0;
    }
    SetSheetLayout(s, view.Layout);
    SetSheetText(s, view.Text);
    // Memory already holds the new values here, and they stay there with the answer true even if
    // the file does not open.
    EnvFileCloser closer;
    if (EnvFile().OpenForUpdate()) EnvFile().WriteReportSetting(n, s);
    return true;
}

bool LoadLabelTab(int n, LabelTabView& view) {
    if (!ValidSettingNo(n)) return false;
    {
        EnvFileCloser closer;
        if (!OpenForLoad()) return false;
        EnvFile().ReadLabelSetting(n, PrintSettings().Label);
    }
    Program().Konfig.LabelSetNo = uint8_t(n);
    FillLabelView(view);
    return true;
}

bool SaveLabelTab(int n, const LabelTabView& view) {
    if (!ValidSettingNo(n)) return true;
    // As in SaveReportTab, all the numbers are parsed before any is stored: if the eighth is
    // refused, the first seven do not reach the record.
    int32_t values[LabelNumberCount] = {};
    for (int i = 0; i < LabelNumberCount; ++i)
        if (!ParseFieldNumber(*LabelFields[i], view.Numbers[i], values[i])) return false;

    LabelSetting& s = PrintSettings().Label;
    KonfigRec& k = Program().Konfig;
    k.LabelSettingName(n) = Cut(view.Name, SettingNameMax);
    for (int i = 0; i < LabelNumberCount; ++i) SetLabelNumber(s, LabelNumber(i), values[i]);
    EnvFileCloser closer;
    if (EnvFile().OpenForUpdate()) {
        k.LabelSetNo = uint8_t(n);
        EnvFile().WriteLabelSetting(n, s);
    }
    return true;
}

bool SetPictureSlotFile(int slot, std::string_view name) {
    // A name of exactly PictureNameMax bytes still passes. A longer one is refused rather than
    // cut, since a shortened path would name a different file.
    if (slot < 0 || slot >= SlotCount || name.size() > size_t(PictureNameMax)) return false;
    SetFieldText(PrintSettings().Report.Pictures[slot].FileName, name);
    return true;
}

bool SlotPicture(int slot, Picture& out) {
    // Cleared first, so a slot out of range leaves an empty picture instead of the caller's old
    // one.
    out = Picture{};
    if (slot < 0 || slot >= SlotCount) return false;
    const std::string name = FieldText(PrintSettings().Report.Pictures[slot].FileName);
    // A name whose file is missing is treated like no name: the built-in picture is shown and no
    // message is set.
    if (name.empty() || !PictureFileExists(name)) {
        out = BuiltinPicture(slot);
        return true;
    }
    if (LoadPictureFile(name, out)) return true;
    // LoadPictureFile was given out itself to fill, so it is emptied again after a failure.
    out = Picture{};
    MyMsg() = "kan ej ladda filen \"" + name + "\"";
    return false;
}

void CloseKonfig(int pageIndex, std::string_view computerName) {
    KonfigRec& k = Program().Konfig;
    // KonfigPage counts from 1: page index 0 is stored as 1. Only the record in memory changes
    // here.
    k.KonfigPage = pageIndex + 1;
    k.ComputerName = Cut(computerName, ComputerNameMax);
}

}  // namespace bv::app
