// The engine's subcommands: verify and dump of fileblocks.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/terminaltext.h"
#include "foundation/codepage.h"
#include "foundation/nativepath.h"
#include "isam/verify.h"
#include "registers/recordkey.h"

namespace bv::cli {

namespace {

// Gives back 2, the exit status of bad usage, so a caller can return the result directly. The
// usage text goes to standard error after the reason, and is left out when the command is not in
// the table of FindCommand.
int UsageError(const char* command, const std::string& text) {
    std::fprintf(stderr, "banvima %s: %s\n", command, text.c_str());
    if (const Command* c = FindCommand(command)) PrintUsage(*c, false);
    return 2;
}

// A fileblock named on the command line as the engine takes it (1252); false,
// with the reason on standard error, when 1252 cannot hold the name.
bool EngineName(const char* command, const std::string& arg, std::string& name) {
    if (ProgramPathText(NativePath::FromSystem(arg), name)) return true;
    std::fprintf(
        stderr, "banvima %s: %s\n", command,
        Cp1252ToUtf8(UnholdableNameText(NameKind::File, NativePath::FromSystem(arg))).c_str());
    return false;
}

}  // namespace

// The exit status of verify when nothing is wrong that the next open of the
// register for writing does not mend (it cuts slots a change left beyond the
// counts, it replays a journal).
constexpr int VerifyMendedByOpen = 3;

namespace {

// What verify says of one fileblock after its problems; its exit status.
int VerifyVerdict(const std::string& base, const VerifyResult& r) {
    if (r.Sound()) {
        std::printf("%s: sound\n", base.c_str());
        return 0;
    }
    if (!r.Readable) return 2;
    if (r.MendedByOpen()) {
        std::printf("%s: no damage; the next open of the register mends what is listed\n",
                    base.c_str());
        return VerifyMendedByOpen;
    }
    if (r.JournalLeft)
        std::printf(
            "%s: damaged as the files stand; the next open first undoes the unfinished "
            "change, which may be part of what is listed\n",
            base.c_str());
    return 1;
}

// Damage outranks a state the next open mends, which outranks soundness.
int WorseStatus(int a, int b) {
    auto rank = [](int s) { return s == 0 ? 0 : s == VerifyMendedByOpen ? 1 : s == 1 ? 2 : 3; };
    return rank(a) >= rank(b) ? a : b;
}

}  // namespace

int VerifyCommand(const CommandArgs& args) {
    bool partialKeys = false;
    std::vector<std::string> bases;
    for (const std::string& a : args) {
        if (a == "--partial-keys")
            partialKeys = true;
        else if (a.size() > 1 && a[0] == '-')
            return UsageError("verify", "unknown option " + a);
        else
            bases.push_back(a);
    }
    if (bases.empty()) return UsageError("verify", "no fileblock named");
    int status = 0;
    for (const std::string& base : bases) {
        std::string name;
        if (!EngineName("verify", base, name)) {
            status = WorseStatus(status, 2);
            continue;
        }
        // A register's files are checked against its records' keys too.
        const std::optional<RegisterFile> reg = RegisterFileOfName(name);
        VerifyOptions options = reg ? RegisterVerifyOptions(*reg) : VerifyOptions{};
        options.RefuseInUse = true;
        options.KeysCoverRecords = !partialKeys;
        const VerifyResult r = VerifyFileBlock(name, options);
        for (const std::string& p : r.Problems) std::printf("%s\n", TerminalField(p).c_str());
        status = WorseStatus(status, VerifyVerdict(base, r));
    }
    return status;
}

// Prints whatever DumpFileBlock could read, in the order header, keys, entries of the chosen key,
// and reports the error last, so a damaged fileblock still shows its readable part.
int DumpCommand(const CommandArgs& args) {
    int keynr = 1;
    bool keyGiven = false;
    std::string base;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only a --key with an argument after it is taken here. As the last argument it falls
        // through to the next branch and is refused as an unknown option.
        if (a == "--key" && i + 1 < args.size()) {
            const std::string& v = args[++i];
            const std::optional<long> n = WholeNumber(v, 1, MaxKeys);
            if (!n) return UsageError("dump", "bad key number " + v);
            keynr = int(*n);
            // Kept apart from keynr, because key 1 is also the default and the end of the command
            // must tell a request for it from no request.
            keyGiven = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return UsageError("dump", "unknown option " + a);
        } else if (base.empty()) {
            base = a;
        } else {
            return UsageError("dump", "more than one fileblock named");
        }
    }
    if (base.empty()) return UsageError("dump", "no fileblock named");

    std::string name;
    if (!EngineName("dump", base, name)) return 2;
    const FileBlockDump d = DumpFileBlock(IsamFiles(), name, keynr, true);
    if (d.HeaderRead) {
        const DataFileHeader& h = d.Data;
        std::printf(
            "FreeHead\t%d\nFreeCount\t%d\nRecCount\t%d\nRecLen\t%d\nNrOfKeys\t%d\nOpenMark\t%d\n",
            h.FreeHead, h.FreeCount, h.RecCount, h.RecLen, h.NrOfKeys, h.OpenMark);
    }
    for (size_t k = 0; k < d.Keys.size(); ++k) {
        const KeyHeader& kh = d.Keys[k];
        std::printf(
            "Key %zu\tFreeHead=%d FreeCount=%d PageCount=%d PageLen=%d RootPage=%d "
            "DupsAllowed=%d KeyCount=%d PageSize=%d\n",
            k + 1, kh.FreeHead, kh.FreeCount, kh.PageCount, kh.PageLen, kh.RootPage, kh.DupsAllowed,
            kh.KeyCount, kh.PageSize);
    }
    // The key asked for may be higher than the keys present: with --key 3 and two key headers this
    // section is left out.
    if (size_t(keynr) <= d.Keys.size()) {
        std::printf("Entries of key %d\t%zu\n", keynr, d.Entries.size());
        for (const DumpEntry& x : d.Entries)
            std::printf("%s\t%d\n", TerminalField(x.Key.View()).c_str(), x.RecRef);
    }
    // Standard output is buffered. Flushing it first keeps the listing ahead of the error text
    // when both streams go to the same place.
    std::fflush(stdout);
    // A fileblock without keys has nothing more to show, unless a key was asked for.
    if (!keyGiven && d.Readable && d.HeaderRead && (d.Data.NrOfKeys & 0xFF) == 0) return 0;
    if (!d.Error.empty())
        std::fprintf(stderr, "banvima dump: %s\n", TerminalField(d.Error).c_str());
    return !d.Readable ? 2 : d.Complete ? 0 : 1;
}

}  // namespace bv::cli
