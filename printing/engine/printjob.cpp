/*
 * Runs a print job from its setup block to its last footer, with all state in the shared job
 * record. printerinit resets that record, opens the printer, begins the document, lays out the
 * page, and then attaches the dialog and fonts before the first page starts. Only a job that gets
 * this far is marked started, and printerexit acts on that mark. Failures after the device is
 * opened go through one helper that aborts, tells the user and resets.
 */
#include "printing/engine/printjob.h"

#include <string>

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgowner.h"
#include "foundation/numtext.h"
#include "foundation/rounding.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/prcursor.h"
#include "printing/engine/printerport.h"
#include "printing/engine/prmessages.h"
#include "printing/engine/prpage.h"
#include "printing/engine/prstacks.h"

namespace bv::printing {

namespace {

constexpr int MaxColumns = 9;
constexpr double ColumnGapShare = 0.05;

// The device mode handed to the printer: the block's fixed part and its
// driver data, when the block holds one.
bool ModeOfBlock(const PrinterSetupBlock& b, DeviceMode& mode) {
    if (!b.DevModeValid) return false;
    mode.Fixed = b.DevMode;
    int extra = b.DevMode.DriverExtra();
    if (extra >= 1 && extra <= MaxDriverExtra)
        mode.DriverData.assign(b.DriverData, b.DriverData + extra);
    else
        mode.Fixed.SetDriverExtra(0);
    return true;
}

std::string Description(const PrinterSetupBlock& b) {
    std::string d =
        FieldText(b.DeviceName) + "," + FieldText(b.DriverName) + "," + FieldText(b.PortName);
    return d.substr(0, PrDescriptionLimit);
}

// The printer of the block made current; a block naming no printer of this
// machine prints on the current one.
std::unique_ptr<PrinterDevice> OpenPrinter(const PrinterSetupBlock& b) {
    PrinterPort& port = GetPrinterPort();
    DeviceMode mode;
    bool hasMode = ModeOfBlock(b, mode);
    std::string device = FieldText(b.DeviceName);
    // The result is ignored on purpose: if the selection fails, OpenDevice below still works on
    // whichever printer is current.
    if (!device.empty()) port.SelectPrinter(device, hasMode ? &mode : nullptr);
    return port.OpenDevice();
}

FontDesc ReportFont(const FontRecord& rec, int columns) {
    FontDesc f;
    ApplyFontRecord(rec, f);
    // Type shrinks with the column count, so a size of 12 becomes 6 in two columns.
    if (columns > 1) f.SetSize(RoundEven(double(f.Size) / columns));
    return f;
}

// Margins, gap and body of the page; false when the margins leave no body.
bool LayOutPage(PrintJobState& j, const PrinterSetupBlock& b) {
    PrinterDevice& d = *j.Device;
    PrMargins m = PrMarginPixels(b.PageSetup, d.ResolutionX(), d.ResolutionY());
    j.LeftMargin = m.Left;
    j.TopMargin = m.Top;
    j.BottomMargin = m.Bottom;
    int32_t right = m.Right;
    // Several columns need a gap even without a right margin. With page width 4000, left margin
    // 200 and two columns, right becomes 3800 * 0.05 = 190, the gap 95 and the body width 4000 -
    // 200 - 95 = 3705.
    if (j.ColumnCount > 1 && right == 0)
        right = RoundEven((d.PageWidth() - j.LeftMargin) * ColumnGapShare);
    j.ColumnGap = RoundEven(double(right) / j.ColumnCount);
    long w = long(d.PageWidth()) - j.LeftMargin - j.ColumnGap;
    long h = long(d.PageHeight()) - j.TopMargin - j.BottomMargin;
    // Each column needs at least one pixel, and both sizes must fit the 16-bit fields they are
    // stored in.
    if (w < j.ColumnCount || h <= 0 || w > 0xFFFF || h > 0xFFFF) return false;
    j.PageW = uint16_t(w);
    j.PageH = uint16_t(h);
    return true;
}

// Needs the fonts and the page layout in place, since it pushes fonts and computes picture limits
// from the body size.
void StartReport(PrintJobState& j) {
    j.ReportPage = 1;
    j.UsedHeight = 0;
    j.CurX = j.CurY = 0;
    j.CurrentColumn = 1;
    if (j.Dialog) j.Dialog->SetText(TrapportText::SkrivarJobb, j.Title);
    PrPushFont('N');
    PrGotoXY(0, 0);
    PrPushFont('S');
    j.MetricsS = j.Metrics;
    // Computed while font S is pushed, so the three lines kept free at the bottom are lines of
    // that font.
    j.PictureBottom = uint16_t(j.PageH + j.TopMargin - 3 * PrLineHeight());
    // The right limit of the first column without its gap: with the 3705 wide body above, 3705 / 2
    // + 200 = 2052.
    j.PictureXLimit = uint16_t(j.PageW / j.ColumnCount + j.LeftMargin);
    j.PictureRowHeight = 0;
    PrPopFont();
}

void Fail(const char* text) {
    PrintJobState& j = PrJob();
    // The document is aborted before the message and the reset, while the device is still there to
    // do it.
    if (j.Device && j.Device->Printing()) j.Device->Abort();
    ShowMsg(PrMsgNotice, Cp(text));
    ResetPrintJob();
}

}  // namespace

PrMargins PrMarginPixels(const PageSetupBytes& setup, int dpiX, int dpiY) {
    // Units per inch: a margin of 500 at 600 dpi gives 300 pixels with 1000 units, and one of 2540
    // gives 600 pixels otherwise.
    double units = (setup.Flags() & PsdMarginsPerMilleInch) ? 1000.0 : 2540.0;
    double fx = dpiX / units, fy = dpiY / units;
    PrMargins m;
    // A horizontal resolution of 0 or less yields four zero margins.
    if (!(fx > 0)) return m;
    m.Left = RoundEven(setup.MarginLeft() * fx);
    m.Top = RoundEven(setup.MarginTop() * fy);
    m.Right = RoundEven(setup.MarginRight() * fx);
    m.Bottom = RoundEven(setup.MarginBottom() * fy);
    return m;
}

bool printerinit(std::string_view title, const PrinterSetupBlock& setup, void* owner) {
    if (GetPrinterPort().InstalledPrinters().empty()) return false;
    ResetPrintJob();
    PrintJobState& j = PrJob();
    // Kept within 1 to 9, since the layout and the font sizes divide by it: 0 becomes 1 and 12
    // becomes 9.
    j.ColumnCount =
        setup.Columns < 1 ? 1 : (setup.Columns > MaxColumns ? MaxColumns : setup.Columns);
    j.JobPages = 1;
    j.savefontc = 0;
    j.Device = OpenPrinter(setup);
    if (!j.Device) return false;
    j.Title = (std::string(PrProgramName) + ":" + std::string(title)).substr(0, PrTitleLimit);
    j.Device->SetPen(0, 1);
    if (!j.Device->BeginDoc(j.Title.substr(0, PrDocTitleLimit))) {
        Fail(PrTextNoSurface);
        return false;
    }
    // Two blanks at the origin, as a device makes its surface on first use.
    j.Device->TextOut(0, 0, "  ");
    // Runs with the document already begun, so a refusal has to go through Fail to abort it.
    if (!LayOutPage(j, setup)) {
        Fail(PrTextMarginsTooLarge);
        return false;
    }
    // The owner is disabled only after the last step that can fail, so the early returns above
    // have no window to enable again.
    j.Owner = owner;
    if (TrapportPort* port = GetTrapportPort()) {
        port->SetOwnerEnabled(owner, false);
        j.Dialog = port->MakeTrapport(owner);
    }
    if (j.Dialog) {
        j.Dialog->SetText(TrapportText::SkrivarDevice, Description(setup));
        // Paired with the PopMsgOwner in printerexit, which depends on the same Dialog pointer.
        PushMsgOwner(j.Dialog->Handle());
    }
    j.FontB = ReportFont(setup.LargeFont, j.ColumnCount);
    j.FontN = ReportFont(setup.MediumFont, j.ColumnCount);
    j.FontS = ReportFont(setup.SmallFont, j.ColumnCount);
    j.Current = j.Device->Font();
    j.Started = true;
    StartReport(j);
    return true;
}

void printerexit(bool noFooter) {
    PrintJobState& j = PrJob();
    if (!j.Started) return;
    // Comes first because the footer still needs the device, the fonts and the layout that the
    // reset at the end gives up.
    PrFinishPage(noFooter, false, "");
    if (j.Dialog) {
        // The dialog's handle leaves the message owners before the dialog itself is destroyed.
        PopMsgOwner();
        j.Dialog.reset();
    }
    if (j.savefontc != 0) {
        ShowMsg(PrMsgNotice, NumText(j.savefontc, 3) + Cp(PrTextFontStackLeft));
        while (j.savefontc > 0) PrPopFont();
    }
    // Must precede the reset, as the owner is read from the job record.
    if (TrapportPort* port = GetTrapportPort()) port->SetOwnerEnabled(j.Owner, true);
    ResetPrintJob();
}

bool PrAborted() {
    // Called before the test, so an abort it brings about already counts in this answer.
    PrHearCancel();
    const PrintJobState& j = PrJob();
    return j.Device && j.Device->Aborted();
}

PrinterDevice* PrDevice() {
    const PrintJobState& j = PrJob();
    return j.Device && j.Device->Printing() ? j.Device.get() : nullptr;
}

}  // namespace bv::printing
