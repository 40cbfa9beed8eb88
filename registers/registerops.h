#pragma once
// The operations through which every read and write of a register passes. Each
// moves one record between the register and the register's working record in
// CourseData() and keeps its one key in step with the record.
//
// Walking a register in key order: FixtSelect(ClearRtn, "") then
// FixtSelect(NextRtn, "") until FileEnd; each call with Exst has the next
// record in the working record and its number in Rc.
//
// A change of a record is DelRecSelect(RcRtn, "", n, false) (the key leaves
// the index), the edit of the working record, then AddRecSelect(false, n) (the
// record is written and keyed again); a cancelled edit restores the working
// record and still completes the sequence.
#include <cstdint>
#include <string>
#include <string_view>

#include "isam/efiler.h"
#include "registers/keyedregister.h"
#include "registers/layer.h"

namespace bv::registers {

// Control register KONTR99, course register TRACK99, and the description
// register of the generation that is open (RUTB24 with Rutb24Rec, RUTBESKR
// with RutbRec).
enum class Register { Kontr, Track, Desc };

// The fileblock reg stands for in the open data set.
IsamFileBlockPtr RegisterFileBlock(Register reg);

// Moves to the record the routine names and reads it into the working record,
// repairing old 850 texts. Exst: a live record stands in the working record.
// FileEnd: no record could be read. A record number whose record is deleted
// gives Exst and FileEnd both false.
void FixtSelect(Register reg, FixtRtnTypes FixtRtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                bool& FileEnd);

// Walks a register in key order through fixt (a FixtSelect of that register,
// called as fixt(rtn, key, Rc, Exst, FileEnd)) and calls visit(Rc) for each
// live record while it stands in the working record.
template <class Fixt, class Visit>
void WalkRecords(Fixt&& fixt, Visit&& visit) {
    int32_t rc = 0;
    bool exst = false, fileEnd = false;
    fixt(ClearRtn, "", rc, exst, fileEnd);
    while (true) {
        fixt(NextRtn, "", rc, exst, fileEnd);
        if (fileEnd) break;
        if (exst) visit(rc);
    }
}

// Each of the three writing operations below is one change of the register:
// after a crash at any point the register holds the record and its key as
// before the operation or as after it, and a step the engine refuses (a
// duplicate key, a failed write) undoes the whole operation.
//
// recs: adds the working record as a new record, its number in dRec (and in
// RecNr of a description). Otherwise re-writes live record dRec as
// PutRecSelect does. Either way an empty key field becomes "XXX" and the key
// is entered. False when the engine refused a step; then nothing changed.
bool AddRecSelect(Register reg, bool recs, int32_t& dRec);
// Re-writes live record dRec from the working record and keys it again when
// its key field changed (or when it had lost its key). Not for the
// description register.
bool PutRecSelect(Register reg, int32_t dRec);
// Control and course registers. With FindRtn the record is found by sStri,
// otherwise dRec names it. Reads it into the working record and removes its
// key; recs then deletes it and says so on the status line. A deleted or
// out-of-range record, and a control some course lists, are left alone
// (the latter with "Kan ej radera denna kontroll då den används av någon
// bana."). True when the record was un-keyed (and, with recs, deleted).
bool DelRecSelect(Register reg, FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                  bool recs);

// The description window's change and delete, as PutRecSelect and
// DelRecSelect (recs true) do for the control register; only while the newer
// descriptions are open (the older ones are read only). The sheet's frame
// words are ordinary records here: asking first is the window's part.
bool PutDescSelect(int32_t dRec);
bool DelDescSelect(int32_t& dRec);

// The operations above on one register, for the register window.
class CourseRegister : public RegisterAccess {
public:
    explicit CourseRegister(Register reg) : reg_(reg) {}
    void FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                    bool& FileEnd) override;
    bool AddRecSelect(bool recs, int32_t& dRec) override;
    bool PutRecSelect(int32_t dRec) override;
    bool DelRecSelect(FixtRtnTypes delRtn, std::string_view sStri, int32_t& dRec,
                      bool recs) override;

private:
    Register reg_;
};

// The working record of the register, byte for byte: an edit that left it
// as it was read changed nothing.
std::string WorkingRecordBytes(Register reg);

// The usage rule also keeps a used control's code: re-writing a control with
// another code while a course lists the old one is refused with this text.
std::string RekeyRefusedText(std::string_view kodNr);

// The usage rule: whether some course of the course register lists kodNr
// among its first Antal codes (exact match). A course register that cannot be
// read counts as using it.
bool ControlInUse(std::string_view kodNr);

}  // namespace bv::registers
