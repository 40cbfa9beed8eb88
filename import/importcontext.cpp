/*
 * Carries the state of one file's import and sends its messages to the status line, the printed
 * log and the list of problems. Report is the central path: it records the problem, then shows it
 * unless its kind has used up its share, and EndReports later prints how many were held back.
 * EngineFault reports through it as well and then sets Stop, which does not itself interrupt
 * anything; the reading code has to look at it.
 */
#include "import/importcontext.h"

#include "foundation/counter.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "foundation/stopwatch.h"
#include "import/importtexts.h"
#include "isam/efiler.h"
#include "printing/engine/loglist.h"
#include "registers/storagefailure.h"

namespace bv::import {

void ImportContext::Status(const Wording& text) {
    const std::string shown = text.ForWindow();
    // ShowMsg comes first, because StatusFromMyMsg hands the watcher the stored message and not
    // this text.
    ShowMsg(MsgToStatus, std::string_view(shown).substr(0, MsgBoxLimit));
    StatusFromMyMsg();
}

void ImportContext::StatusFromMyMsg() {
    if (Watcher) Watcher->StatusText(MyMsg().View());
}

void ImportContext::Print(const Wording& text) {
    LogListLine(LogListPass(text.ForPrint()));
}

void ImportContext::NoteProblem(const Wording& reason) {
    if (!Problems) return;
    if (Row > 0)
        Problems->push_back({File, Row, Line, reason.ForWindow()});
    else
        NoteFileProblem(reason);
}

void ImportContext::NoteFileProblem(const Wording& reason) {
    if (Problems) Problems->push_back({File, 0, {}, reason.ForWindow()});
}

void ImportContext::CountLoss(const Wording& text) {
    Print("     " + text);
    NoteFileProblem(text);
}

void ImportContext::Report(ReportKind kind, const Wording& text) {
    // Stands before the limit, so that reports held back below still reach the list of problems.
    NoteProblem(text);
    const size_t k = size_t(kind);
    if (++reported_[k] > ShownReportsOfKind) {
        ++unshown_[k];
        return;
    }
    Status(text);
    Print("     " + text);
}

// Only the held-back counts are cleared. reported_ runs on, so a kind that has reached its limit
// stays silent for the rest of the file and is merely counted again.
void ImportContext::EndReports() {
    for (size_t k = 0; k < ReportKinds; ++k) {
        if (unshown_[k] > 0) Print("     " + UnshownReportsText(ReportKind(k), unshown_[k]));
        unshown_[k] = 0;
    }
}

void ImportContext::ShowRecord(const Wording& text) {
    SetCounterLine(RecordLine, text.ForWindow());
}

void ImportContext::CountRecord(bool added) {
    ++(added ? Counts.Added : Counts.Modified);
    SetCounterLine(CountsLine, "Add: " + ZeroNumText(Counts.Added, 4) +
                                   " Mod: " + ZeroNumText(Counts.Modified, 4));
}

void ImportContext::EngineFault() {
    // The engine's text alone ("IOerror, lyckad reparation") would not say
    // that the disk is full, nor which file.
    Wording text = MsgWording(int32_t(IsamError()));
    if (IsamDosError() != 0) text += ": " + StorageFailureWording(Tx(ImportText::TheRegister));
    Report(ReportKind::RegisterFault, text);
    Stop = true;
}

Wording ImportRowsText(int32_t rows) {
    const Wording lead =
        Tx(ImportText::RowsStatus) + NumText(rows, 4) + Tx(ImportText::RowsStatusEnd);
    return lead + StopClock(4);
}

Wording ImportCountsText(const ImportCounts& c) {
    return Tx(ImportText::AddedCount) + NumText(c.Added, 3) + Tx(ImportText::ModifiedCount) +
           NumText(c.Modified, 3) + Tx(ImportText::RowsCount) + NumText(c.Rows, 3);
}

}  // namespace bv::import
