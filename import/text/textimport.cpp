/*
 * Imports one text file into the registers. ImportTextFile opens the reader, the progress window
 * and the log, then ImportLines sorts the lines: a keyword line goes to StartSection, data lines
 * gather until a record is full and ImportRecord hands it to the importer of its kind. The context
 * carries the stop flag, the counts and the reports through all of them. ImportChanges holds the
 * pending register changes, which are committed before a section switches or closes registers and
 * once more at the end. LookAtTextFile only peeks at a file and stores nothing.
 */
#include "import/text/textimport.h"

#include <vector>

#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/filltext.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/numtext.h"
#include "foundation/oem.h"
#include "foundation/stopwatch.h"
#include "foundation/syserror.h"
#include "import/importchange.h"
#include "import/importtexts.h"
#include "import/text/importfields.h"
#include "import/text/importrecords.h"
#include "import/text/keywords.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"

namespace bv::import {

namespace {

// The last line of the progress window: the counts on line 2, the record on 3.
constexpr int CounterLastLine = 4;

// The course registers alone; the description register stays open, so that
// descriptions can still be imported after a "*Bas" section.
void CloseCourseRegisters() {
    CourseDataState& s = CourseData();
    if (!s.CourseOpen) return;
    if (s.KontrFile) CloseFileBlock(s.KontrFile);
    if (s.TrackFile) CloseFileBlock(s.TrackFile);
    // Cleared together with CourseOpen, so that no closed file block can be reached or closed a
    // second time.
    s.KontrFile = s.TrackFile = nullptr;
    s.CourseOpen = false;
}

// The competition sections need registers this program never creates.
void StopForCompetition(ImportContext& ctx, int kind) {
    ctx.Report(ReportKind::SectionRefused, Tx(ImportText::CannotImportSection) +
                                               std::string(KeywordOf(kind)) +
                                               Tx(ImportText::NoCompetitionRegisters));
    ctx.Stop = true;
}

// The number after the first "=" of a keyword line; none when there is no "=".
bool NumberAfterEquals(std::string_view line, int16_t& value) {
    // "*Etapp=3" gives 3 and "*Maxdag=" gives 0, both returning true. Without "=" the value is
    // left untouched and the caller keeps the day it had.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    value = ImportNumber16(line.substr(eq + 1));
    return true;
}

bool SwitchDescTo(ImportContext& ctx, uint8_t descSet) {
    // The switch takes no argument, so the selector has to be set first. It stays changed when the
    // switch fails; ImportLines puts the old one back at its end.
    CourseData().Place.DescSet = descSet;
    if (SwitchDescGeneration()) return true;
    ShowMyMsg(MsgFilesMissing);
    ctx.StatusFromMyMsg();
    ctx.Stop = true;
    return false;
}

// A section that replaces or closes registers ends their changes first: the
// rows before it stay one change of each register.
void StartSection(ImportContext& ctx, ImportChanges& changes, int kind, std::string_view line) {
    ctx.Print(Tx(ImportText::Importing) + std::string(KeywordOf(kind)) + "\"");
    // Leaves before any commit or Reopen; the stop flag then ends the loop in ImportLines.
    if (!RegistersAvailable()) {
        ShowMyMsg(MsgNoDataSet);
        ctx.StatusFromMyMsg();
        ctx.Stop = true;
        return;
    }
    int16_t n = 0;
    switch (kind) {
        case KindRutbeskr:
        case KindRutB24:
            // The pending description changes must be committed before their register is
            // exchanged; if that fails, no switch is made. 1 selects the set for 28-line records,
            // 0 the one for 10-line records, and ImportDescRecord passes over a record whose kind
            // does not match the open set.
            if (changes.CommitDescriptions()) SwitchDescTo(ctx, kind == KindRutB24 ? 1 : 0);
            break;
        case KindBas:
            if (changes.Commit()) CloseCourseRegisters();
            break;
        case KindResultat:
        case KindEmitresultat:
        case KindNamn:
        case KindModifieraNamn:
            if (changes.Commit()) CloseCourseRegisters();
            StopForCompetition(ctx, kind);
            break;
        case KindKlasser:
        case KindKlubbLottad:
        case KindMotionsLottad:
        case KindJaktLottad:
        case KindGruppLottad:
            // With the course registers open these sections are let through: their records are
            // gathered and dropped, as KindImported is false for them. After a "*Bas" section has
            // closed the registers, they stop the import.
            if (!CourseRegistersOpen()) StopForCompetition(ctx, kind);
            break;
        case KindEtapp:
            if (NumberAfterEquals(line, n)) CourseData().Base.CurrentDay = n;
            break;
        case KindMaxdag:
            if (NumberAfterEquals(line, n)) CourseData().Base.LastDay = n;
            break;
        default:
            break;
    }
    // Reached by every kind once the registers are available, including those that committed
    // nothing and those that have just set the stop flag.
    changes.Reopen();
}

// Called only with a full record, which has at least one line, so lines[0] exists.
void ImportRecord(ImportContext& ctx, int kind, const std::vector<std::string>& lines) {
    switch (kind) {
        case KindKontroller:
            ImportKontrRecord(ctx, lines[0]);
            break;
        case KindBanor:
            ImportTrackRecord(ctx, lines[0]);
            break;
        case KindRutbeskr:
        case KindRutB24:
            ImportDescRecord(ctx, kind, lines);
            break;
        default:
            break;
    }
}

void UnknownKeyword(ImportContext& ctx, int32_t row) {
    const Wording text = Tx(ImportText::UnknownKeyword) + NumText(row, 5);
    MyMsg() = text.ForWindow();
    ShowMyMsg(MsgNotice);
    ctx.Print(text);
    ctx.NoteProblem(Tx(ImportText::UnknownKeywordStop));
    // The caller leaves its loop anyway; this flag is what makes ImportLines return Stopped
    // instead of Completed.
    ctx.Stop = true;
}

}  // namespace

bool TakenAsText(const std::string& path) {
    (void)path;
    return true;
}

ImportFileLook LookAtTextFile(const std::string& path) {
    ImportFileLook look;
    ImportFileReader reader;
    std::string line;
    if (reader.Open(path)) {
        while (reader.ReadLine(line)) {
            if (line.empty() || line[0] != '*') continue;
            // The blank is tried first: "*Etapp=2 x" gives "*Etapp=2", while "*Etapp=2" gives
            // "*Etapp". With neither character, end is npos and the whole line is kept. The word
            // is not checked against the keyword table.
            size_t end = line.find(' ');
            if (end == std::string::npos) end = line.find('=');
            look.Keyword = line.substr(0, end);
            return look;
        }
    }
    look.SysError = reader.Error();
    // The reader's own problem comes first, because a failed open also leaves the row count at 0
    // and would pass for an empty file. Rows include blank lines, so a file holding just one blank
    // line is NoKeyword, not Empty.
    look.Problem = reader.Problem() != ImportProblem::None ? reader.Problem()
                   : reader.Rows() == 0                    ? ImportProblem::Empty
                                                           : ImportProblem::NoKeyword;
    return look;
}

ImportOutcome ImportLines(ImportFileReader& reader, ImportContext& ctx) {
    const uint8_t savedDescSet = CourseData().Place.DescSet;
    ImportChanges changes(ctx);
    int kind = KindNone;
    std::vector<std::string> record;
    record.reserve(MaxRecordLines);
    bool cancelled = false;
    std::string line;
    while (!ctx.Stop && !cancelled && reader.ReadLine(line)) {
        // Converted before anything looks at the line, so keywords, fields and reports all work on
        // the same text.
        line = OemToAnsiText(line);
        ctx.Row = reader.Rows();
        ctx.Line = line;
        // Blank lines and comments are passed over even inside a record and do not count towards
        // its lines.
        if (line.empty()) continue;
        if (line[0] == ';') {
            const std::string_view comment = std::string_view(line).substr(0, MsgBoxLimit);
            ctx.Status(std::string(comment));
            ctx.Print(std::string(comment));
            continue;
        }
        if (line[0] == '*') {
            ctx.SawKeyword = true;
            const int k = KeywordKind(line);
            if (k == KindNone) {
                UnknownKeyword(ctx, reader.Rows());
                break;
            }
            StartSection(ctx, changes, k, line);
            // A section of another kind discards a half-gathered record. Repeating the same
            // keyword keeps it, so five lines before and five after a second "*Rutbeskr" form one
            // record.
            if (k != kind) record.clear();
            kind = k;
            continue;
        }
        // Data lines before the first keyword line belong to no section.
        if (kind == KindNone) continue;
        record.push_back(line);
        // A "*RutB24" record waits here until its 28th line. One still incomplete when the text
        // ends is never imported.
        if (int(record.size()) < RecordLinesOf(kind)) continue;
        if (KindImported(kind)) ImportRecord(ctx, kind, record);
        record.clear();
        // Asked only after a full record, so a cancel cannot split one.
        cancelled = CounterCancelled();
    }
    ctx.Counts.Rows = reader.Rows();
    // What follows is the file's as a whole, not of its last line.
    ctx.Row = 0;
    // ReadLine returns false both at the end of the text and on a read error; only Error() tells
    // them apart.
    if (!ctx.Stop && !cancelled && reader.Error() != 0) {
        ctx.Report(ReportKind::RegisterFault, SysErrorWording(reader.Error()));
        ctx.Stop = true;
    }
    // Cancelled or stopped, what was imported so far stays.
    changes.Commit();
    // Must follow the commit, since the switch exchanges the register the pending description
    // changes belong to.
    if (CourseData().Place.DescSet != savedDescSet) {
        CourseData().Place.DescSet = savedDescSet;
        SwitchDescGeneration();
    }
    // Stop wins when the last record both set the flag and was followed by a cancel.
    if (ctx.Stop) return ImportOutcome::Stopped;
    return cancelled ? ImportOutcome::Cancelled : ImportOutcome::Completed;
}

ImportFileResult ImportTextFile(const ImportRequest& request) {
    const std::string& path = request.Path;
    void* const owner = request.Owner;
    ImportFileResult result;
    ImportContext ctx;
    ctx.Watcher = request.Watcher;
    ctx.File = path;
    // Problems noted through the context land directly in the result, so result must outlive ctx's
    // use of it.
    ctx.Problems = &result.Problems;
    ImportFileReader reader;
    // Returns before the clock and the progress window are started, so there is nothing to close
    // on this path.
    if (!reader.Open(path)) {
        const Wording why = ImportProblemWording(reader.Problem(), reader.Error());
        result.Problem = "\"" + path + "\" " + why.ForWindow();
        ctx.NoteFileProblem(Tx(ImportText::CannotOpen) + why);
        ctx.Status(Tx(ImportText::CannotOpenStatus) + result.Problem);
        ctx.Print(FillText('=', 28));
        ctx.Print(Tx(ImportText::Importing) + path + "\"");
        ctx.Print("     " + Tx(ImportText::CannotOpen) + why);
        ctx.Print("");
        return result;
    }
    StartClock();
    OpenCancelCounter(owner, CounterLastLine, path);
    ctx.Status(Tx(ImportText::FileOpenStatus) + path + Tx(ImportText::FileOpenEnd));
    ctx.Print(FillText('=', 28));
    ctx.Print(Tx(ImportText::Importing) + path + "\"");
    ctx.Print("");

    result.Outcome = ImportLines(reader, ctx);
    ctx.EndReports();
    // A read error cannot arrive here as a missing keyword, because ImportLines has already turned
    // it into Stopped.
    if (result.Outcome == ImportOutcome::Completed && !ctx.SawKeyword) {
        const ImportProblem p =
            reader.Rows() == 0 ? ImportProblem::Empty : ImportProblem::NoKeyword;
        result.Outcome = ImportOutcome::NoImportFile;
        result.Problem = "\"" + path + "\" " + ImportProblemWording(p).ForWindow();
        ctx.NoteFileProblem(ImportProblemWording(p));
        ctx.Print("     " + ImportProblemWording(p));
    }

    if (result.Outcome == ImportOutcome::Cancelled) {
        ctx.Print("");
        ctx.Print(Tx(ImportText::Cancelled));
        ctx.Print("");
    }
    reader.Close();
    CloseCounter();
    ctx.Status(ImportRowsText(ctx.Counts.Rows));
    // The counts alone would hide that nothing could be taken from the file.
    if (result.Outcome == ImportOutcome::NoImportFile)
        ctx.Status(Tx(ImportText::NoImport) + result.Problem);
    // Printed for every file that could be opened, whether completed, stopped, cancelled or
    // without a keyword.
    ctx.Print(ImportCountsText(ctx.Counts));
    ctx.Print("");
    result.Counts = ctx.Counts;
    return result;
}

}  // namespace bv::import
