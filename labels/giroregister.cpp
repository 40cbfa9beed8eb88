/*
 * Ties the keyed-register operations to one giro file at a time and to one working record, both
 * held in the current core's state. The form kind matters only on opening, where it chooses the
 * file; the later calls work on the file the state holds. The register of the right kind must
 * therefore be open before a select, a key check or a count.
 */
#include "labels/giroregister.h"

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/nativepath.h"
#include "labels/labeltexts.h"
#include "registers/keyedregister.h"

namespace bv::labels {

namespace {

GiroRegisterState* Instance() {
    return &CurrentCore().Part<GiroRegisterState>(CoreSlot::GiroRegister);
}

TGiroRec& Working() {
    return GiroRegister().Giro;
}

// The kind is not part of the key, so a plusgiro and a postgiro form with the same recipient and
// littera collide in the file they share.
IsamKeyStr KeyOf(const TGiroRec& r) {
    return IsamKeyStr(GiroKey(r));
}

// GiroFieldsKey puts in the same "XXX" when it foretells the key; the two must stay equal.
void FillEmpty(TGiroRec& r) {
    if (r.Mottagare.Empty()) r.Mottagare = "XXX";
}

std::string DeletedText(const TGiroRec& r) {
    return ForWindow(Tx(LabelText::GiroDeleted)) + r.Mottagare.Str() + "_" + r.Lnr.Str() +
           ForWindow(Tx(LabelText::Deleted));
}

KeyedPolicy<TGiroRec> Policy() {
    return {.KeyOf = KeyOf, .FillEmpty = FillEmpty, .DeletedText = DeletedText};
}

KeyedRegister<TGiroRec> Keyed() {
    return {GiroRegister().File, Working(), Policy()};
}

}  // namespace

GiroRegisterState& GiroRegister() {
    return *Instance();
}

void ResetGiroRegister() {
    *Instance() = GiroRegisterState();
}

std::string GiroFileName(std::string_view dataDir, Tgirotyp kind) {
    // Relies on the order of the enum: plusgiro, postgiro and postgiro1 come before bankgiro.
    return ProgramPathIn(dataDir, kind < bankgiro ? "giroP" : "giroB");
}

bool OpenGiroRegister(std::string_view dataDir, Tgirotyp kind) {
    GiroRegisterState& s = GiroRegister();
    s.Open =
        OpenKeyedRegister(s.File, GiroFileName(dataDir, kind), GiroRecLen, GiroKeyLen, s.Failure);
    // Done after a failed open too, so no form from an earlier register stays in the working
    // record.
    ClearRec(s.Giro);
    return s.Open;
}

bool OpenGiroRegisterToRead(std::string_view dataDir, Tgirotyp kind) {
    GiroRegisterState& s = GiroRegister();
    s.Open = OpenKeyedRegisterToRead(s.File, GiroFileName(dataDir, kind), GiroRecLen, s.Failure);
    ClearRec(s.Giro);
    return s.Open;
}

void CloseGiroRegister() {
    GiroRegisterState& s = GiroRegister();
    CloseKeyedRegister(s.File, s.Open);
}

void GiroFixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                    bool& FileEnd) {
    Keyed().FixtSelect(rtn, sStri, Rc, Exst, FileEnd);
}

bool GiroAddRecSelect(bool recs, int32_t& dRec) {
    return Keyed().AddRecSelect(recs, dRec);
}

bool GiroPutRecSelect(int32_t dRec) {
    return Keyed().PutRecSelect(dRec);
}

bool GiroDelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec, bool recs) {
    return Keyed().DelRecSelect(delRtn, sStri, dRec, recs);
}

// The key must be built by the GiroKey rule, cut included, to match what the index holds.
bool GiroKeyTaken(std::string_view key, int32_t ownRec) {
    return KeyTakenByOther(GiroRegister().File, IsamKeyStr(key), ownRec);
}

// The base only keeps a reference to the register member until it is used.
GiroRegModel::GiroRegModel() : ERegModel(register_), register_(Keyed()) {}

std::string GiroRegModel::FormRegStr() {
    return GiroRegStr(Working());
}

// True when the file is full: 198 live forms still leave room for one, 199 do not. Plusgiro and
// postgiro forms share a file and so share this limit. The working record is emptied whatever the
// answer.
bool GiroRegModel::CheckBeforeAdding() {
    ClearRec(Working());
    return UsedRecs(GiroRegister().File) > GiroMaxRecs - 1;
}

}  // namespace bv::labels
