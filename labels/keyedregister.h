#pragma once
// The register operations of a register of one unique key kept on its
// working record (the label register and the giro registers): the key of a
// record is a function of the record, an empty key field is filled before
// the record is written, and every change is one change of the fileblock.
//
// A record whose key another record holds stands in the file without a key
// only when a path that does not check first wrote it; the rewrite then keys
// it when its key becomes free.
#include <cstdint>
#include <string>
#include <string_view>

#include "isam/change.h"
#include "isam/efiler.h"
#include "registers/registerops.h"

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
// Whether the index holds key for record n.
bool KeyedAs(IsamFileBlockPtr fb, const IsamKeyStr& key, int32_t n);
// The record number key names, 0 when none.
int32_t RecOfKey(IsamFileBlockPtr fb, const IsamKeyStr& key);

template <class Rec>
struct KeyedRegister {
    IsamFileBlockPtr File;
    Rec& Working;
    IsamKeyStr (*KeyOf)(const Rec&);
    // Fills an empty key field before the record is written.
    void (*FillEmpty)(Rec&);

    bool StoredLive(int32_t n, Rec& stored) const {
        GetRec(File, n, &stored);
        return IsamSuccess() && stored.DataStatus == 0;
    }

    void FixtSelect(FixtRtnTypes rtn, const IsamKeyStr& key, int32_t& Rc, bool& Exst,
                    bool& FileEnd) const {
        Rec read;
        Exst = KeySelectRecord(File, rtn, key, Rc, FileEnd, &read);
        if (!Exst) return;
        Exst = read.DataStatus == 0;
        if (Exst) Working = read;
    }

    // Writes the working record over live record dRec and keys it again when
    // its key changed (or when it had none), inside the caller's change.
    bool Rewrite(int32_t dRec) const {
        Rec stored;
        if (!StoredLive(dRec, stored)) return false;
        FillEmpty(Working);
        Working.DataStatus = 0;
        const IsamKeyStr oldKey = KeyOf(stored), newKey = KeyOf(Working);
        const bool oldKeyed = KeyedAs(File, oldKey, dRec);
        const bool changed = oldKey.View() != newKey.View();
        if (oldKeyed && changed) {
            DeleteKey(File, 1, dRec, oldKey);
            if (!IsamSuccess()) return false;
        }
        if (!oldKeyed || changed) {
            AddKey(File, 1, dRec, newKey);
            if (!IsamSuccess()) return false;
        }
        PutRec(File, dRec, &Working);
        return IsamSuccess();
    }

    bool AddRecSelect(bool recs, int32_t& dRec) const {
        IsamChange change(File);
        if (!recs) return Rewrite(dRec) && change.Commit();
        Working.DataStatus = 0;
        int32_t added = 0;
        AddRec(File, added, &Working);
        if (!IsamSuccess()) return false;
        FillEmpty(Working);
        PutRec(File, added, &Working);
        if (!IsamSuccess()) return false;
        AddKey(File, 1, added, KeyOf(Working));
        if (!IsamSuccess() || !change.Commit()) return false;
        dRec = added;
        return true;
    }

    bool PutRecSelect(int32_t dRec) const {
        IsamChange change(File);
        return Rewrite(dRec) && change.Commit();
    }

    // With FindRtn the record is found by key, otherwise dRec names it. Reads
    // it into the working record, removes its key and with recs deletes it.
    bool DelRecSelect(FixtRtnTypes delRtn, const IsamKeyStr& key, int32_t& dRec, bool recs) const {
        if (delRtn == FindRtn) dRec = RecOfKey(File, key);
        if (dRec <= 0 || dRec >= FileLen(File)) return false;
        Rec stored;
        if (!StoredLive(dRec, stored)) return false;
        Working = stored;
        IsamChange change(File);
        const IsamKeyStr storedKey = KeyOf(stored);
        if (KeyedAs(File, storedKey, dRec)) {
            DeleteKey(File, 1, dRec, storedKey);
            if (!IsamSuccess()) return false;
        }
        if (recs) {
            DeleteRec(File, dRec);
            if (!IsamSuccess()) return false;
        }
        return change.Commit();
    }
};
