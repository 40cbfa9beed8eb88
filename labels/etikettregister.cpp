/*
 * Ties the generic keyed-register operations to the label file and to one working label record,
 * both held in a state that belongs to the current core. Opening sets the file handle and clears
 * the record; the select functions then each build a KeyedRegister from that state and pass the
 * call on. EtikettRegModel holds a KeyedRegister of its own over the same file and record.
 */
#include "labels/etikettregister.h"

#include "foundation/codepage.h"
#include "foundation/core.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/nativepath.h"
#include "labels/labeltexts.h"
#include "registers/keyedregister.h"

namespace bv::labels {

namespace {

EtikettRegisterState* Instance() {
    return &CurrentCore().Part<EtikettRegisterState>(CoreSlot::EtikettRegister);
}

TEtikettRec& Working() {
    return EtikettRegister().Etikett;
}

// Two labels whose first lines agree in their first 30 characters get the same key, however much
// the rest differs, so the register cannot hold both.
IsamKeyStr KeyOf(const TEtikettRec& r) {
    return IsamKeyStr(LabelKey(r.Etk.View()));
}

// Only a wholly empty text is filled. One that starts with CR LF stays as it is and gets an empty
// key.
void FillEmpty(TEtikettRec& r) {
    if (r.Etk.Empty()) r.Etk = EmptyEtikettText;
}

// The status line is one line: the label is named by its key, which never
// holds the line break the first 30 characters of a text may.
std::string DeletedText(const TEtikettRec& r) {
    return ForWindow(Tx(LabelText::EtikettDeleted)) + LabelKey(r.Etk.View()) +
           ForWindow(Tx(LabelText::Deleted));
}

KeyedPolicy<TEtikettRec> Policy() {
    return {.KeyOf = KeyOf, .FillEmpty = FillEmpty, .DeletedText = DeletedText};
}

KeyedRegister<TEtikettRec> Keyed() {
    return {EtikettRegister().File, Working(), Policy()};
}

}  // namespace

EtikettRegisterState& EtikettRegister() {
    return *Instance();
}

void ResetEtikettRegister() {
    *Instance() = EtikettRegisterState();
}

std::string EtikettFileName(std::string_view dataDir) {
    return ProgramPathIn(dataDir, "Etikett");
}

bool OpenEtikettRegister(std::string_view dataDir) {
    EtikettRegisterState& s = EtikettRegister();
    s.Open = OpenKeyedRegister(s.File, EtikettFileName(dataDir), EtikettRecLen, EtikettKeyLen,
                               s.Failure);
    ClearRec(s.Etikett);
    return s.Open;
}

bool OpenEtikettRegisterToRead(std::string_view dataDir) {
    EtikettRegisterState& s = EtikettRegister();
    s.Open = OpenKeyedRegisterToRead(s.File, EtikettFileName(dataDir), EtikettRecLen, s.Failure);
    ClearRec(s.Etikett);
    return s.Open;
}

void CloseEtikettRegister() {
    EtikettRegisterState& s = EtikettRegister();
    CloseKeyedRegister(s.File, s.Open);
}

void EtikettFixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                       bool& FileEnd) {
    Keyed().FixtSelect(rtn, sStri, Rc, Exst, FileEnd);
}

bool EtikettAddRecSelect(bool recs, int32_t& dRec) {
    return Keyed().AddRecSelect(recs, dRec);
}

bool EtikettPutRecSelect(int32_t dRec) {
    return Keyed().PutRecSelect(dRec);
}

bool EtikettDelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec, bool recs) {
    return Keyed().DelRecSelect(delRtn, sStri, dRec, recs);
}

// The base only keeps a reference to the register member until it is used.
EtikettRegModel::EtikettRegModel() : ERegModel(register_), register_(Keyed()) {}

// Reads the working record, so the label to be listed must have been read into it first.
std::string EtikettRegModel::FormRegStr() {
    return LabelKey(Working().Etk.View());
}

// True when the register is full: 298 live labels give 298 > 298, which is false, and 299 give
// true. The working record is emptied in either case.
bool EtikettRegModel::CheckBeforeAdding() {
    ClearRec(Working());
    return UsedRecs(EtikettRegister().File) > EtikettMaxRecs - 1;
}

}  // namespace bv::labels
