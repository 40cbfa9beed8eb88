/*
 * Saves and restores the job's current font and cursor position on two bounded stacks. A font push
 * stores the font being replaced and then makes the new one current, so a pop only has to set the
 * stored font again. savefontc and savepos count the entries in use, so the top entry lies at the
 * count less one.
 */
#include "printing/engine/prstacks.h"

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/numtext.h"
#include "printing/engine/jobstate.h"
#include "printing/engine/prmessages.h"

namespace bv::printing {

namespace {

bool RefuseWhenFull(int depth, const char* text) {
    if (depth < PrStackDepth) return false;
    // The depth shown is the one the push would have reached: 13 on a full stack of 12.
    ShowMsg(PrMsgNotice, NumText(depth + 1, 3) + Cp(text));
    return true;
}

bool Push(const FontDesc& font, char kind) {
    PrintJobState& j = PrJob();
    if (RefuseWhenFull(j.savefontc, PrTextFontStackFull)) return false;
    ++j.savefontc;
    SavedFont& e = j.Fonts[size_t(j.savefontc - 1)];
    // Kind names the new font while Font holds the old one.
    e.Kind = kind;
    e.Font = j.Current;
    PrSetCurrentFont(font);
    return true;
}

}  // namespace

FontDesc PrFontOfKind(char kind) {
    const PrintJobState& j = PrJob();
    FontDesc f;
    switch (kind) {
        case 'B':
        case 'b':
            f = j.FontB;
            break;
        case 'S':
        case 's':
            f = j.FontS;
            break;
        default:
            f = j.FontN;
            break;
    }
    if (kind == 'b' || kind == 'n' || kind == 's') f.SetSize(f.Size / 2);
    return f;
}

bool PrPushFont(char kind) {
    return Push(PrFontOfKind(kind), kind);
}

bool PrPushFontObject(const FontDesc& font) {
    // The kind is the last digit of the depth this entry gets: the tenth is '0'.
    return Push(font, char('0' + (PrJob().savefontc + 1) % 10));
}

void PrPopFont() {
    PrintJobState& j = PrJob();
    if (j.savefontc <= 0) return;
    SavedFont& e = j.Fonts[size_t(j.savefontc - 1)];
    PrSetCurrentFont(e.Font);
    e = SavedFont{};
    --j.savefontc;
}

bool PrPushPos() {
    PrintJobState& j = PrJob();
    if (RefuseWhenFull(j.savepos, PrTextPosStackFull)) return false;
    j.Positions[size_t(j.savepos)] = {j.CurX, j.CurY};
    ++j.savepos;
    return true;
}

void PrPopPos() {
    PrintJobState& j = PrJob();
    if (j.savepos <= 0) return;
    --j.savepos;
    j.CurX = j.Positions[size_t(j.savepos)].X;
    j.CurY = j.Positions[size_t(j.savepos)].Y;
    if (j.Device) j.Device->MoveTo(j.CurX, j.CurY);
}

}  // namespace bv::printing
