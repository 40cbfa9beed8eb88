/*
 * Keeps the window's list in step with its register. Entries carry record numbers, and an
 * operation reads the record by its number into the working record before it is edited, printed or
 * deleted. The register is changed first, and the list follows only when that succeeded. Refusals
 * and failures of an edit are left in MyMsg, which TakeStatus passes on to the status line.
 */
#include "registers/eregmodel.h"

#include <utility>

#include "foundation/codepage.h"
#include "foundation/cursor.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "registers/registertexts.h"
#include "registers/registerwalk.h"

namespace bv::registers {

namespace {
// The print command looks an entry up by its text cut to this length.
constexpr size_t PrintKeyLength = 30;
}  // namespace

void ERegModel::Fill() {
    PushCursor();
    SetCursor(CursorShape::Wait);
    List.Clear();
    // The list shows what could be read; the damage is told, not hidden.
    const std::string damage = WalkList([this](int32_t rc) { List.Add(FormRegStr(), rc); });
    PopCursor();
    if (!damage.empty()) ShowMsg(MsgNotice, damage);
}

std::string ERegModel::WalkList(const std::function<void(int32_t)>& visit) {
    WalkRecords([this](auto&&... a) { access_.FixtSelect(std::forward<decltype(a)>(a)...); },
                visit);
    return {};
}

bool ERegModel::EditEntry(bool add, RegEditDialog& dialog, bool* refused) {
    if (refused) *refused = false;
    if (add) {
        // The check also clears the working record in models that allow adding, so it has to come
        // before the dialog.
        if (CheckBeforeAdding()) {
            if (refused) *refused = true;
            MyMsg() = ForWindow(Tx(RegisterText::AddRefused));
            return false;
        }
        return DoTheDialog(true, -1, 0, dialog);
    }
    const std::vector<int> sel = List.Selected();
    if (sel.empty()) return false;
    const int ix = sel.front();
    // The read takes the number by reference, so it gets a copy and the entry keeps its own.
    int32_t rc = List.At(ix).Rec;
    bool exst = false, fileEnd = false;
    access_.FixtSelect(RcRtn, List.At(ix).Text, rc, exst, fileEnd);
    if (!exst) return false;
    return DoTheDialog(false, ix, List.At(ix).Rec, dialog);
}

bool ERegModel::DoTheDialog(bool add, int ix, int32_t rec, RegEditDialog& dialog) {
    // The bytes are taken before the dialog runs, since it edits the same working record.
    const std::string read = add ? std::string() : WorkingBytes();
    if (!dialog.Run(add, rec)) return false;
    int32_t n = rec;
    // An OK that left the record as it was read writes nothing: the files
    // stay byte for byte, bytes a read repairs included.
    const bool unchanged = !add && !read.empty() && WorkingBytes() == read;
    // If the store fails and MyMsg still has this text, the register gave no reason and the
    // general message is used.
    const std::string before = MyMsg().Str();
    const bool stored =
        unchanged || (add ? access_.AddRecSelect(true, n) : access_.PutRecSelect(n));
    if (!stored) {
        // A refusal the register gave its own words for keeps them.
        if (MyMsg().Str() == before) MyMsg() = ForWindow(Tx(RegisterText::StoreFailed));
        return false;
    }
    // The selection is read before Remove takes the entry away. The line is then added anew, as
    // its text may have changed, and Add tells its place. A new record becomes the only selected
    // entry.
    const bool wasSelected = !add && List.At(ix).Selected;
    if (!add) List.Remove(ix);
    if (add) List.SelectAll(false);
    const int at = List.Add(FormRegStr(), n);
    List.Select(at, add || wasSelected);
    current_ = at;
    return true;
}

int ERegModel::EraseEntry() {
    const std::vector<int> sel = List.Selected();
    if (sel.empty()) return 2;
    std::vector<int> gone;
    bool success = true;
    // The indexes in sel must stay valid through the loop, so deleted entries are only noted in
    // gone; entries that stay lose their selection.
    for (int ix : sel) {
        int32_t rc = List.At(ix).Rec;
        bool exst = false, fileEnd = false;
        access_.FixtSelect(RcRtn, "", rc, exst, fileEnd);
        bool deleted = false;
        if (exst && CheckBeforeDeleting()) {
            int32_t d = List.At(ix).Rec;
            deleted = access_.DelRecSelect(RcRtn, "", d, true);
            success = deleted;
        }
        if (deleted)
            gone.push_back(ix);
        else
            List.Select(ix, false);
    }
    // Removing from the highest index down keeps the lower ones right: with 2 and 5 gone, taking 2
    // first would move 5 to 4.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) List.Remove(*it);
    if (!gone.empty()) current_ = -1;
    return success ? 1 : 0;
}

void ERegModel::Print(RegListPrinter& printer, std::string_view title) {
    PrintEntries(printer, title, List.Selected());
}

void ERegModel::PrintEntries(RegListPrinter& printer, std::string_view title,
                             const std::vector<int>& entries) {
    if (entries.empty()) return;
    if (!printer.Start(title)) return;
    // An entry whose record no longer exists prints no line, and its place number ix + 1 is left
    // out with it.
    for (int ix : entries) {
        int32_t rc = List.At(ix).Rec;
        bool exst = false, fileEnd = false;
        access_.FixtSelect(RcRtn, std::string_view(List.At(ix).Text).substr(0, PrintKeyLength), rc,
                           exst, fileEnd);
        if (exst) printer.Line(ix + 1, List.Count(), FormPrintStr());
    }
    printer.Stop();
}

bool ERegModel::TakeStatus(std::string& text) {
    // Messages are compared by text, so the same message set twice in a row is shown once.
    const std::string now = MyMsg().Str();
    if (now == lastShown_) return false;
    lastShown_ = now;
    text = now;
    return true;
}

std::string RegisterModel::WalkList(const std::function<void(int32_t)>& visit) {
    return WalkRegisterChecked(reg_, visit).Damage;
}

std::string RegisterModel::WorkingBytes() {
    return WorkingRecordBytes(reg_);
}

}  // namespace bv::registers
