#include "labels/etikettregister.h"

#include "foundation/codepage.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "isam/change.h"
#include "registers/fileblockopen.h"
#include "registers/storagefailure.h"

namespace {

EtikettRegisterState* Instance() {
    static EtikettRegisterState state;
    return &state;
}

IsamKeyTable EtikettKeyTable() {
    IsamKeyTable t{};
    t.Key[0].KeyLen = EtikettKeyLen;
    t.Key[0].DupsAllowed = 0;
    return t;
}

IsamFileBlockPtr File() {
    return EtikettRegister().File;
}

TEtikettRec& Working() {
    return EtikettRegister().Etikett;
}

IsamKeyStr KeyOf(const TEtikettRec& r) {
    return IsamKeyStr(LabelKey(r.Etk.View()));
}

bool StoredLive(int32_t n, TEtikettRec& stored) {
    GetRec(File(), n, &stored);
    return IsamSuccess() && stored.DataStatus == 0;
}

// Whether the index holds key for record n.
bool KeyedAs(const IsamKeyStr& key, int32_t n) {
    int32_t found = 0;
    FindKey(File(), 1, found, key);
    return IsamSuccess() && found == n;
}

// Writes the working record over live record dRec and keys it by its text,
// inside the caller's change.
bool Rewrite(int32_t dRec) {
    TEtikettRec stored;
    if (!StoredLive(dRec, stored)) return false;
    TEtikettRec& rec = Working();
    if (rec.Etk.Empty()) rec.Etk = "XXX";
    rec.DataStatus = 0;
    const IsamKeyStr oldKey = KeyOf(stored), newKey = KeyOf(rec);
    const bool oldKeyed = KeyedAs(oldKey, dRec);
    const bool changed = oldKey.View() != newKey.View();
    if (oldKeyed && changed) {
        DeleteKey(File(), 1, dRec, oldKey);
        if (!IsamSuccess()) return false;
    }
    if (!oldKeyed || changed) {
        AddKey(File(), 1, dRec, newKey);
        if (!IsamSuccess()) return false;
    }
    PutRec(File(), dRec, &rec);
    return IsamSuccess();
}

}  // namespace

EtikettRegisterState& EtikettRegister() {
    return *Instance();
}

void ResetEtikettRegister() {
    *Instance() = EtikettRegisterState();
}

std::string EtikettFileName(std::string_view dataDir) {
    std::string name(dataDir);
    if (!name.empty() && name.back() != '/') name += '/';
    return name + "Etikett";
}

bool OpenEtikettRegister(std::string_view dataDir) {
    EtikettRegisterState& s = EtikettRegister();
    s.Open = OpenOrCreateFileBlock(s.File, EtikettFileName(dataDir), EtikettRecLen, 1,
                                   EtikettKeyTable(), s.Failure);
    ClearRec(s.Etikett);
    return s.Open;
}

bool OpenEtikettRegisterForReading(std::string_view dataDir, std::string& failure) {
    EtikettRegisterState& s = EtikettRegister();
    const std::string name = EtikettFileName(dataDir);
    s.File = nullptr;
    s.Open = false;
    ClearRec(s.Etikett);
    if (!FileBlockRecLenFits(name, EtikettRecLen, failure)) return false;
    s.Failure.clear();
    if (OpenFileBlockForReading(s.File, name, failure)) {
        s.Open = true;
        return true;
    }
    s.File = nullptr;
    if (failure.empty()) failure = StorageFailureText(name);
    return false;
}

void CloseEtikettRegister() {
    EtikettRegisterState& s = EtikettRegister();
    if (s.Open && s.File) CloseFileBlock(s.File);
    s.File = nullptr;
    s.Open = false;
}

void EtikettFixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                       bool& FileEnd) {
    TEtikettRec read;
    Exst = KeySelectRecord(File(), rtn, IsamKeyStr(sStri.substr(0, EtikettKeyLen)), Rc, FileEnd,
                           &read);
    if (!Exst) return;
    Exst = read.DataStatus == 0;
    if (Exst) Working() = read;
}

bool EtikettAddRecSelect(bool recs, int32_t& dRec) {
    IsamFileBlockPtr fb = File();
    IsamChange change(fb);
    if (!recs) return Rewrite(dRec) && change.Commit();
    TEtikettRec& rec = Working();
    rec.DataStatus = 0;
    int32_t added = 0;
    AddRec(fb, added, &rec);
    if (!IsamSuccess()) return false;
    if (rec.Etk.Empty()) rec.Etk = "XXX";
    PutRec(fb, added, &rec);
    if (!IsamSuccess()) return false;
    AddKey(fb, 1, added, KeyOf(rec));
    if (!IsamSuccess() || !change.Commit()) return false;
    dRec = added;
    return true;
}

bool EtikettPutRecSelect(int32_t dRec) {
    IsamChange change(File());
    return Rewrite(dRec) && change.Commit();
}

bool EtikettDelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec, bool recs) {
    IsamFileBlockPtr fb = File();
    if (delRtn == FindRtn) {
        int32_t found = 0;
        FindKey(fb, 1, found, IsamKeyStr(sStri.substr(0, EtikettKeyLen)));
        dRec = IsamSuccess() ? found : 0;
    }
    if (dRec <= 0 || dRec >= FileLen(fb)) return false;
    TEtikettRec stored;
    if (!StoredLive(dRec, stored)) return false;
    Working() = stored;
    IsamChange change(fb);
    const IsamKeyStr key = KeyOf(stored);
    if (KeyedAs(key, dRec)) {
        DeleteKey(fb, 1, dRec, key);
        if (!IsamSuccess()) return false;
    }
    if (recs) {
        DeleteRec(fb, dRec);
        if (!IsamSuccess()) return false;
    }
    if (!change.Commit()) return false;
    // The status line is one line: the label is named by its key, which
    // never holds the line break the first 30 characters of a text may.
    if (recs)
        ShowMsg(MsgToStatus, Cp("Etikett \"") + LabelKey(stored.Etk.View()) + Cp("\", raderad..."));
    return true;
}

std::string EtikettRegModel::FormRegStr() {
    return LabelKey(Working().Etk.View());
}

bool EtikettRegModel::CheckBeforeAdding() {
    ClearRec(Working());
    return UsedRecs(File()) > EtikettMaxRecs - 1;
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
