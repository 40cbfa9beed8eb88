#pragma once
// The print job: one at a time, started from a printer setup block (printer,
// device mode, page setup, fonts, columns) and finished with the last footer.
//
// Idle -> printerinit (true) -> printing, page 1, column 1 -> breaks as the
// reservations demand -> printerexit -> idle. Cancel in the progress dialog
// aborts the printer's document: from then on nothing is drawn, no page is
// begun or ended, while the cursor arithmetic, the counters and the dialog go
// on so that the caller's loop can finish; printerexit still cleans up.
#include <string_view>

#include "printing/engine/device.h"
#include "printing/settings/layer.h"
#include "printing/settings/setupblock.h"

namespace bv::printing {

// The program name that opens the document's title.
inline constexpr const char* PrProgramName = "banvimaw32";
// The longest job title, and the longest title handed to the printer's document.
inline constexpr size_t PrTitleLimit = 64;
inline constexpr size_t PrDocTitleLimit = 32;
// The longest printer description in the progress dialog.
inline constexpr size_t PrDescriptionLimit = 160;

// Starts a job titled title (1252, at most 64 characters) on the printer of
// setup, owned by the window owner (disabled until printerexit). False when
// no printer is installed (nothing shown) or the job could not begin (a
// notice says why); printerexit is then not called.
bool printerinit(std::string_view title, const PrinterSetupBlock& setup, void* owner);
// Finishes the job: the last footer (none with noFooter), the end of the
// document, the clean-up. Does nothing without a started job.
void printerexit(bool noFooter);

bool PrAborted();
// The job's device for callers that draw directly; null without a begun document.
PrinterDevice* PrDevice();

// The page-setup margins in device pixels at resolution dpi: units per inch
// are 1000 when the flags have bit value 8, else 2540.
struct PrMargins {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
PrMargins PrMarginPixels(const PageSetupBytes& setup, int dpiX, int dpiY);

}  // namespace bv::printing
