// print giro: one form of a giro register printed as its dialog prints it.
#include "cli/giro_cmd.h"

#include <cstdio>
#include <optional>

#include "cli/argwalk.h"
#include "cli/datasession.h"
#include "cli/options.h"
#include "cli/printsetup.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/mymsg.h"
#include "labels/giroedit.h"
#include "labels/giroregister.h"
#include "printing/settings/reportsetting.h"

namespace bv::cli {

namespace {

// Copies: of the print button's copies field, 1 when not given.
struct Options : DataOptions, SheetPrintOptions {
    // Copies is an inherited member, so its default is set in the constructor body and not by a
    // member initializer here.
    Options() { Copies = 1; }
    Tgirotyp Kind = plusgiro;
    std::string Key;  // 1252
    // Kept apart from Key so that an empty KEY still counts as given, and a second KEY is refused
    // even after an empty one.
    bool HaveKey = false;
};

int UsageError(const std::string& text) {
    return CommandUsageError("print", PrintGiroUsageText, text);
}

// The kinds with a dialog, by the word that names them.
struct KindName {
    Tgirotyp Kind;
    const char* Word;
};
// Read in both directions: KindOf goes from word to kind for the command line, KindWord from kind
// to word for the messages. A kind left out here cannot be named by the user.
constexpr KindName KindNames[] = {
    {plusgiro, "plusgiro"}, {postgiro, "postgiro"}, {bankgiro, "bankgiro"}};

std::optional<Tgirotyp> KindOf(const std::string& word) {
    for (const KindName& k : KindNames)
        if (word == k.Word) return k.Kind;
    return std::nullopt;
}

const char* KindWord(Tgirotyp kind) {
    for (const KindName& k : KindNames)
        if (kind == k.Kind) return k.Word;
    return "";
}

std::optional<int> Parse(const std::vector<std::string>& args, Options& o) {
    // args[0] is the word "giro", so the kind is args[1] and the walk below starts at index 2. The
    // size is tested first because args[1] does not exist when "giro" stands alone.
    const std::optional<Tgirotyp> kind = args.size() < 2 ? std::nullopt : KindOf(args[1]);
    if (!kind) return UsageError("expected: giro plusgiro, postgiro or bankgiro");
    o.Kind = *kind;
    ArgWalk w("print", PrintGiroUsageText, args, o, 2);
    while (w.Next()) {
        const std::string& a = w.Arg();
        std::string refused;
        // A true result means the argument was a print option, even one with a bad value; the
        // reason is then in refused, which starts empty for each argument.
        if (TakeSheetPrintOption(args, w.Index(), o, GiroCopiesMax, refused)) {
            if (!refused.empty()) return UsageError(refused);
        } else if (a.rfind("-", 0) == 0 || o.HaveKey) {
            return UsageError("unknown argument " + a);
        } else {
            o.Key = Utf8ToCp1252(a);
            o.HaveKey = true;
        }
    }
    if (auto stopped = w.Stopped()) return stopped;
    if (!o.HaveKey) return UsageError("no KEY: name the form by its recipient and littera");
    return w.Finish();
}

// The form of key in the working giro record; false when there is none.
bool ReadForm(const std::string& key) {
    int32_t rc = 0;
    bool exst = false, fileEnd = false;
    // Besides setting exst, the search leaves the form in the working giro record. PrintGiro is
    // given no key, so this must succeed before PrintForm is called.
    GiroFixtSelect(FindRtn, key, rc, exst, fileEnd);
    return exst;
}

// Expects the register open and the form read. The printing object is made before the job and
// lives until the exit status has been worked out from it.
int PrintForm(const Options& o) {
    CommandPrinting printing(o.Pdf);
    LoadLabelSetting(o.Setting);
    int owner = 0;  // the job's owner: the terminal
    // Clears the message left by earlier steps, so that one found after the job does not stem from
    // opening the register.
    ResetMyMsg();
    const bool printed = PrintGiro(o.Kind, o.Copies, &owner);
    return PrintExitStatus(printing, printed, "nothing was printed");
}

}  // namespace

int PrintGiroCommand(const std::vector<std::string>& args) {
    Options o;
    if (auto status = Parse(args, o)) return *status;
    DataSession session(o, true);
    if (!session.Started()) return 1;
    // Closes the register on every return below, a failed opening included. It is declared after
    // session and so destroyed before it, but only once PrintForm has returned, which keeps the
    // register open while printing.
    struct Closer {
        ~Closer() { CloseGiroRegister(); }
    } closer;
    if (!OpenGiroRegisterToRead(o.DataDirText, o.Kind)) {
        std::fprintf(stderr, "banvima print: no %s register: %s\n", KindWord(o.Kind),
                     TerminalField(GiroRegister().Failure).c_str());
        return 2;
    }
    if (!ReadForm(o.Key)) {
        std::fprintf(stderr, "banvima print: no %s form %s\n", KindWord(o.Kind),
                     TerminalField(o.Key).c_str());
        return 1;
    }
    return PrintForm(o);
}

}  // namespace bv::cli
