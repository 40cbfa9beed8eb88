#pragma once
// The pick list: reads one register, lets the user choose one or several of
// its records in a window, and hands the chosen ones to the caller one by
// one. The constructor runs the whole dialog:
//
//   TKontrPick pick("kontroller", true);
//   if (pick.OkExec())
//       for (int i = 0; pick.GetPickData(i) >= 0; ++i) ... CourseData().Kontr ...
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "registers/layer.h"
#include "registers/registerops.h"

namespace bv::registers {

struct PickItem {
    std::string Text;  // 1252
    int32_t Rec = 0;
};

// The window of the pick list; the toolkit implements it.
class PickWindowPort {
public:
    virtual ~PickWindowPort() = default;
    // Shows lines under caption; selected holds the preselection and, with
    // the answer true (OK), the user's choice.
    virtual bool Run(std::string_view caption, bool multi, bool sort,
                     const std::vector<std::string>& lines, std::vector<bool>& selected) = 0;
};

// Installs port for the lifetime of the holder (the previous one after).
class PickWindowScope {
public:
    explicit PickWindowScope(PickWindowPort* port);
    ~PickWindowScope();
    PickWindowScope(const PickWindowScope&) = delete;
    PickWindowScope& operator=(const PickWindowScope&) = delete;

private:
    PickWindowPort* previous_;
};
PickWindowPort* GetPickWindowPort();

class TEPick {
public:
    virtual ~TEPick() = default;

    bool OkExec() const { return Antal() > 0 && OkExecute; }
    int Antal() const { return int(eitems.size()); }
    bool Alla() const { return Antal() == nitems; }
    // The record of chosen item ix into the working record; its number, or -1.
    virtual int GetPickData(int ix);
    virtual int CheckPickItem(int32_t rec);
    virtual int CheckPickStr(std::string_view ss);

    bool OkExecute = false;
    bool multi = false;
    bool sort = false;
    std::string xname;
    std::vector<PickItem> eitems;
    int32_t nitems = 0;
    int32_t param = 0;
    // The damage the list's walk met (1252), empty when none. A damaged
    // register offers nothing to pick: a short list would pass for it.
    std::string Damage;

protected:
    TEPick(std::string_view Aname, int32_t Aparam, bool amulti, bool asorted);
    // Init: to be called by the constructor of the concrete pick list, when
    // its FormPickStr and FixtSelect are in place.
    void Init();
    virtual void PickDlg();
    virtual bool doTheFilter() { return true; }
    virtual void InitTheListData();
    virtual std::string FormPickStr() = 0;
    virtual void FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                            bool& FileEnd) = 0;
    // Calls visit(Rc) for each record in key order; the damage met, empty
    // when none (a register without the checked walk reports none).
    virtual std::string WalkList(const std::function<void(int32_t)>& visit);
};

// Pick lists over the three registers, in key order, none preselected.
class TRegPick : public TEPick {
protected:
    TRegPick(Register reg, std::string_view Aname, bool amulti);
    void FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                    bool& FileEnd) override;
    std::string WalkList(const std::function<void(int32_t)>& visit) override;

private:
    Register reg_;
};

class TBanPick : public TRegPick {
public:
    TBanPick(std::string_view Aname, bool amulti);  // InitM

protected:
    std::string FormPickStr() override;  // Bana
};

class TKontrPick : public TRegPick {
public:
    TKontrPick(std::string_view Aname, bool amulti);
    // A code found as typed or in its other form (controlcode.h).
    int CheckPickStr(std::string_view ss) override;

protected:
    std::string FormPickStr() override;  // KodNr
};

class TRutbPick : public TRegPick {
public:
    TRutbPick(std::string_view Aname, bool amulti);

protected:
    std::string FormPickStr() override;  // Sokord + " " + Text of the descriptions in force
};

// The all-button and status line of the pick window.
struct PickFormState {
    bool multi = false;
    bool allSw = true;  // the next press selects all
    // Returns what every line becomes (select all or none) and inverts allSw;
    // false with no lines, nothing changed.
    bool PressAll(int lines, bool& selectAll);
    std::string AllCaption() const;  // "&Alla" or "&Ingen"
};
// The selected lines right-aligned in 3 (left out when 0), " [", the lines
// right-aligned in 3, "]".
std::string PickStatusText(int selected, int lines);

}  // namespace bv::registers
