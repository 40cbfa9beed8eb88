/*
 * Walks the picture slots of the report setting, fetches a picture for each active one, finds room
 * for it and draws it framed. The row state passes from the job through PlacePicture and back, so
 * each picture continues where the last one placed left off. Placement is plain arithmetic without
 * the device; drawing comes afterwards.
 */
#include "printing/engine/closingpictures.h"

#include <string>

#include "printing/engine/builtinpictures.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/picturefaults.h"
#include "printing/engine/picturefile.h"
#include "printing/engine/printjob.h"
#include "printing/engine/prpictures.h"
#include "printing/settings/currentsettings.h"

namespace bv::printing {

namespace {

constexpr int SlotCount = 5;
constexpr size_t ShownNameLimit = 128;
// Between two pictures, and between a picture and the row below.
constexpr int Spacing = 2;

// Touching edges do not count: a picture at x 100 with width 100 is clear of one starting at x
// 200.
bool Overlaps(const PicturePlacement& a, int x, int y, int w, int h) {
    return x < a.X + a.W && a.X < x + w && y < a.Y + a.H && a.Y < y + h;
}

bool Clear(const PictureArea& a, int x, int y, int w, int h) {
    if (x < 0 || x + w > a.PageRight) return false;
    for (const PicturePlacement& p : a.Placed)
        if (Overlaps(p, x, y, w, h)) return false;
    return true;
}

// One try with k columns; false when the picture reaches above the last line.
bool TryColumns(const PictureArea& a, PictureRows& r, int k, int w0, int h0, int n,
                PicturePlacement& out) {
    int cw = a.PageW / k;
    int target = (cw - 2 * n) / n;
    double f = double(target) / w0;
    int w = int(w0 * f), h = int(h0 * f);
    int limit = r.XLimit, bottom = r.Bottom, rowHeight = r.RowHeight;
    if (limit - w - Spacing >= 0) {
        limit -= w + Spacing;
    } else {
        if (rowHeight == 0) rowHeight = h;
        bottom -= rowHeight + Spacing;
        rowHeight = 0;
        // A new row starts as the first one did, one picture and its spacing in from the column's
        // right edge: 2400 + 100 - 2 - 798 = 1700 with a left margin of 100.
        limit = cw + a.LeftMargin - Spacing - w;
    }
    if (rowHeight < h) rowHeight = h;
    int x = cw * (k - 1) + limit;
    int y = bottom - h - Spacing;
    // Must come before the casts below, where a negative limit or bottom would wrap to a large
    // uint16_t.
    if (y < a.CurY || y < 0 || bottom < 0 || limit < 0 || w <= 0 || h <= 0) return false;
    if (!Clear(a, x, y, w, h)) return false;
    r.XLimit = uint16_t(limit);
    r.Bottom = uint16_t(bottom);
    r.RowHeight = uint16_t(rowHeight);
    out = {true, x, y, w, h};
    return true;
}

// The picture of a slot: its file when that exists and can be read, else the
// built-in picture of the slot; the name shown is the one used. A file that
// is there but cannot be read is noted: the built-in picture is not the one
// the setting asks for.
Picture SlotPicture(int slot, const PictureSlot& s, std::string& shown) {
    std::string name = FieldText(s.FileName);
    Picture p;
    if (PictureFileExists(name)) {
        if (LoadPictureFile(name, p)) {
            shown = name.substr(0, ShownNameLimit);
            return p;
        }
        NoteUnreadablePicture(name);
    }
    shown = BuiltinPictureName(slot);
    return BuiltinPicture(slot);
}

void Draw(const PicturePlacement& at, const Picture& p) {
    PrintJobState& j = PrJob();
    if (!PrDrawing()) return;
    // The frame takes the full placement and the picture one pixel less on each side: 100 x 50 at
    // (10, 20) passes 11..109 and 21..69 for the picture.
    j.Device->Rectangle(at.X, at.Y, at.X + at.W, at.Y + at.H);
    PrDrawPicture(at.X + 1, at.Y + 1, at.X + at.W - 1, at.Y + at.H - 1, p);
}

}  // namespace

PicturePlacement PlacePicture(const PictureArea& area, PictureRows& rows, int w, int h, int n) {
    PicturePlacement out;
    // TryColumns divides by w and n, so zero must be turned away here.
    if (w <= 0 || h <= 0 || n < 1) return out;
    for (int k = area.CurrentColumn; k <= area.ColumnCount; ++k) {
        PictureRows tried = rows;
        if (TryColumns(area, tried, k, w, h, n, out)) {
            rows = tried;
            return out;
        }
    }
    return PicturePlacement{};
}

void PrClosingPictures() {
    PrintJobState& j = PrJob();
    if (!j.Started) return;
    // CurrentColumn must be at least 1. PictureBottom is not set here and must already hold the
    // line the rows grow up from.
    j.PictureXLimit = uint16_t(j.PageW / j.CurrentColumn + j.LeftMargin);
    j.PictureRowHeight = 0;
    const ReportSetting& setting = PrintSettings().Report;
    PictureArea area{j.PageW,
                     j.LeftMargin,
                     j.CurrentColumn,
                     j.ColumnCount,
                     j.CurY,
                     j.Device ? j.Device->PageWidth() : 0,
                     {}};
    for (int i = 0; i < SlotCount; ++i) {
        if (PrAborted()) return;
        const PictureSlot& s = setting.Pictures[i];
        if (!s.Active) continue;
        std::string shown;
        Picture p = SlotPicture(i, s, shown);
        if (j.Dialog) j.Dialog->SetText(TrapportText::Status5, shown);
        PictureRows rows{j.PictureXLimit, j.PictureRowHeight, j.PictureBottom};
        PicturePlacement at = PlacePicture(area, rows, p.Width, p.Height, s.Divisor);
        j.PictureXLimit = rows.XLimit;
        j.PictureRowHeight = rows.RowHeight;
        j.PictureBottom = rows.Bottom;
        // A picture without room leaves the rows unchanged, so a later, flatter one can still be
        // placed.
        if (!at.Fits) continue;
        area.Placed.push_back(at);
        Draw(at, p);
    }
}

}  // namespace bv::printing
