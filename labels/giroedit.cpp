/*
 * Carries a giro record to and from plain dialog fields, checks the fields and prints the record.
 * GiroFieldsOf fills the fields and StoreGiroFields writes them back; GiroCheckText belongs before
 * the store and needs the register open. PrintGiro takes no fields but draws the working record,
 * so edits must be stored there first.
 */
#include "labels/giroedit.h"

#include <charconv>

#include "foundation/codepage.h"
#include "labels/girodraw.h"
#include "labels/giroregister.h"
#include "labels/labelprint.h"
#include "labels/labeltexts.h"
#include "printing/engine/printengine.h"

namespace bv::labels {

int32_t GiroAmountMax(Tgirotyp kind) {
    return kind == postgiro ? 9999 : 999999;
}

NumberFieldRule GiroAmountField(Tgirotyp kind) {
    return {"att betala", 0, GiroAmountMax(kind), true, 0};
}

NumberFieldRule GiroCopiesField() {
    return {"kopior", 1, GiroCopiesMax, false, std::nullopt};
}

std::string GiroKeyTakenText(std::string_view key) {
    return ForWindow(Tx(LabelText::GiroKeyTaken)) + std::string(key) +
           ForWindow(Tx(LabelText::GiroKeyTakenEnd));
}

// Recipient and littera are cut here as the record cuts them when stored; otherwise the check
// would look for another key than the one entered. A littera "ABC" counts as "AB". "XXX" has to
// match what the register fills in for an empty recipient.
std::string GiroFieldsKey(const GiroFields& f) {
    const std::string_view name(f.Mottagare);
    return GiroKey(name.empty() ? "XXX" : name.substr(0, GiroLineFieldMax),
                   std::string_view(f.Lnr).substr(0, GiroLnrFieldMax));
}

GiroFields GiroFieldsOf(const TGiroRec& r) {
    GiroFields f;
    f.Text = GiroText(r);
    f.Address = GiroAddress(r);
    f.TillG = r.TillG.Str();
    f.Mottagare = r.Mottagare.Str();
    f.Lnr = r.Lnr.Str();
    f.EgetKonto = r.EgetKonto.Str();
    f.Referens = r.Referens.Str();
    const std::string_view a = r.AttBetala.View();
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(a.data(), a.data() + a.size(), n);
    // The whole text must be a number that fits: "1250" gives 1250, while "12.50", "-5", an empty
    // text and one too large for 32 bits give 0.
    f.Amount = ec == std::errc() && end == a.data() + a.size() && n >= 0 ? n : 0;
    return f;
}

void StoreGiroFields(const GiroFields& f, Tgirotyp kind, TGiroRec& r) {
    SetGiroText(r, f.Text);
    SetGiroAddress(r, f.Address);
    r.TillG = f.TillG;
    r.Mottagare = f.Mottagare;
    r.Lnr = f.Lnr;
    r.EgetKonto = f.EgetKonto;
    r.Referens = f.Referens;
    const bool zeroShown = kind == bankgiro || kind == bankgiro1;
    r.AttBetala = f.Amount == 0 && !zeroShown ? std::string() : std::to_string(f.Amount);
}

std::string GiroCheckText(const GiroFields& f, int32_t ownRec) {
    const std::string key = GiroFieldsKey(f);
    // The key is tested first, so when both checks fail the user is told about the key.
    if (GiroKeyTaken(key, ownRec)) return GiroKeyTakenText(key);
    if (!GiroAccountsOk(f.TillG, f.EgetKonto)) return Cp(GiroAccountFailedText);
    return {};
}

bool PrintGiro(Tgirotyp kind, int32_t n, void* owner) {
    if (n <= 0) return false;
    const bool started = LabelPrintStart(GiroPrintTitle, owner);
    if (started) {
        PrShowStatus(1, ForWindow(Tx(LabelText::GiroPrinting)));
        const LabelDrawOp draw = GiroDrawOp(kind);
        for (int32_t i = 1; i <= n && !PrAborted(); ++i) {
            PrShowCounts(i, n);
            LabelPrintNext(draw, {});
        }
    }
    // The abort state is read before the job is ended, and LabelPrintEnd runs even when the start
    // failed.
    const bool printed = started && !PrAborted();
    LabelPrintEnd();
    return printed;
}

}  // namespace bv::labels
