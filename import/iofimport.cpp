/*
 * Brings one race of a file into the control and course registers in three steps: read the values,
 * decide the changes in a Plan, store them. PlanAndApply keeps the order: PlanCodes gives the Ids
 * their codes, PlanCourse looks those codes up, FindNewControls asks the register which are
 * lacking, and Apply makes the changes last. Ids stay UTF-8 as keys, while reports and codes are
 * 1252. Apply can end between two records, and what it has stored by then is not taken back here.
 */
#include "import/iofimport.h"

#include <cstdint>
#include <map>
#include <set>

#include "foundation/asknumber.h"
#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/numtext.h"
#include "import/importfields.h"
#include "import/iofcoursedata.h"
#include "import/plannedcourse.h"
#include "import/registerlookup.h"
#include "import/xmldoc.h"
#include "import/xmlimport.h"
#include "registers/coursedata.h"

namespace {

std::string Quoted(std::string_view utf8) {
    return "\"" + Utf8ToCp1252(utf8) + "\"";
}

std::string AtLine(int line) {
    return " (rad " + std::to_string(line) + ")";
}

// Everything the file will change, decided before the first change.
struct Plan {
    // After PlanCodes an Id of the Control list is in either CodeOf or Unfit, not both. An Id in
    // neither is missing from that list, which is how PlanCourse tells its two reasons apart.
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
    // Gathered from the courses beforehand, because a control may be marked as a start or finish
    // there and not in its own element.
    const std::set<std::string> starts = NamedAs(d, "Start"), finishes = NamedAs(d, "Finish");
    int start = 0, finish = 0;
    std::map<std::string, std::string> idOfCode;
    for (const IofControl& c : d.Controls) {
        // A repeated Id keeps its first code and uses up no further start or finish number.
        if (plan.CodeOf.count(c.Id) || plan.Unfit.count(c.Id)) continue;
        std::string code;
        // The start test comes first, so an Id named both as start and as finish gets an S code.
        // Two starts, a control 31 and a finish, in this order, take S1, S2, the code formed from
        // 31, and M1.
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
        // Two Ids with one code are reported but both keep it; FindNewControls sees to it that the
        // code is added once.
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
    // Needs the codes from PlanCodes. The course is built aside and joins the plan at the end, so
    // one that fails leaves nothing but its report.
    PlannedCourse p;
    p.Bana = CourseDesignation(c.Name);
    p.Length = c.HasLength ? c.Length : 0;
    p.Rise = CourseRise(c.HasClimb ? c.Climb : 0);
    for (const IofCourseControl& cc : c.Controls) {
        const auto code = plan.CodeOf.find(cc.Id);
        // One Id without a code drops the whole course, since a course with a gap would be a
        // different course.
        if (code == plan.CodeOf.end()) {
            const char* why =
                plan.Unfit.count(cc.Id) ? " ryms ej i kodfältet" : " finns inte bland kontrollerna";
            plan.Reports.push_back(Cp("Bana \"") + p.Bana + "\": Id " + Quoted(cc.Id) +
                                   AtLine(cc.Line) + Cp(why) + Cp(", banan importeras ej"));
            return false;
        }
        // When no further code is taken, the course is still kept with the codes it has.
        if (!AddPlannedCode(p, code->second, plan.Reports)) break;
    }
    plan.Courses.push_back(std::move(p));
    return true;
}

// The new controls: those of the plan that the register lacks. False on a
// fault of the register.
bool FindNewControls(const IofCourseData& d, Plan& plan) {
    // Nothing is stored yet, so Lookup would call a shared code new both times; seen keeps it from
    // being planned twice. The loop follows d.Controls and not CodeOf, whose order is that of the
    // sorted Ids.
    std::set<std::string> seen;
    for (const IofControl& c : d.Controls) {
        const auto planned = plan.CodeOf.find(c.Id);
        if (planned == plan.CodeOf.end()) continue;
        const std::string& code = planned->second;
        if (!seen.insert(code).second) continue;
        const Found f = Lookup(Register::Kontr, code);
        // A fault must not pass for a missing control, or an existing code could be added again.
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
    // The working record is shared, so it is cleared to keep values of an earlier record out of
    // the new one.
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

// Makes the plan's changes; false when the file ended early.
ImportOutcome Apply(ImportContext& ctx, const Plan& plan) {
    // Controls go in before the courses that name them: a run that ends between the loops leaves
    // controls without courses, not courses whose controls are lacking.
    for (const std::string& code : plan.NewControls) {
        if (!AddControl(ctx, code)) return ImportOutcome::Stopped;
        // Asked after the record is stored, so the outcome is Cancelled even when that record was
        // the last.
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    for (const PlannedCourse& p : plan.Courses) {
        if (!StorePlannedCourse(ctx, p)) return ImportOutcome::Stopped;
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    return ImportOutcome::Completed;
}

ImportOutcome PlanAndApply(ImportContext& ctx, ImportFileResult& result, const std::string& path,
                           const IofCourseData& data) {
    // Called twice: first with no new controls, before Lookup reads the register, and again below
    // once their number is known, before anything is changed.
    if (!ReadyForControls(ctx, result, path, 0)) return ImportOutcome::Stopped;
    Plan plan;
    PlanCodes(data, plan);
    // The result can be ignored: a failed course is absent from plan.Courses and its reason is in
    // plan.Reports.
    for (const IofCourse& c : data.Courses) PlanCourse(c, plan);
    if (!FindNewControls(data, plan)) {
        ctx.EngineFault();
        return ImportOutcome::Stopped;
    }
    if (!ReadyForControls(ctx, result, path, plan.NewControls.size()))
        return ImportOutcome::Stopped;
    // Held back until here, so a file refused above prints none of them.
    for (const std::string& r : plan.Reports) ctx.Report(r);
    PrintLeftOut(ctx, data.LeftOut);
    return Apply(ctx, plan);
}

}  // namespace

void ImportIofBytes(std::string_view bytes, int race, const std::string& name, ImportContext& ctx,
                    ImportFileResult& result) {
    // Set before the read, so that a refused file has its lines counted too.
    ctx.Counts.Rows = XmlLinesOf(bytes);
    IofCourseData data;
    IofReadProblem problem;
    // A race of 0 or less, with no choice made, means the first.
    const int chosen = race > 0 ? race : 1;
    if (!ReadIofCourseData(bytes, chosen, data, problem)) {
        RefuseXmlFile(ctx, result, name, XmlProblemText(problem));
        return;
    }
    ctx.Print("IOF XML 3.0 CourseData, lopp " + std::to_string(chosen) + " av " +
              std::to_string(data.Races));
    ctx.Print("");
    result.Outcome = PlanAndApply(ctx, result, name, data);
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
    // Reads race 1 just to learn how many there are. On failure the answer is still true, so that
    // the import reads the bytes again and reports the problem.
    if (!ReadIofCourseData(bytes, 1, data, problem) || data.Races < 2) return true;
    // Asked again until the answer names a race of the file.
    allStrng text("1");
    int32_t n = 0;
    do {
        // With three races, "0", "4" or a text that is no number brings the question back; "2" is
        // taken.
        if (!ask->Ask(owner, allStrng(IofRaceQuestion(data.Races)), text, 3)) return false;
    } while (!ParseAskedNumber(text.View(), n) || n < 1 || n > data.Races);
    race = int(n);
    return true;
}

}  // namespace

std::string IofRaceQuestion(int races) {
    const std::string n = std::to_string(races);
    // For 3 races the text ends in "(1-3)?".
    return "Filen har " + n + " lopp. Vilket ska importeras (1-" + n + ")?";
}

ImportFileResult ImportIofFile(void* owner, const std::string& path, int race,
                               ImportWatcher* watcher) {
    // The race the question chooses, read by the import that follows it.
    int chosen = race;
    // Both functions hold chosen by reference, so they must be called before this function
    // returns, and the question before the import.
    return ImportXmlFile(
        owner, path, watcher,
        [&chosen](std::string_view bytes, const std::string& name, ImportContext& ctx,
                  ImportFileResult& result) { ImportIofBytes(bytes, chosen, name, ctx, result); },
        [owner, &chosen](std::string_view bytes) { return ChooseRace(owner, bytes, chosen); });
}
