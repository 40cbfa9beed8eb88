#include "labels/etikettregister.h"

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/nativepath.h"
#include "labels/keyedregister.h"

namespace {

EtikettRegisterState* Instance() {
    static EtikettRegisterState state;
    return &state;
}

TEtikettRec& Working() {
    return EtikettRegister().Etikett;
}

IsamKeyStr KeyOf(const TEtikettRec& r) {
    return IsamKeyStr(LabelKey(r.Etk.View()));
}

void FillEmpty(TEtikettRec& r) {
    if (r.Etk.Empty()) r.Etk = EmptyEtikettText;
}

KeyedRegister<TEtikettRec> Ops() {
    return {EtikettRegister().File, Working(), KeyOf, FillEmpty};
}

IsamKeyStr KeyOfText(std::string_view sStri) {
    return IsamKeyStr(sStri.substr(0, EtikettKeyLen));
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
    Ops().FixtSelect(rtn, KeyOfText(sStri), Rc, Exst, FileEnd);
}

bool EtikettAddRecSelect(bool recs, int32_t& dRec) {
    return Ops().AddRecSelect(recs, dRec);
}

bool EtikettPutRecSelect(int32_t dRec) {
    return Ops().PutRecSelect(dRec);
}

bool EtikettDelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec, bool recs) {
    if (!Ops().DelRecSelect(delRtn, KeyOfText(sStri), dRec, recs)) return false;
    // The status line is one line: the label is named by its key, which
    // never holds the line break the first 30 characters of a text may.
    if (recs)
        ShowMsg(MsgToStatus,
                Cp("Etikett \"") + LabelKey(Working().Etk.View()) + Cp("\", raderad..."));
    return true;
}

std::string EtikettRegModel::FormRegStr() {
    return LabelKey(Working().Etk.View());
}

bool EtikettRegModel::CheckBeforeAdding() {
    ClearRec(Working());
    return UsedRecs(EtikettRegister().File) > EtikettMaxRecs - 1;
}

void EtikettRegModel::FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                                 bool& FileEnd) {
    EtikettFixtSelect(rtn, sStri, Rc, Exst, FileEnd);
}

bool EtikettRegModel::PutRecSelect(int32_t dRec) {
    return EtikettPutRecSelect(dRec);
}

bool EtikettRegModel::AddRecSelect(bool recs, int32_t& dRec) {
    return EtikettAddRecSelect(recs, dRec);
}

bool EtikettRegModel::DelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                                   bool recs) {
    return EtikettDelRecSelect(delRtn, sStri, dRec, recs);
}
