/*
 * Stores one planned control by way of the shared record CourseData().Kontr: Lookup, then the
 * fields, then StoreFound with the same Found, so nothing else may use that record in between.
 */
#include "import/xml/plannedcontrol.h"

#include "foundation/codepage.h"
#include "foundation/numtext.h"
#include "import/importtexts.h"
#include "import/registerlookup.h"
#include "registers/coursedata.h"

namespace bv::import {

bool StorePlannedControl(ImportContext& ctx, const PlannedControl& p) {
    KontrRec& k = CourseData().Kontr;
    const Found f = Lookup(Register::Kontr, p.Code);
    if (f.Fault) {
        ctx.EngineFault();
        return false;
    }
    if (!f.Exst) {
        // Otherwise a new control could take over what the shared record held before.
        ClearRec(k);
        k.KodNr = p.Code;
    }
    for (int b = 0; b < KontrBoxes; ++b) k.R[b] = p.Box[b];
    k.posX = p.PosX;
    k.posY = p.PosY;
    int32_t rc = 0;
    if (!StoreFound(Register::Kontr, f, rc)) {
        ctx.EngineFault();
        return false;
    }
    // Reached only after the store succeeded, so a control that met a fault is neither logged nor
    // counted.
    ctx.ShowRecord(Tx(ImportText::RecordControl) + p.Code + " Record:" + NumText(rc, 4));
    ctx.Print(Tx(f.Exst ? ImportText::ChangedControl : ImportText::AddedControl) + p.Code + "\"");
    ctx.CountRecord(!f.Exst);
    return true;
}

}  // namespace bv::import
