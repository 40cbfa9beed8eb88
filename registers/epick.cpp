/*
 * Runs a whole pick dialog from the constructor of a concrete list. Init walks the register, forms
 * a line for each record that passes the filter, shows the lines in the installed window and drops
 * the items not chosen. eitems thus holds all items before OK and the chosen ones after it, while
 * nitems keeps the full count. A cancelled dialog leaves eitems full, so OkExec has to be asked
 * before the items are used.
 */
#include "registers/epick.h"

#include <set>
#include <utility>

#include "foundation/core.h"
#include "foundation/cursor.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/numtext.h"
#include "registers/controlcode.h"
#include "registers/coursedata.h"
#include "registers/registerwalk.h"

namespace bv::registers {

namespace {
PickWindowPort*& Port() {
    return CurrentCore().Part<PickWindowPort*>(CoreSlot::PickWindowPort);
}
}  // namespace

// The old port is saved before the new one replaces it, so nested scopes must end in reverse
// order.
PickWindowScope::PickWindowScope(PickWindowPort* port) : previous_(Port()) {
    Port() = port;
}
PickWindowScope::~PickWindowScope() {
    Port() = previous_;
}
PickWindowPort* GetPickWindowPort() {
    return Port();
}

TEPick::TEPick(std::string_view Aname, int32_t Aparam, bool amulti, bool asorted)
    : multi(amulti), sort(asorted), xname(Aname), param(Aparam) {}

void TEPick::Init() {
    eitems.clear();
    OkExecute = false;
    nitems = 0;
    InitTheListData();
    PickDlg();
}

void TEPick::InitTheListData() {
    PushCursor();
    SetCursor(CursorShape::Wait);
    // The line is formed during the visit, because FormPickStr reads the working record the walk
    // has just filled.
    Damage = WalkList([this](int32_t rc) {
        if (!doTheFilter()) return;
        eitems.push_back(PickItem{FormPickStr(), rc});
        ++nitems;
    });
    PopCursor();
    if (Damage.empty()) return;
    // Lines read before the damage go too; with nitems 0, PickDlg returns without opening the
    // window.
    eitems.clear();
    nitems = 0;
    ShowMsg(MsgNotice, Damage);
}

std::string TEPick::WalkList(const std::function<void(int32_t)>& visit) {
    WalkRecords([this](auto&&... a) { FixtSelect(std::forward<decltype(a)>(a)...); }, visit);
    return {};
}

void TEPick::PickDlg() {
    PickWindowPort* port = GetPickWindowPort();
    if (nitems <= 0 || !port) return;
    std::vector<std::string> lines;
    std::vector<bool> selected;
    for (PickItem& item : eitems) {
        lines.push_back(item.Text);
        // A negative Rec marks an item as preselected: -7 is shown selected and then kept as 7.
        selected.push_back(item.Rec == param || item.Rec < 0);
        if (item.Rec < 0) item.Rec = -item.Rec;
    }
    OkExecute = port->Run(xname, multi, sort, lines, selected);
    if (!OkExecute) return;
    // The choice is applied by line text, so items with equal texts leave together when one is
    // unselected.
    std::set<std::string> dropped;
    for (size_t i = 0; i < lines.size(); ++i)
        if (i >= selected.size() || !selected[i]) dropped.insert(lines[i]);
    std::erase_if(eitems, [&](const PickItem& item) { return dropped.count(item.Text) > 0; });
}

int TEPick::GetPickData(int ix) {
    if (ix < 0 || ix >= Antal()) return -1;
    int32_t rc = eitems[size_t(ix)].Rec;
    bool exst = false, fileEnd = false;
    // The read refills the working record for the caller; a record that is gone answers -1, like
    // an index past the end.
    FixtSelect(RcRtn, "", rc, exst, fileEnd);
    return exst ? eitems[size_t(ix)].Rec : -1;
}

int TEPick::CheckPickItem(int32_t rec) {
    for (int i = 0; i < Antal(); ++i)
        if (eitems[size_t(i)].Rec == rec) return i;
    return -1;
}

int TEPick::CheckPickStr(std::string_view ss) {
    int32_t rc = 0;
    bool exst = false, fileEnd = false;
    // A key found in the register still answers -1 when its record is not among the items.
    FixtSelect(FindRtn, ss, rc, exst, fileEnd);
    return exst ? CheckPickItem(rc) : -1;
}

TRegPick::TRegPick(Register reg, std::string_view Aname, bool amulti)
    : TEPick(Aname, 0, amulti, false), reg_(reg) {}

void TRegPick::FixtSelect(FixtRtnTypes rtn, std::string_view sStri, int32_t& Rc, bool& Exst,
                          bool& FileEnd) {
    registers::FixtSelect(reg_, rtn, sStri, Rc, Exst, FileEnd);
}

std::string TRegPick::WalkList(const std::function<void(int32_t)>& visit) {
    return WalkRegisterChecked(reg_, visit).Damage;
}

// Init stands here because a virtual call made while the base is being built would not reach this
// class's FormPickStr.
TBanPick::TBanPick(std::string_view Aname, bool amulti) : TRegPick(Register::Track, Aname, amulti) {
    Init();
}
std::string TBanPick::FormPickStr() {
    return CourseData().Track.Bana.Str();
}

TKontrPick::TKontrPick(std::string_view Aname, bool amulti)
    : TRegPick(Register::Kontr, Aname, amulti) {
    Init();
}
int TKontrPick::CheckPickStr(std::string_view ss) {
    // 0 means that no code was found; otherwise the number is read back before it is sought in the
    // list.
    int32_t rc = FindControlCode(ss);
    if (rc == 0) return -1;
    bool exst = false, fileEnd = false;
    FixtSelect(RcRtn, "", rc, exst, fileEnd);
    return exst ? CheckPickItem(rc) : -1;
}

std::string TKontrPick::FormPickStr() {
    return CourseData().Kontr.KodNr.Str();
}

TRutbPick::TRutbPick(std::string_view Aname, bool amulti)
    : TRegPick(Register::Desc, Aname, amulti) {
    Init();
}
std::string TRutbPick::FormPickStr() {
    const CourseDataState& c = CourseData();
    if (c.OpenDesc == DescGeneration::Newer)
        return c.Rutb24.Sokord.Str() + " " + c.Rutb24.Text.Str();
    return c.Rutb.Sokord.Str() + " " + c.Rutb.Text.Str();
}

bool PickFormState::PressAll(int lines, bool& selectAll) {
    if (lines <= 0) return false;
    // The value is handed out before it flips: the first press selects all, the second none.
    selectAll = allSw;
    allSw = !allSw;
    return true;
}

std::string PickFormState::AllCaption() const {
    return allSw ? "&Alla" : "&Ingen";
}

std::string PickStatusText(int selected, int lines) {
    // With 3 of 12 selected this gives "  3 [ 12]", with none " [ 12]".
    std::string s = selected > 0 ? NumText(selected, 3) : "";
    return s + " [" + NumText(lines, 3) + "]";
}

}  // namespace bv::registers
