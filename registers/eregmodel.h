#pragma once
// The register window's logic on its list: filling, new, change, delete,
// print and the status line, without a window. A concrete register supplies
// the line format and the register it lists; the window supplies the edit
// dialog and the printer through the two small interfaces below.
//
// A change keeps the record's key in the index while the dialog is open: the
// dialog's uniqueness check accepts its own key on the record being changed,
// and after OK one PutRecSelect writes the record and re-keys it as one
// change of the register. A cancelled dialog, and an OK that left the record
// as it was read, write nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "registers/keyedregister.h"
#include "registers/layer.h"
#include "registers/registerops.h"
#include "registers/reglist.h"

namespace bv::registers {

// The edit dialog of one record, run on the register's working record.
class RegEditDialog {
public:
    virtual ~RegEditDialog() = default;
    // add: a new record (the working record is cleared), else record rec is in
    // the working record. True with OK, the edited record in the working
    // record; on cancel the working record is as it was.
    virtual bool Run(bool add, int32_t rec) = 0;
};

// The print job of the print command.
class RegListPrinter {
public:
    virtual ~RegListPrinter() = default;
    // Starts a job titled title; false when it did not start.
    virtual bool Start(std::string_view title) = 0;
    // Entry place i (from 1) of n: its line.
    virtual void Line(int i, int n, std::string_view text) = 0;
    virtual void Stop() = 0;
};

inline constexpr const char* RegAddRefusedText = "maxantalet uppnått kan ej addera registerpost!";
// The status line when the register refused to store an edited record.
inline constexpr const char* RegStoreFailedText = "Registerposten kunde inte sparas.";

class ERegModel {
public:
    // The model only keeps a reference to reg, which may be a member of the
    // derived model not yet built.
    explicit ERegModel(RegisterAccess& reg) : access_(reg) {}
    virtual ~ERegModel() = default;

    RegList List;
    bool multi = true;

    // Reads every live record of the register into the list.
    void Fill();
    // New (add) or change of the first selected entry. False when nothing was
    // stored. With refused set, adding was refused (the caller beeps).
    bool EditEntry(bool add, RegEditDialog& dialog, bool* refused = nullptr);
    // Deletes the selected entries the register lets go; 2 with none selected.
    int EraseEntry();
    // Prints the selected entries, in list order, under title.
    void Print(RegListPrinter& printer, std::string_view title);
    // Prints the list entries given, in the order given.
    void PrintEntries(RegListPrinter& printer, std::string_view title,
                      const std::vector<int>& entries);
    // The status message when it differs from the one last shown (then
    // remembered); false when there is nothing new to show.
    bool TakeStatus(std::string& text);
    // The entry the last new or change left current, -1 before any.
    int Current() const { return current_; }

    virtual std::string FormRegStr() = 0;
    // True refuses adding.
    virtual bool CheckBeforeAdding() { return true; }
    virtual std::string FormPrintStr() { return FormRegStr(); }
    // True allows deleting the record in the working record.
    virtual bool CheckBeforeDeleting() { return true; }
    // The working record's bytes, to tell an OK that changed nothing (which
    // then stores nothing); empty when the register does not tell, and then
    // every OK stores.
    virtual std::string WorkingBytes() { return {}; }
    // Calls visit(Rc) for each record in key order; the damage met, empty
    // when none (a register without the checked walk reports none).
    virtual std::string WalkList(const std::function<void(int32_t)>& visit);

private:
    bool DoTheDialog(bool add, int ix, int32_t rec, RegEditDialog& dialog);
    RegisterAccess& access_;
    std::string lastShown_;
    int current_ = -1;
};

// The register window over one of the course-data registers.
class RegisterModel : public ERegModel {
public:
    explicit RegisterModel(Register reg) : RegisterModel(reg, course_) {}
    std::string WalkList(const std::function<void(int32_t)>& visit) override;
    std::string WorkingBytes() override;

protected:
    // A register whose changes go through access instead.
    RegisterModel(Register reg, RegisterAccess& access)
        : ERegModel(access), course_(reg), reg_(reg) {}

private:
    CourseRegister course_;
    Register reg_;
};

}  // namespace bv::registers
