/*
 * Reads and fills the text fields of the giro record and derives its key and list line. The key is
 * built from loose strings, so that dialog fields and a stored record go through the same rule.
 */
#include "labels/girorec.h"

#include "foundation/checkdigit.h"
#include "printing/settings/setupblock.h"

namespace bv::labels {

void ClearRec(TGiroRec& r) {
    r = TGiroRec{};
}

std::string GiroText(const TGiroRec& r) {
    return FieldText(r.gtxt);
}

std::string GiroAddress(const TGiroRec& r) {
    return FieldText(r.gadrtxt);
}

void SetGiroText(TGiroRec& r, std::string_view text) {
    SetFieldText(r.gtxt, text);
}

void SetGiroAddress(TGiroRec& r, std::string_view text) {
    SetFieldText(r.gadrtxt, text);
}

std::string GiroKey(std::string_view mottagare, std::string_view lnr) {
    std::string key(mottagare);
    if (!lnr.empty()) key += "_" + std::string(lnr);
    // The cut comes after joining, so a long recipient pushes the littera out: 29 characters with
    // "AB" keep only the "_", and 30 keep nothing of it.
    return key.substr(0, GiroKeyLen);
}

std::string GiroKey(const TGiroRec& r) {
    return GiroKey(r.Mottagare.View(), r.Lnr.View());
}

std::string GiroRegStr(const TGiroRec& r) {
    std::string line = r.TillG.Str();
    // Without the length test, resize would cut a longer number.
    if (line.size() < GiroListAccountWidth) line.resize(GiroListAccountWidth, '.');
    line += " " + r.Mottagare.Str();
    if (!r.Lnr.Empty()) line += "_" + r.Lnr.Str();
    return line;
}

bool GiroAccountsOk(std::string_view tillG, std::string_view egetKonto) {
    return CheckDigitOk(tillG) && CheckDigitOk(egetKonto);
}

}  // namespace bv::labels
