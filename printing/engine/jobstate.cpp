/*
 * Gives the print engine its shared job state and the small operations on it: font changes with
 * their metrics, line heights and cancelling. The state lives in the current core, so callers
 * fetch it through PrJob.
 */
#include "printing/engine/jobstate.h"

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/events.h"
#include "foundation/msgbox.h"
#include "printing/engine/prmessages.h"

namespace bv::printing {

PrintJobState& PrJob() {
    return CurrentCore().Part<PrintJobState>(CoreSlot::PrintJob);
}

void ResetPrintJob() {
    PrintJobState& j = PrJob();
    // Must precede the assignment, which destroys the device along with the old state.
    if (j.Device && j.Device->Printing()) j.Device->Abort();
    j = PrintJobState{};
}

bool PrDrawing() {
    const PrintJobState& j = PrJob();
    return j.Device && j.Device->Printing() && !j.Device->Aborted();
}

int PrLineHeight() {
    const DeviceFontMetrics& m = PrJob().Metrics;
    return m.Height + m.ExternalLeading;
}

int PrSmallLineHeight() {
    const DeviceFontMetrics& m = PrJob().MetricsS;
    return m.Height + m.ExternalLeading;
}

void PrSetCurrentFont(const FontDesc& font) {
    PrintJobState& j = PrJob();
    // Recorded even without a device, so Current holds the font last asked for.
    j.Current = font;
    if (!j.Device) return;
    j.Device->SetFont(font);
    // An aborted document has no surface to measure on; nothing is drawn
    // any more, so the last metrics serve the caller's arithmetic.
    if (j.Device->Aborted()) return;
    DeviceFontMetrics m;
    if (j.Device->Metrics(m))
        j.Metrics = m;
    else
        ShowMsg(PrMsgStatus, Cp(PrTextNoFontMetrics));
}

void PrHearCancel() {
    PrintJobState& j = PrJob();
    if (!j.Dialog || !j.Device || j.Device->Aborted()) return;
    if (j.Dialog->CancelPressed()) j.Device->Abort();
}

void PrPumpEvents() {
    // Events go first, so that a press on Cancel still waiting in the queue is heard in this same
    // call.
    ProcessPendingEvents();
    PrHearCancel();
}

}  // namespace bv::printing
