/*
 * Routes each register operation to the fileblock and working record in CourseData() that its
 * Register value selects, wraps the two in a KeyedRegister built for that one call, and lets it do
 * the work. What differs between the registers sits in the policy PolicyOf picks by record type:
 * refusals tied to the usage rule, the status text of a delete, the record number in a
 * description. ControlInUse instead reads the course file directly, into a record of its own, so
 * checking a control leaves the working course untouched. CourseRegister forwards to the same free
 * functions.
 */
#include "registers/registerops.h"

#include <algorithm>
#include <type_traits>

#include "foundation/codepage.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "registers/controlcode.h"
#include "registers/coursedata.h"
#include "registers/keyedregister.h"
#include "registers/recordkey.h"
#include "registers/registertexts.h"

namespace bv::registers {

namespace {

template <class Rec>
IsamKeyStr KeyOf(const Rec& r) {
    return IsamKeyStr(KeyField(r).View());
}
template <class Rec>
void FillEmpty(Rec& r) {
    // The record itself gets the "XXX", not just its key, so the two agree. As the key is unique,
    // a register can hold only one such record.
    if (KeyField(r).Empty()) KeyField(r) = "XXX";
}
template <class Rec>
void Repair(Rec& r) {
    RepairLegacyText(r);
}
// The field holds 16 bits; larger record numbers keep their low bits.
template <class Rec>
void SetRecNr(Rec& r, int32_t n) {
    r.RecNr = uint16_t(n);
}

// Courses name their controls by code: a control some course lists keeps it,
// and is not deleted.
bool RefusedRekey(const KontrRec& stored, const KontrRec& rec) {
    // The stored bytes may still be code page 850 while the edited record was repaired on reading,
    // so the old code is converted before the two are compared. Otherwise an untouched code with
    // an old letter would look changed, and the rewrite could be refused.
    KontrRec was = stored;
    RepairLegacyText(was);
    if (was.KodNr.View() == rec.KodNr.View() || !ControlInUse(was.KodNr.View())) return false;
    ShowMsg(MsgToStatus, RekeyRefusedText(was.KodNr.View()));
    return true;
}
bool RefusedByUsage(const KontrRec& stored) {
    KontrRec r = stored;
    RepairLegacyText(r);
    if (!ControlInUse(r.KodNr.View())) return false;
    ShowMsg(MsgToStatus, ForWindow(Tx(RegisterText::DeleteRefused)));
    return true;
}

std::string KontrDeletedText(const KontrRec& r) {
    return ForWindow(Tx(RegisterText::KontrDeleted)) + r.KodNr.Str() +
           ForWindow(Tx(RegisterText::Deleted));
}
std::string TrackDeletedText(const TrackRec& r) {
    return ForWindow(Tx(RegisterText::TrackDeleted)) + r.Bana.Str() +
           ForWindow(Tx(RegisterText::Deleted));
}

// What the course-data registers share: the key field, "XXX" for an empty
// one, the repair of old texts as read.
template <class Rec>
KeyedPolicy<Rec> CoursePolicy() {
    return {.KeyOf = KeyOf<Rec>,
            .FillEmpty = FillEmpty<Rec>,
            .Repair = Repair<Rec>,
            .ReadsDeleted = true};
}
// A non-template overload wins over the template below for its own record type, so control and
// course records, which have no RecNr, stay clear of SetRecNr.
KeyedPolicy<KontrRec> PolicyOf(const KontrRec&) {
    KeyedPolicy<KontrRec> p = CoursePolicy<KontrRec>();
    p.RefusesRewrite = RefusedRekey;
    p.RefusesDelete = RefusedByUsage;
    p.DeletedText = KontrDeletedText;
    return p;
}
KeyedPolicy<TrackRec> PolicyOf(const TrackRec&) {
    KeyedPolicy<TrackRec> p = CoursePolicy<TrackRec>();
    p.DeletedText = TrackDeletedText;
    return p;
}
// A description carries its own record number.
template <class Rec>
KeyedPolicy<Rec> PolicyOf(const Rec&) {
    KeyedPolicy<Rec> p = CoursePolicy<Rec>();
    p.Number = SetRecNr<Rec>;
    return p;
}
std::string DescDeletedText(const Rutb24Rec& r) {
    return ForWindow(Tx(RegisterText::DescDeleted)) + r.Sokord.Str() +
           ForWindow(Tx(RegisterText::Deleted));
}
KeyedPolicy<Rutb24Rec> PolicyOf(const Rutb24Rec& r) {
    // The explicit template argument picks the general template, which sets the record number. A
    // plain PolicyOf(r) would prefer this overload and call itself without end.
    KeyedPolicy<Rutb24Rec> p = PolicyOf<Rutb24Rec>(r);
    p.DeletedText = DescDeletedText;
    return p;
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
    // Desc has no fixed file: the generation is asked for at each call, and fileblock and record
    // type are chosen together.
    if (DescInForce() == DescGeneration::Newer) return fn(s.Rutb24File, s.Rutb24);
    return fn(s.RutbFile, s.Rutb);
}

// Calls fn(keyed register) for the register.
template <class Fn>
auto WithKeyed(Register reg, Fn fn) {
    return WithRegister(reg, [&](IsamFileBlockPtr& fb, auto& rec) {
        using Rec = std::remove_reference_t<decltype(rec)>;
        KeyedRegister<Rec> keyed(fb, rec, PolicyOf(rec));
        return fn(keyed);
    });
}

// Only the newer descriptions are edited: the older ones are read only.
bool DescEditable() {
    return CourseData().OpenDesc == DescGeneration::Newer && DescInForce() == DescGeneration::Newer;
}

}  // namespace

IsamFileBlockPtr RegisterFileBlock(Register reg) {
    return WithRegister(reg, [](IsamFileBlockPtr fb, const auto&) { return fb; });
}

void FixtSelect(Register reg, FixtRtnTypes FixtRtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                bool& FileEnd) {
    WithKeyed(reg, [&](RegisterAccess& r) { r.FixtSelect(FixtRtn, sStri, Rc, Exst, FileEnd); });
}

bool AddRecSelect(Register reg, bool recs, int32_t& dRec) {
    return WithKeyed(reg, [&](RegisterAccess& r) { return r.AddRecSelect(recs, dRec); });
}

// Descriptions are written only through AddRecSelect, and never deleted
// through DelRecSelect.
bool PutRecSelect(Register reg, int32_t dRec) {
    if (reg == Register::Desc) return false;
    return WithKeyed(reg, [&](RegisterAccess& r) { return r.PutRecSelect(dRec); });
}

bool DelRecSelect(Register reg, FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                  bool recs) {
    if (reg == Register::Desc) return false;
    return WithKeyed(reg,
                     [&](RegisterAccess& r) { return r.DelRecSelect(delRtn, sStri, dRec, recs); });
}

bool PutDescSelect(int32_t dRec) {
    return DescEditable() &&
           WithKeyed(Register::Desc, [&](RegisterAccess& r) { return r.PutRecSelect(dRec); });
}

bool DelDescSelect(int32_t& dRec) {
    // RcRtn names the record by dRec, so the search text stays empty. When the descriptions are
    // not editable, && gives false before the register is touched.
    return DescEditable() && WithKeyed(Register::Desc, [&](RegisterAccess& r) {
               return r.DelRecSelect(RcRtn, "", dRec, true);
           });
}

void CourseRegister::FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                                bool& FileEnd) {
    // The namespace is spelled out because the bare name would find this member function first,
    // whose parameters do not fit.
    registers::FixtSelect(reg_, rtn, sStri, Rc, Exst, FileEnd);
}

bool CourseRegister::AddRecSelect(bool recs, int32_t& dRec) {
    return registers::AddRecSelect(reg_, recs, dRec);
}

bool CourseRegister::PutRecSelect(int32_t dRec) {
    return registers::PutRecSelect(reg_, dRec);
}

bool CourseRegister::DelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                                  bool recs) {
    return registers::DelRecSelect(reg_, delRtn, sStri, dRec, recs);
}

std::string WorkingRecordBytes(Register reg) {
    return WithRegister(reg, [](IsamFileBlockPtr, const auto& rec) {
        return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
    });
}

std::string RekeyRefusedText(std::string_view kodNr) {
    return ForWindow(Tx(RegisterText::RekeyRefused)) + std::string(kodNr) +
           ForWindow(Tx(RegisterText::RekeyRefusedEnd));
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
        // Running out of keys is the ordinary end and gives false. Another error class gives true,
        // so a control is kept rather than deleted after an incomplete walk.
        if (!IsamSuccess()) return IsamErrorClass() != IsamClassNotFound;
        GetRec(fb, ref, &t);
        if (!IsamSuccess()) return true;
        if (t.DataStatus != 0) continue;
        // The refusals above pass a repaired code, so the course's codes must be converted too
        // before they are compared.
        RepairLegacyText(t);
        // Antal comes from the file and is bounded before it limits the index into KodNr: 40 reads
        // 35 codes, -1 reads none.
        int n = std::clamp<int>(t.Antal, 0, MaxCourseControls);
        for (int i = 0; i < n; ++i)
            if (CodeReachesControl(t.KodNr[i].View(), kodNr)) return true;
    }
}

}  // namespace bv::registers
