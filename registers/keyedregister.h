#pragma once
// A register of one unique key (key 1) read and written through its working
// record: the control, course and description registers of the course data,
// the label register and the giro registers. The algorithm of every read and
// write is written here once; what tells the registers apart (how a record
// is keyed, the fill of an empty key, the record number, the refusals and
// the messages) is the register's policy.
//
// Each writing operation is one change of the register: after a crash at
// any point the register holds the record and its key as before the
// operation or as after it, and a step the engine refuses (a duplicate key,
// a failed write) undoes the whole operation.
//
// A record whose key another record holds stands in the file without a key
// only when a path that does not check first wrote it; the rewrite then keys
// it when its key becomes free.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "isam/change.h"
#include "isam/efiler.h"
#include "registers/layer.h"

namespace bv::registers {

// What FixtSelect does before it reads.
enum FixtRtnTypes : int {
    FindRtn = 0,    // the record whose key equals the given one
    FindRcRtn = 1,  // the record number passed in
    NextRtn = 2,    // the next key in key order
    SearchRtn = 3,  // the first key equal to or above the given one
    ClearRtn = 4,   // back to before the first key; the record number becomes 0
    RcRtn = 5,      // the record number passed in
    PrevRtn = 6,    // as RcRtn
};

// The walk of a register's key 1 that FixtSelect makes, for any fileblock:
// moves as rtn says and reads the record it lands on into record (RecLen
// bytes). True when one was read (live or deleted: the caller looks at its
// status word); FileEnd when none could be.
bool KeySelectRecord(IsamFileBlockPtr fb, FixtRtnTypes rtn, const IsamKeyStr& key, int32_t& Rc,
                     bool& FileEnd, void* record);

// Opens the fileblock name, creating it (recLen, one unique key of keyLen)
// only when its data file is not there. True when it is open; otherwise file
// is null, failure tells why (the file named) and an existing register is
// left as it was.
bool OpenKeyedRegister(IsamFileBlockPtr& file, const std::string& name, int32_t recLen,
                       uint8_t keyLen, std::string& failure);
// Opens the fileblock name for reading only (shared locks), never creating
// it; a data file of another record length than recLen is refused.
bool OpenKeyedRegisterToRead(IsamFileBlockPtr& file, const std::string& name, int32_t recLen,
                             std::string& failure);
void CloseKeyedRegister(IsamFileBlockPtr& file, bool& open);
// The record number key names, 0 when none.
int32_t RecOfKey(IsamFileBlockPtr fb, const IsamKeyStr& key);
// Whether the index holds key for record n.
bool KeyedAs(IsamFileBlockPtr fb, const IsamKeyStr& key, int32_t n);
// The edit dialogs' uniqueness check: whether a record other than ownRec (0
// when adding) holds key.
bool KeyTakenByOther(IsamFileBlockPtr fb, const IsamKeyStr& key, int32_t ownRec);

// The register operations as the register window calls them, whichever
// register it lists. sStri is cut to a key's 30 characters.
class RegisterAccess {
public:
    virtual ~RegisterAccess() = default;
    virtual void FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                            bool& FileEnd) = 0;
    virtual bool AddRecSelect(bool recs, int32_t& dRec) = 0;
    virtual bool PutRecSelect(int32_t dRec) = 0;
    virtual bool DelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                              bool recs) = 0;
};

// What one register does its own way; a null entry does nothing.
template <class Rec>
struct KeyedPolicy {
    // The key the index holds for the record.
    IsamKeyStr (*KeyOf)(const Rec&);
    // Fills an empty key field before the record is written ("XXX").
    void (*FillEmpty)(Rec&);
    // Mends a record as it is read (old code-page 850 texts).
    void (*Repair)(Rec&) = nullptr;
    // Puts an added record's own number into it.
    void (*Number)(Rec&, int32_t) = nullptr;
    // Whether the working record may not be written over stored; a refusal
    // tells why on the status line.
    bool (*RefusesRewrite)(const Rec& stored, const Rec& working) = nullptr;
    // Whether stored may not be deleted; a refusal tells why on the status
    // line.
    bool (*RefusesDelete)(const Rec& stored) = nullptr;
    // The status line after a record was deleted.
    std::string (*DeletedText)(const Rec&) = nullptr;
    // The course-data registers read a deleted record into the working record
    // too (Exst false); the others leave the working record as it was.
    bool ReadsDeleted = false;
};

// The operations on one register: its fileblock and working record (both
// referred to, so that an open or close of the register is seen) and its
// policy.
template <class Rec>
class KeyedRegister final : public RegisterAccess {
public:
    KeyedRegister(IsamFileBlockPtr& file, Rec& working, KeyedPolicy<Rec> policy)
        : file_(file), working_(working), policy_(policy) {}

    // Moves to the record rtn names and reads it. Exst: a live record stands
    // in the working record. FileEnd: no record could be read.
    void FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                    bool& FileEnd) override {
        Rec read;
        Rec& into = policy_.ReadsDeleted ? working_ : read;
        Exst = KeySelectRecord(file_, rtn, IsamKeyStr(sStri), Rc, FileEnd, &into);
        if (!Exst) return;
        if (policy_.Repair) policy_.Repair(into);
        Exst = into.DataStatus == 0;
        if (Exst && &into != &working_) working_ = into;
    }

    // recs: adds the working record as a new record, its number in dRec.
    // Otherwise re-writes live record dRec as PutRecSelect does. Either way
    // an empty key is filled and the key is entered.
    bool AddRecSelect(bool recs, int32_t& dRec) override {
        IsamChange change(file_);
        if (!recs) return Rewrite(dRec) && change.Commit();
        int32_t added = 0;
        working_.DataStatus = 0;
        AddRec(file_, added, &working_);
        if (!IsamSuccess()) return false;
        if (policy_.Number) policy_.Number(working_, added);
        policy_.FillEmpty(working_);
        PutRec(file_, added, &working_);
        if (!IsamSuccess()) return false;
        AddKey(file_, 1, added, policy_.KeyOf(working_));
        if (!IsamSuccess() || !change.Commit()) return false;
        dRec = added;
        return true;
    }

    // Re-writes live record dRec from the working record and keys it again
    // when its key changed (or when it had lost its key).
    bool PutRecSelect(int32_t dRec) override {
        IsamChange change(file_);
        return Rewrite(dRec) && change.Commit();
    }

    // With FindRtn the record is found by sStri, otherwise dRec names it.
    // Reads it into the working record and removes its key; recs then
    // deletes it and says so on the status line. A deleted or out-of-range
    // record, and one the policy refuses to delete, are left alone. True
    // when the record was un-keyed (and, with recs, deleted).
    bool DelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                      bool recs) override {
        if (delRtn == FindRtn) dRec = RecOfKey(file_, IsamKeyStr(sStri));
        if (dRec <= 0 || dRec >= FileLen(file_)) return false;
        // Read into a copy first: a refused or impossible deletion leaves the
        // working record as it was.
        Rec stored;
        if (!StoredLive(dRec, stored)) return false;
        if (recs && policy_.RefusesDelete && policy_.RefusesDelete(stored)) return false;
        working_ = stored;
        if (policy_.Repair) policy_.Repair(working_);
        IsamChange change(file_);
        // A record an interrupted change of an earlier version left without
        // its key has none to remove.
        const IsamKeyStr key = policy_.KeyOf(stored);
        if (KeyedAs(file_, key, dRec)) {
            DeleteKey(file_, 1, dRec, key);
            if (!IsamSuccess()) return false;
        }
        if (recs) {
            DeleteRec(file_, dRec);
            if (!IsamSuccess()) return false;
        }
        if (!change.Commit()) return false;
        if (recs && policy_.DeletedText) ShowMsg(MsgToStatus, policy_.DeletedText(working_));
        return true;
    }

private:
    // Whether record n holds a live record. Writing over a free slot would
    // break the free chain its status word links.
    bool StoredLive(int32_t n, Rec& stored) const {
        GetRec(file_, n, &stored);
        return IsamSuccess() && stored.DataStatus == 0;
    }

    // Writes the working record over live record dRec and keys it as its key
    // says: a key the record held under another text leaves the index, a
    // missing one is entered. Inside the caller's change.
    bool Rewrite(int32_t dRec) {
        Rec stored;
        if (!StoredLive(dRec, stored)) return false;
        policy_.FillEmpty(working_);
        if (policy_.RefusesRewrite && policy_.RefusesRewrite(stored, working_)) return false;
        working_.DataStatus = 0;
        const IsamKeyStr oldKey = policy_.KeyOf(stored), newKey = policy_.KeyOf(working_);
        const bool oldKeyed = KeyedAs(file_, oldKey, dRec);
        const bool changed = oldKey.View() != newKey.View();
        if (oldKeyed && changed) {
            DeleteKey(file_, 1, dRec, oldKey);
            if (!IsamSuccess()) return false;
        }
        if (!oldKeyed || changed) {
            AddKey(file_, 1, dRec, newKey);
            if (!IsamSuccess()) return false;
        }
        // The record last: the key pages' before-images then go into the
        // same flush of the journal as the record's image.
        PutRec(file_, dRec, &working_);
        return IsamSuccess();
    }

    IsamFileBlockPtr& file_;
    Rec& working_;
    KeyedPolicy<Rec> policy_;
};

}  // namespace bv::registers
