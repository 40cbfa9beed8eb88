#include "import/importcontext.h"

#include "foundation/counter.h"
#include "foundation/messages.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "isam/efiler.h"
#include "printing/engine/loglist.h"
#include "registers/storagefailure.h"

void ImportContext::Status(std::string_view text) {
    ShowMsg(MsgToStatus, text.substr(0, MsgBoxLimit));
    StatusFromMyMsg();
}

void ImportContext::StatusFromMyMsg() {
    if (Watcher) Watcher->StatusText(MyMsg().View());
}

void ImportContext::Print(std::string_view text) {
    LogListLine(LogListPass(text));
}

void ImportContext::NoteProblem(std::string_view reason) {
    if (!Problems) return;
    if (Row > 0)
        Problems->push_back({File, Row, Line, std::string(reason)});
    else
        NoteFileProblem(reason);
}

void ImportContext::NoteFileProblem(std::string_view reason) {
    if (Problems) Problems->push_back({File, 0, {}, std::string(reason)});
}

void ImportContext::CountLoss(std::string_view text) {
    Print("     " + std::string(text));
    NoteFileProblem(text);
}

void ImportContext::Report(ReportKind kind, std::string_view text) {
    NoteProblem(text);
    const size_t k = size_t(kind);
    if (++reported_[k] > ShownReportsOfKind) {
        ++unshown_[k];
        return;
    }
    Status(text);
    Print("     " + std::string(text));
}

void ImportContext::EndReports() {
    for (size_t k = 0; k < ReportKinds; ++k) {
        if (unshown_[k] > 0) Print("     " + UnshownReportsText(ReportKind(k), unshown_[k]));
        unshown_[k] = 0;
    }
}

void ImportContext::ShowRecord(std::string_view text) {
    SetCounterLine(RecordLine, text);
}

void ImportContext::CountRecord(bool added) {
    ++(added ? Counts.Added : Counts.Modified);
    SetCounterLine(CountsLine, "Add: " + ZeroNumText(Counts.Added, 4) +
                                   " Mod: " + ZeroNumText(Counts.Modified, 4));
}

void ImportContext::EngineFault() {
    // The engine's text alone ("IOerror, lyckad reparation") would not say
    // that the disk is full, nor which file.
    std::string text = MsgText(int32_t(IsamError())).Str();
    if (IsamDosError() != 0) text += ": " + StorageFailureText("registret");
    Report(ReportKind::RegisterFault, text);
    Stop = true;
}
