/*
 * Clears, reads and repairs the packed course records in place. A repair rewrites only the text
 * fields named here; numbers, pictures and reserved bytes stay as read.
 */
#include "registers/records.h"

#include <cstring>

#include "foundation/oem.h"

namespace bv::registers {

namespace {

template <int N>
void Repair(ShortStr<N>& s) {
    // The conversion maps byte for byte, so the length stays as it was.
    if (HasOemLetter(s.View())) s.Assign(OemToAnsiText(s.View()));
}

}  // namespace

void ClearRec(KontrRec& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
}

void ClearRec(TrackRec& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
}

void ClearRec(RutbRec& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.Ruta = NoRuta;
}

void ClearRec(Rutb24Rec& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.Ruta = NoRuta;
}

bool BildDot(const Rutb24Rec& r, int x, int y) {
    if (x < 0 || x >= 48 || y < 0 || y >= 72) return false;
    // Row 37 lies in band 37/24 = 1, strip 13/8 = 1 and bit 7 - 37%8 = 2. Taking y % 8 directly
    // works because a band's 24 rows are three whole strips.
    uint8_t b = r.Bild[y / 24][(y % 24) / 8][x];
    return (b >> (7 - y % 8)) & 1;
}

void RepairLegacyText(KontrRec& r) {
    Repair(r.KodNr);
    for (auto& t : r.R) Repair(t);
}

void RepairLegacyText(TrackRec& r) {
    Repair(r.Bana);
    for (auto& k : r.KodNr) Repair(k);
}

void RepairLegacyText(RutbRec& r) {
    Repair(r.Sokord);
    Repair(r.Text);
}

void RepairLegacyText(Rutb24Rec& r) {
    Repair(r.Sokord);
    Repair(r.Text);
}

}  // namespace bv::registers
