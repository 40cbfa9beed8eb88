#pragma once
// The state of the one print job, valid from printerinit to printerexit, and
// the helpers the parts of the print engine share. Coordinates are device
// pixels of the printable page, origin top-left, y downwards.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "printing/engine/device.h"
#include "printing/engine/trapport.h"
#include "printing/settings/layer.h"

namespace bv::printing {

// The depth of the font stack and of the position stack.
inline constexpr int PrStackDepth = 12;

struct SavedFont {
    FontDesc Font;  // the font current before the push
    char Kind = 0;
};

struct SavedPos {
    int32_t X = 0, Y = 0;
};

struct PrintJobState {
    bool Started = false;  // between a successful printerinit and printerexit

    uint16_t PageW = 0, PageH = 0;
    int32_t LeftMargin = 0, TopMargin = 0, BottomMargin = 0, ColumnGap = 0;
    int ColumnCount = 1, CurrentColumn = 1;
    int32_t CurX = 0, CurY = 0;
    // Advanced only by the reservations and by PrRule, never by writing text.
    long double UsedHeight = 0;
    uint16_t ReportPage = 1, JobPages = 1;

    FontDesc FontB, FontN, FontS;
    FontDesc Current;  // the font of the device, as the engine set it
    std::array<SavedFont, PrStackDepth> Fonts{};
    int savefontc = 0;
    std::array<SavedPos, PrStackDepth> Positions{};
    int savepos = 0;
    // Metrics of the current font; kept when a refresh fails.
    DeviceFontMetrics Metrics;
    // Metrics of the small font, measured once at the start: the footer zone
    // is three of its lines on every reservation, and measuring it must not
    // take a place on the font stack.
    DeviceFontMetrics MetricsS;

    uint16_t PictureXLimit = 0, PictureRowHeight = 0, PictureBottom = 0;

    void* Owner = nullptr;
    std::unique_ptr<TrapportWindow> Dialog;
    std::unique_ptr<PrinterDevice> Device;
    std::string Title;  // at most 64 characters
};

// The one job of the process.
PrintJobState& PrJob();
// Drops a job in progress unprinted and forgets every state (for tests).
void ResetPrintJob();

// Whether drawing reaches the device: a job whose document was not aborted.
bool PrDrawing();
// The line height of the current font: character height plus external leading.
int PrLineHeight();
// The line height of the small font.
int PrSmallLineHeight();
// Makes font current on the device and reads its metrics; on failure the
// previous metrics stay and the status message says why.
void PrSetCurrentFont(const FontDesc& font);
// Asks the progress dialog whether Cancel was pressed and, if so, aborts the
// printer's document.
void PrHearCancel();
// Lets the user interface process pending events, then hears Cancel.
void PrPumpEvents();

}  // namespace bv::printing
