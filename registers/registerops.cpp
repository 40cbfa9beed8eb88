#include "registers/registerops.h"

#include <algorithm>
#include <type_traits>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "isam/change.h"
#include "registers/coursedata.h"
#include "registers/recordkey.h"

namespace {

void SetRecNr(KontrRec&, int32_t) {}
void SetRecNr(TrackRec&, int32_t) {}
// The field holds 16 bits; larger record numbers keep their low bits.
void SetRecNr(RutbRec& r, int32_t n) {
    r.RecNr = uint16_t(n);
}
void SetRecNr(Rutb24Rec& r, int32_t n) {
    r.RecNr = uint16_t(n);
}

// Calls fn(fileblock, working record) for the register.
template <class Fn>
auto WithRegister(Register reg, Fn fn) {
    CourseDataState& s = CourseData();
    switch (reg) {
        case Register::Kontr:
            return fn(s.KontrFile, s.Kontr);
        case Register::Track:
            return fn(s.TrackFile, s.Track);
        case Register::Desc:
            break;
    }
    if (DescInForce() == DescGeneration::Newer) return fn(s.Rutb24File, s.Rutb24);
    return fn(s.RutbFile, s.Rutb);
}

template <class Rec>
void Select(IsamFileBlockPtr fb, Rec& rec, FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc,
            bool& Exst, bool& FileEnd) {
    Exst = KeySelectRecord(fb, rtn, IsamKeyStr(sStri), Rc, FileEnd, &rec);
    if (!Exst) return;
    RepairLegacyText(rec);
    Exst = rec.DataStatus == 0;
}

// Whether record n holds a live record. Writing over a free slot would break
// the free chain its status word links.
template <class Rec>
bool StoredLive(IsamFileBlockPtr fb, int32_t n, Rec& stored) {
    GetRec(fb, n, &stored);
    return IsamSuccess() && stored.DataStatus == 0;
}

// Whether the index holds key for record n.
bool KeyedAs(IsamFileBlockPtr fb, std::string_view key, int32_t n) {
    int32_t found = 0;
    FindKey(fb, 1, found, IsamKeyStr(key));
    return IsamSuccess() && found == n;
}

template <class Rec>
bool RefusedRekey(const Rec&, const Rec&) {
    return false;
}
// Courses name their controls by code: a control some course lists keeps it.
bool RefusedRekey(const KontrRec& stored, const KontrRec& rec) {
    KontrRec was = stored;
    RepairLegacyText(was);
    if (was.KodNr.View() == rec.KodNr.View() || !ControlInUse(was.KodNr.View())) return false;
    ShowMsg(MsgToStatus, RekeyRefusedText(was.KodNr.View()));
    return true;
}

// Writes the working record over live record dRec and keys it as its key
// field says: a key the record held under another text leaves the index, a
// missing one is entered. Inside the caller's change.
template <class Rec>
bool Rewrite(IsamFileBlockPtr fb, Rec& rec, int32_t dRec) {
    Rec stored;
    if (!StoredLive(fb, dRec, stored)) return false;
    if (KeyField(rec).Empty()) KeyField(rec) = "XXX";
    if (RefusedRekey(stored, rec)) return false;
    rec.DataStatus = 0;
    const std::string oldKey = KeyField(stored).Str(), newKey = KeyField(rec).Str();
    const bool oldKeyed = KeyedAs(fb, oldKey, dRec);
    if (oldKeyed && oldKey != newKey) {
        DeleteKey(fb, 1, dRec, IsamKeyStr(oldKey));
        if (!IsamSuccess()) return false;
    }
    if (!oldKeyed || oldKey != newKey) {
        AddKey(fb, 1, dRec, IsamKeyStr(newKey));
        if (!IsamSuccess()) return false;
    }
    // The record last: the key pages' before-images then go into the same
    // flush of the journal as the record's image.
    PutRec(fb, dRec, &rec);
    return IsamSuccess();
}

std::string DeletedText(const RutbRec&) {
    return {};
}
std::string DeletedText(const Rutb24Rec& r) {
    return Cp("Rutbeskrivningen \"") + r.Sokord.Str() + Cp("\", raderad...");
}
std::string DeletedText(const KontrRec& r) {
    return Cp("Kontroll ,kodnr. \"") + r.KodNr.Str() + Cp("\", raderad...");
}
std::string DeletedText(const TrackRec& r) {
    return Cp("Banan \"") + r.Bana.Str() + Cp("\", raderad...");
}

template <class Rec>
bool RefusedByUsage(const Rec&) {
    return false;
}
bool RefusedByUsage(const KontrRec& stored) {
    KontrRec r = stored;
    RepairLegacyText(r);
    if (!ControlInUse(r.KodNr.View())) return false;
    ShowMsg(MsgToStatus, Cp("Kan ej radera denna kontroll då den används av någon bana."));
    return true;
}

}  // namespace

bool KeySelectRecord(IsamFileBlockPtr fb, FixtRtnTypes rtn, const IsamKeyStr& key, int32_t& Rc,
                     bool& FileEnd, void* record) {
    IsamKeyStr k = key;
    const int32_t last = FileLen(fb) - 1;
    FileEnd = false;
    bool success = true;
    switch (rtn) {
        case FindRtn:
            FindKey(fb, 1, Rc, k);
            success = IsamSuccess();
            break;
        case NextRtn:
            NextKey(fb, 1, Rc, k);
            success = IsamSuccess();
            FileEnd = !success;
            break;
        case SearchRtn:
            SearchKey(fb, 1, Rc, k);
            success = IsamSuccess();
            break;
        case ClearRtn:
            ClearKey(fb, 1);
            success = IsamSuccess();
            Rc = 0;
            break;
        case FindRcRtn:
        case RcRtn:
        case PrevRtn:
            break;
    }
    FileEnd = FileEnd || Rc > last;
    const bool there = !FileEnd && success && Rc > 0;
    FileEnd = !there;
    if (!there) return false;
    GetRec(fb, Rc, record);
    if (IsamSuccess()) return true;
    FileEnd = true;
    return false;
}

IsamFileBlockPtr RegisterFileBlock(Register reg) {
    return WithRegister(reg, [](IsamFileBlockPtr fb, const auto&) { return fb; });
}

void FixtSelect(Register reg, FixtRtnTypes FixtRtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                bool& FileEnd) {
    WithRegister(reg, [&](IsamFileBlockPtr fb, auto& rec) {
        Select(fb, rec, FixtRtn, sStri, Rc, Exst, FileEnd);
    });
}

// Each operation is one change of the register's fileblock: after a crash
// at any point the register holds the record with its key as before the
// operation or as after it. A step the engine refuses (a duplicate key)
// undoes the whole operation.
bool AddRecSelect(Register reg, bool recs, int32_t& dRec) {
    return WithRegister(reg, [&](IsamFileBlockPtr fb, auto& rec) {
        IsamChange change(fb);
        if (!recs) return Rewrite(fb, rec, dRec) && change.Commit();
        int32_t added = 0;
        rec.DataStatus = 0;
        AddRec(fb, added, &rec);
        if (!IsamSuccess()) return false;
        SetRecNr(rec, added);
        if (KeyField(rec).Empty()) KeyField(rec) = "XXX";
        PutRec(fb, added, &rec);
        if (!IsamSuccess()) return false;
        AddKey(fb, 1, added, IsamKeyStr(KeyField(rec).View()));
        if (!IsamSuccess() || !change.Commit()) return false;
        dRec = added;
        return true;
    });
}

namespace {

bool PutRecord(Register reg, int32_t dRec) {
    return WithRegister(reg, [&](IsamFileBlockPtr fb, auto& rec) {
        IsamChange change(fb);
        return Rewrite(fb, rec, dRec) && change.Commit();
    });
}

bool DeleteRecord(Register reg, FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                  bool recs) {
    return WithRegister(reg, [&](IsamFileBlockPtr fb, auto& rec) {
        using Rec = std::remove_reference_t<decltype(rec)>;
        if (delRtn == FindRtn) {
            int32_t found = 0;
            FindKey(fb, 1, found, IsamKeyStr(sStri));
            dRec = IsamSuccess() ? found : 0;
        }
        if (dRec <= 0 || dRec >= FileLen(fb)) return false;
        // Read into a copy first: a refused or impossible deletion leaves the
        // working record as it was.
        Rec stored;
        if (!StoredLive(fb, dRec, stored)) return false;
        if (recs && RefusedByUsage(stored)) return false;
        rec = stored;
        RepairLegacyText(rec);
        IsamChange change(fb);
        // A record an interrupted change of an earlier version left without
        // its key has none to remove.
        const std::string key = KeyField(stored).Str();
        if (KeyedAs(fb, key, dRec)) {
            DeleteKey(fb, 1, dRec, IsamKeyStr(key));
            if (!IsamSuccess()) return false;
        }
        if (recs) {
            DeleteRec(fb, dRec);
            if (!IsamSuccess()) return false;
        }
        if (!change.Commit()) return false;
        if (recs) ShowMsg(MsgToStatus, DeletedText(rec));
        return true;
    });
}

// Only the newer descriptions are edited: the older ones are read only.
bool DescEditable() {
    return CourseData().OpenDesc == DescGeneration::Newer && DescInForce() == DescGeneration::Newer;
}

}  // namespace

bool PutRecSelect(Register reg, int32_t dRec) {
    if (reg == Register::Desc) return false;
    return PutRecord(reg, dRec);
}

bool DelRecSelect(Register reg, FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                  bool recs) {
    if (reg == Register::Desc) return false;
    return DeleteRecord(reg, delRtn, sStri, dRec, recs);
}

bool PutDescSelect(int32_t dRec) {
    return DescEditable() && PutRecord(Register::Desc, dRec);
}

bool DelDescSelect(int32_t& dRec) {
    return DescEditable() && DeleteRecord(Register::Desc, RcRtn, "", dRec, true);
}

std::string WorkingRecordBytes(Register reg) {
    return WithRegister(reg, [](IsamFileBlockPtr, const auto& rec) {
        return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
    });
}

std::string RekeyRefusedText(std::string_view kodNr) {
    return Cp("Kan ej ändra kontrollkoden \"") + std::string(kodNr) +
           Cp("\" då kontrollen används av någon bana.");
}

bool ControlInUse(std::string_view kodNr) {
    IsamFileBlockPtr fb = CourseData().TrackFile;
    TrackRec t;
    int32_t ref = 0;
    IsamKeyStr key;
    ClearKey(fb, 1);
    if (!IsamSuccess()) return true;
    for (;;) {
        NextKey(fb, 1, ref, key);
        if (!IsamSuccess()) return IsamErrorClass() != 1;
        GetRec(fb, ref, &t);
        if (!IsamSuccess()) return true;
        if (t.DataStatus != 0) continue;
        RepairLegacyText(t);
        int n = std::clamp<int>(t.Antal, 0, MaxCourseControls);
        for (int i = 0; i < n; ++i)
            if (t.KodNr[i].View() == kodNr) return true;
    }
}
