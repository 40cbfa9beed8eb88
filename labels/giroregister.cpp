/*
 * Binds the generic one-key register operations to giro records. One shared state holds the file
 * handle, the open flag and the working record, and the Giro functions and GiroRegModel all act on
 * it. A register has to be opened before the record operations and closed before another is
 * opened, since there is room for one handle only.
 */
#include "labels/giroregister.h"

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/nativepath.h"
#include "labels/keyedregister.h"

namespace {

GiroRegisterState* Instance() {
    static GiroRegisterState state;
    return &state;
}

TGiroRec& Working() {
    return GiroRegister().Giro;
}

IsamKeyStr KeyOf(const TGiroRec& r) {
    return IsamKeyStr(GiroKey(r));
}

// Runs before the key is built, so a form without a recipient is keyed under "XXX". An empty
// littera is allowed and stays empty.
void FillEmpty(TGiroRec& r) {
    if (r.Mottagare.Empty()) r.Mottagare = "XXX";
}

// Built anew for each call because it copies the file handle, which changes with every open; the
// working record is held by reference, so results land in the shared state.
KeyedRegister<TGiroRec> Ops() {
    return {GiroRegister().File, Working(), KeyOf, FillEmpty};
}

// Stored keys are cut to the same length, so a longer search text can still match.
IsamKeyStr KeyOfText(std::string_view sStri) {
    return IsamKeyStr(sStri.substr(0, GiroKeyLen));
}

}  // namespace

GiroRegisterState& GiroRegister() {
    return *Instance();
}

void ResetGiroRegister() {
    *Instance() = GiroRegisterState();
}

std::string GiroFileName(std::string_view dataDir, Tgirotyp kind) {
    // Relies on the order of Tgirotyp: plusgiro, postgiro and postgiro1 come before bankgiro. A
    // new kind goes to a file by its place in the enum.
    return ProgramPathIn(dataDir, kind < bankgiro ? "giroP" : "giroB");
}

bool OpenGiroRegister(std::string_view dataDir, Tgirotyp kind) {
    GiroRegisterState& s = GiroRegister();
    s.Open =
        OpenKeyedRegister(s.File, GiroFileName(dataDir, kind), GiroRecLen, GiroKeyLen, s.Failure);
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
    // Clears the handle and the flag but leaves the working record and Failure as they are.
    CloseKeyedRegister(s.File, s.Open);
}

void GiroFixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                    bool& FileEnd) {
    // The working record is replaced only when a live record was found; otherwise it keeps its old
    // contents.
    Ops().FixtSelect(rtn, KeyOfText(sStri), Rc, Exst, FileEnd);
}

bool GiroAddRecSelect(bool recs, int32_t& dRec) {
    return Ops().AddRecSelect(recs, dRec);
}

bool GiroPutRecSelect(int32_t dRec) {
    return Ops().PutRecSelect(dRec);
}

bool GiroDelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec, bool recs) {
    if (!Ops().DelRecSelect(delRtn, KeyOfText(sStri), dRec, recs)) return false;
    // The delete has copied the stored record here, so its name is still at hand for the message.
    // Without recs only the key is removed and no message is shown.
    const TGiroRec& r = Working();
    if (recs)
        ShowMsg(MsgToStatus,
                Cp("Girot \"") + r.Mottagare.Str() + "_" + r.Lnr.Str() + Cp("\", raderad..."));
    return true;
}

bool GiroKeyTaken(std::string_view key, int32_t ownRec) {
    const int32_t found = RecOfKey(GiroRegister().File, KeyOfText(key));
    // If record 7 holds the key, the answer is false for ownRec 7 and true for 0 or 8. A free key
    // is found as 0.
    return found != 0 && found != ownRec;
}

std::string GiroRegModel::FormRegStr() {
    return GiroRegStr(Working());
}

bool GiroRegModel::CheckBeforeAdding() {
    ClearRec(Working());
    // True means full: 198 used records still give false, 199 give true. The working record has
    // been cleared in both cases.
    return UsedRecs(GiroRegister().File) > GiroMaxRecs - 1;
}

void GiroRegModel::FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                              bool& FileEnd) {
    GiroFixtSelect(rtn, sStri, Rc, Exst, FileEnd);
}

bool GiroRegModel::PutRecSelect(int32_t dRec) {
    return GiroPutRecSelect(dRec);
}

bool GiroRegModel::AddRecSelect(bool recs, int32_t& dRec) {
    return GiroAddRecSelect(recs, dRec);
}

bool GiroRegModel::DelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                                bool recs) {
    return GiroDelRecSelect(delRtn, sStri, dRec, recs);
}
