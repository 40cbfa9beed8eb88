#include "import/iofimport.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

#include "foundation/asknumber.h"
#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/filltext.h"
#include "foundation/msgbox.h"
#include "foundation/msgcodes.h"
#include "foundation/mymsg.h"
#include "foundation/nativepath.h"
#include "foundation/numtext.h"
#include "foundation/stopwatch.h"
#include "foundation/textcase.h"
#include "import/importfields.h"
#include "import/importproblem.h"
#include "import/importrecords.h"
#include "import/iofcoursedata.h"
#include "import/registerlookup.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"

namespace {

// The progress window's last line, as for text files.
constexpr int CounterLastLine = 4;
// A course-data file of this size is far beyond any real event; a larger
// file is refused rather than read into memory.
constexpr size_t XmlFileLimit = size_t(64) << 20;
constexpr size_t CodeCapacity = 3;

// The bytes of the file; false with the system error number.
bool ReadWhole(const std::string& path, std::string& bytes, int& err) {
    std::FILE* f = std::fopen(NativePathOf(path).c_str(), "rb");
    if (!f) {
        err = errno;
        return false;
    }
    char buf[65536];
    size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0 && bytes.size() <= XmlFileLimit)
        bytes.append(buf, n);
    err = std::ferror(f) ? EIO : bytes.size() > XmlFileLimit ? EFBIG : 0;
    std::fclose(f);
    return err == 0;
}

int32_t LinesOf(std::string_view bytes) {
    return int32_t(std::count(bytes.begin(), bytes.end(), '\n')) +
           (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

std::string Quoted(std::string_view utf8) {
    return "\"" + Utf8ToCp1252(utf8) + "\"";
}

std::string AtLine(int line) {
    return " (rad " + std::to_string(line) + ")";
}

struct PlannedCourse {
    std::string Bana;  // 1252, upper case, cut to the field
    int32_t Length = 0;
    int16_t Rise = 0;
    std::vector<std::string> Codes;
};

// Everything the file will change, decided before the first change.
struct Plan {
    std::map<std::string, std::string> CodeOf;  // Id -> code, for the Ids that fit
    std::set<std::string> Unfit;                // Ids that do not fit the code field
    std::vector<std::string> NewControls;       // codes, in the order of the file
    std::vector<PlannedCourse> Courses;
    std::vector<std::string> Reports;  // 1252
};

std::set<std::string> NamedAs(const IofCourseData& d, std::string_view type) {
    std::set<std::string> ids;
    for (const IofCourse& c : d.Courses)
        for (const IofCourseControl& cc : c.Controls)
            if (cc.Type == type) ids.insert(cc.Id);
    return ids;
}

void PlanCodes(const IofCourseData& d, Plan& plan) {
    const std::set<std::string> starts = NamedAs(d, "Start"), finishes = NamedAs(d, "Finish");
    int start = 0, finish = 0;
    std::map<std::string, std::string> idOfCode;
    for (const IofControl& c : d.Controls) {
        if (plan.CodeOf.count(c.Id) || plan.Unfit.count(c.Id)) continue;
        std::string code;
        if (c.Type == "Start" || starts.count(c.Id))
            code = "S" + std::to_string(++start);
        else if (c.Type == "Finish" || finishes.count(c.Id))
            code = "M" + std::to_string(++finish);
        else
            code = ImportCode(Utf8ToCp1252(c.Id));
        if (code.size() > CodeCapacity) {
            plan.Unfit.insert(c.Id);
            plan.Reports.push_back("Id " + Quoted(c.Id) + AtLine(c.Line) +
                                   Cp(" ryms ej i kodfältet, kontrollen importeras ej"));
            continue;
        }
        const auto same = idOfCode.find(code);
        if (same != idOfCode.end())
            plan.Reports.push_back("Id " + Quoted(c.Id) + AtLine(c.Line) + " och " +
                                   Quoted(same->second) + " ger samma kod \"" + code + "\"");
        else
            idOfCode[code] = c.Id;
        plan.CodeOf[c.Id] = code;
    }
}

// The course's codes, or why it is not imported.
bool PlanCourse(const IofCourse& c, Plan& plan) {
    PlannedCourse p;
    ShortStr<12> bana(UpperText(Utf8ToCp1252(c.Name)));
    p.Bana = bana.Str();
    p.Length = c.HasLength ? c.Length : 0;
    p.Rise = int16_t(std::min<int32_t>(c.HasClimb ? c.Climb : 0, INT16_MAX));
    for (const IofCourseControl& cc : c.Controls) {
        const auto code = plan.CodeOf.find(cc.Id);
        if (code == plan.CodeOf.end()) {
            const char* why =
                plan.Unfit.count(cc.Id) ? " ryms ej i kodfältet" : " finns inte bland kontrollerna";
            plan.Reports.push_back(Cp("Bana \"") + p.Bana + "\": Id " + Quoted(cc.Id) +
                                   AtLine(cc.Line) + Cp(why) + Cp(", banan importeras ej"));
            return false;
        }
        if (int(p.Codes.size()) == MaxCourseControls) {
            plan.Reports.push_back(
                Cp("Max antal kontroller per bana uppnått kan ej addera! Bana \"") + p.Bana + "\"");
            break;
        }
        p.Codes.push_back(code->second);
    }
    plan.Courses.push_back(std::move(p));
    return true;
}

// The new controls: those of the plan that the register lacks. False on a
// fault of the register.
bool FindNewControls(const IofCourseData& d, Plan& plan) {
    std::set<std::string> seen;
    for (const IofControl& c : d.Controls) {
        const auto planned = plan.CodeOf.find(c.Id);
        if (planned == plan.CodeOf.end()) continue;
        const std::string& code = planned->second;
        if (!seen.insert(code).second) continue;
        const Found f = Lookup(Register::Kontr, code);
        if (f.Fault) return false;
        if (!f.Exst) plan.NewControls.push_back(code);
    }
    return true;
}

void PrintLeftOut(ImportContext& ctx, const IofLeftOut& l) {
    const std::pair<const char*, int32_t> counts[] = {
        {"positioner", l.Positions},     {"klasstilldelningar", l.ClassAssignments},
        {"sträcklängder", l.LegLengths}, {"alternativa kontroller", l.Alternatives},
        {"andra uppgifter", l.Other},
    };
    for (const auto& [what, n] : counts)
        if (n > 0) ctx.Print("     " + Cp("ej importerade ") + Cp(what) + ": " + std::to_string(n));
}

bool AddControl(ImportContext& ctx, const std::string& code) {
    KontrRec& k = CourseData().Kontr;
    ClearRec(k);
    k.KodNr = code;
    int32_t rc = 0;
    if (!AddRecSelect(Register::Kontr, true, rc)) {
        ctx.EngineFault();
        return false;
    }
    ctx.ShowRecord("Kontr: " + code + " Record:" + NumText(rc, 4));
    ctx.Print("     adderad kontroll \"" + code + "\"");
    ctx.CountRecord(true);
    return true;
}

bool StoreCourse(ImportContext& ctx, const PlannedCourse& p) {
    TrackRec& t = CourseData().Track;
    const Found f = Lookup(Register::Track, StoredKey(p.Bana, t.Bana.Capacity));
    if (f.Fault) {
        ctx.EngineFault();
        return false;
    }
    // An existing course keeps what the file does not give (its further sizes).
    if (!f.Exst) {
        ClearRec(t);
        t.Bana = p.Bana;
    }
    t.BanSize[0] = p.Length;
    t.Rise = p.Rise;
    t.Antal = int16_t(p.Codes.size());
    for (int i = 0; i < MaxCourseControls; ++i)
        t.KodNr[i] = i < t.Antal ? p.Codes[size_t(i)] : std::string();
    int32_t rc = f.Rc;
    const bool ok =
        f.Exst ? PutRecSelect(Register::Track, rc) : AddRecSelect(Register::Track, true, rc);
    if (!ok) {
        ctx.EngineFault();
        return false;
    }
    ctx.ShowRecord("Bana: " + p.Bana + " Record:" + NumText(rc, 4));
    ctx.Print(Cp(f.Exst ? "     ändrad bana \"" : "     adderad bana \"") + p.Bana + "\" " +
              std::to_string(p.Codes.size()) + " kontroller, " + std::to_string(p.Length) + " m");
    ctx.CountRecord(!f.Exst);
    return true;
}

// Makes the plan's changes; false when the file ended early.
ImportOutcome Apply(ImportContext& ctx, const Plan& plan) {
    for (const std::string& code : plan.NewControls) {
        if (!AddControl(ctx, code)) return ImportOutcome::Stopped;
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    for (const PlannedCourse& p : plan.Courses) {
        if (!StoreCourse(ctx, p)) return ImportOutcome::Stopped;
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    return ImportOutcome::Completed;
}

// The refusal of the whole file: on the status line, in the log and in the result.
void Refuse(ImportContext& ctx, ImportFileResult& result, const std::string& path,
            const std::string& text) {
    result.Outcome = ImportOutcome::Stopped;
    result.Problem = "\"" + path + "\" " + text;
    ctx.Report(Cp("Ingen import: ") + result.Problem);
}

ImportOutcome PlanAndApply(ImportContext& ctx, ImportFileResult& result, const std::string& path,
                           const IofCourseData& data) {
    if (!CourseRegistersOpen()) {
        ShowMyMsg(MsgNoDataSet);
        ctx.StatusFromMyMsg();
        Refuse(ctx, result, path, MyMsg().Str());
        return ImportOutcome::Stopped;
    }
    Plan plan;
    PlanCodes(data, plan);
    for (const IofCourse& c : data.Courses) PlanCourse(c, plan);
    if (!FindNewControls(data, plan)) {
        ctx.EngineFault();
        return ImportOutcome::Stopped;
    }
    const int32_t used = UsedRecs(CourseData().KontrFile);
    if (used + int32_t(plan.NewControls.size()) > ImportControlLimit) {
        Refuse(ctx, result, path,
               Cp("har ") + std::to_string(plan.NewControls.size()) +
                   Cp(" nya kontroller, registret rymmer bara ") +
                   std::to_string(ImportControlLimit - used) + Cp(" till"));
        return ImportOutcome::Stopped;
    }
    for (const std::string& r : plan.Reports) ctx.Report(r);
    PrintLeftOut(ctx, data.LeftOut);
    return Apply(ctx, plan);
}

}  // namespace

void ImportIofBytes(std::string_view bytes, int race, const std::string& name, ImportContext& ctx,
                    ImportFileResult& result) {
    ctx.Counts.Rows = LinesOf(bytes);
    IofCourseData data;
    IofReadProblem problem;
    const int chosen = race > 0 ? race : 1;
    if (!ReadIofCourseData(bytes, chosen, data, problem)) {
        Refuse(ctx, result, name,
               (problem.Line > 0 ? "rad " + std::to_string(problem.Line) + ": " : std::string()) +
                   Utf8ToCp1252(problem.Text));
        return;
    }
    ctx.Print("IOF XML 3.0 CourseData, lopp " + std::to_string(chosen) + " av " +
              std::to_string(data.Races));
    ctx.Print("");
    result.Outcome = PlanAndApply(ctx, result, name, data);
}

bool IsXmlFile(const std::string& path) {
    std::FILE* f = std::fopen(NativePathOf(path).c_str(), "rb");
    if (!f) return false;
    char buf[512];
    const size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    return LooksLikeXml(std::string_view(buf, n));
}

namespace {

// When the user has not chosen a race and the file holds several, asks which
// one (the first proposed) where a window can ask; without one the first is
// taken. False when the user declined the question. A file that does not
// read is left to the import, which reports why.
bool ChooseRace(void* owner, std::string_view bytes, int& race) {
    AskNumberPort* ask = GetAskNumberPort();
    if (race > 0 || !ask) return true;
    IofCourseData data;
    IofReadProblem problem;
    if (!ReadIofCourseData(bytes, 1, data, problem) || data.Races < 2) return true;
    // Asked again until the answer names a race of the file.
    allStrng text("1");
    int32_t n = 0;
    do {
        if (!ask->Ask(owner, allStrng(IofRaceQuestion(data.Races)), text, 3)) return false;
    } while (!ParseAskedNumber(text.View(), n) || n < 1 || n > data.Races);
    race = int(n);
    return true;
}

}  // namespace

std::string IofRaceQuestion(int races) {
    const std::string n = std::to_string(races);
    return "Filen har " + n + " lopp. Vilket ska importeras (1-" + n + ")?";
}

ImportFileResult ImportIofFile(void* owner, const std::string& path, int race,
                               ImportWatcher* watcher) {
    ImportFileResult result;
    ImportContext ctx;
    ctx.Watcher = watcher;
    ctx.Print(FillText('=', 28));
    ctx.Print("importerar \"" + path + "\"");
    std::string bytes;
    int err = 0;
    if (!ReadWhole(path, bytes, err)) {
        const ImportProblem p = ProblemOfErrno(err);
        result.Problem = "\"" + path + "\" " + ImportProblemText(p, err);
        ctx.Status(Cp("Kan ej öppna IxportFile: ") + result.Problem);
        ctx.Print("     " + Cp("kan ej öppnas: ") + ImportProblemText(p, err));
        ctx.Print("");
        return result;
    }
    if (!ChooseRace(owner, bytes, race)) {
        result.Outcome = ImportOutcome::Cancelled;
        ctx.Print("<< avbrutet >>");
        ctx.Print("");
        return result;
    }
    StartClock();
    OpenCancelCounter(owner, CounterLastLine, path);
    ImportIofBytes(bytes, race, path, ctx, result);
    if (result.Outcome == ImportOutcome::Cancelled) ctx.Print("<< avbrutet >>");
    CloseCounter();
    ctx.Status("Import/export av " + NumText(ctx.Counts.Rows, 4) + " rader " + StopClock(4));
    ctx.Print("Adderade: " + NumText(ctx.Counts.Added, 3) + " Modifierade: " +
              NumText(ctx.Counts.Modified, 3) + " Rader: " + NumText(ctx.Counts.Rows, 3));
    ctx.Print("");
    result.Counts = ctx.Counts;
    return result;
}
