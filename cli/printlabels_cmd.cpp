/*
 * Prints labels chosen by key, or all of them, from the label register of a data folder.
 * PrintLabelsCommand parses the arguments, starts the data session, opens the register for reading
 * and loads the label setting, in that order, before PrintLabels fills the list and prints.
 * ChooseLabels turns keys into list positions, which are valid only for the model they were looked
 * up in.
 */
#include "cli/printlabels_cmd.h"

#include <cstdio>
#include <optional>

#include "app/program/programinit.h"
#include "cli/argwalk.h"
#include "cli/datasession.h"
#include "cli/options.h"
#include "cli/printsetup.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "labels/etikettedit.h"
#include "labels/etikettregister.h"
#include "labels/labelprint.h"
#include "printing/settings/currentsettings.h"

namespace bv::cli {

namespace {

// Copies 0: the setting's.
struct Options : DataOptions, SheetPrintOptions {
    // As typed, in UTF-8; ChooseLabels converts them.
    std::vector<std::string> Keys;
    bool All = false;
};

int UsageError(const std::string& text) {
    return CommandUsageError("print", PrintLabelsUsageText, text);
}

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    ArgWalk w("print", PrintLabelsUsageText, args, o);
    while (w.Next()) {
        const std::string& a = w.Arg();
        std::string refused;
        // True also for an option whose value was refused, in which case the reason is in refused.
        // The string is new on each turn, so an earlier text cannot be mistaken for this one's.
        if (TakeSheetPrintOption(args, w.Index(), o, EtikettCopiesMax, refused)) {
            if (!refused.empty()) return UsageError(refused);
        } else if (a == "--all") {
            o.All = true;
        } else if (a.rfind("-", 0) == 0) {
            return UsageError("unknown argument " + a);
        } else {
            o.Keys.push_back(a);
        }
    }
    if (auto stopped = w.Stopped()) return stopped;
    if (o.All == !o.Keys.empty()) return UsageError("name the labels or give --all");
    return w.Finish();
}

// The list entries of the keys named, in the order named; false (each
// unknown key reported) when a key matches no label.
bool ChooseLabels(const Options& o, const EtikettRegModel& model, std::vector<int>& entries) {
    const RegList& list = model.List;
    if (o.All) {
        for (int ix = 0; ix < list.Count(); ++ix) entries.push_back(ix);
        if (!entries.empty()) return true;
        std::fprintf(stderr, "banvima print: the label register is empty\n");
        return false;
    }
    bool found = true;
    for (const std::string& key : o.Keys) {
        // LabelKey brings the typed key to the form the list's texts are compared in, since the
        // match below is for equality.
        const std::string wanted = LabelKey(Utf8ToCp1252(key));
        // The value -1 means not found and keeps the search going; the first match ends it. A key
        // named twice is added twice.
        int hit = -1;
        for (int ix = 0; ix < list.Count() && hit < 0; ++ix)
            if (list.At(ix).Text == wanted) hit = ix;
        if (hit >= 0) {
            entries.push_back(hit);
        } else {
            std::fprintf(stderr, "banvima print: no label %s\n", TerminalField(wanted).c_str());
            found = false;
        }
    }
    return found;
}

// Closes the label register when the command ends.
struct RegisterCloser {
    // Runs on every return after the object is declared, including the one for a register that
    // could not be opened. Being declared after the session, it is destroyed first, so the
    // register closes while the session still exists.
    ~RegisterCloser() { CloseEtikettRegister(); }
};

int PrintLabels(const Options& o, CommandPrinting& printing) {
    EtikettRegModel model;
    model.Fill();
    std::vector<int> entries;
    if (!ChooseLabels(o, model, entries)) return 1;
    int owner = 0;  // the job's owner: the terminal
    ResetMyMsg();
    EtikettListPrinter printer(&owner);
    model.PrintEntries(printer, EtikettPrintTitle, entries);
    // Success is judged by the number of labels drawn, so a job that ran but drew none is not
    // reported as printed.
    return PrintExitStatus(printing, LabelPrint().Drawn > 0, "no label was printed");
}

}  // namespace

int PrintLabelsCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    DataSession session(o, true);
    if (!session.Started()) return 1;
    RegisterCloser closer;
    if (!OpenEtikettRegisterToRead(o.DataDirText)) {
        std::fprintf(stderr, "banvima print: %s\n",
                     TerminalField(EtikettRegister().Failure).c_str());
        return 2;
    }
    CommandPrinting printing(o.Pdf);
    LoadLabelSetting(o.Setting);
    // Has to follow LoadLabelSetting, which would otherwise overwrite the number given on the
    // command line.
    if (o.Copies) PrintSettings().Label.Etcopies = o.Copies;
    // A setting with 0 copies leaves the number to be asked for, and there is no window to ask in.
    // With --copies 3 the line above has already put 3 here and the job goes on.
    if (PrintSettings().Label.Etcopies <= 0) {
        std::fprintf(stderr,
                     "banvima print: label setting %d asks for the number of copies: give "
                     "--copies K\n",
                     o.Setting ? o.Setting : int(Program().Konfig.LabelSetNo));
        return 2;
    }
    return PrintLabels(o, printing);
}

}  // namespace bv::cli
