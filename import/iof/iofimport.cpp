#include "import/iof/iofimport.h"

#include <cstdint>
#include <map>
#include <set>

#include "foundation/asknumber.h"
#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "import/filechoice.h"
#include "import/importchange.h"
#include "import/importtexts.h"
#include "import/iof/iofcoursedata.h"
#include "import/registerlookup.h"
#include "import/text/importfields.h"
#include "import/xml/coursekeys.h"
#include "import/xml/importevent.h"
#include "import/xml/plainrow.h"
#include "import/xml/plannedcontrol.h"
#include "import/xml/plannedcourse.h"
#include "import/xml/xmldoc.h"
#include "import/xml/xmlimport.h"
#include "registers/coursedata.h"

namespace bv::import {

namespace {

std::string Quoted(std::string_view utf8) {
    return "\"" + Utf8ToCp1252(utf8) + "\"";
}

Wording AtLine(int line) {
    return Tx(ImportText::AtLine) + std::to_string(line) + ")";
}

// Everything the file will change, decided before the first change.
struct Plan {
    std::map<std::string, std::string> CodeOf;  // Id -> code, for the Ids that fit
    std::set<std::string> Unfit;                // Ids that do not fit the code field
    std::vector<PlannedControl> Controls;       // the first Id of each code, in file order
    std::vector<PlannedControl> NewControls;    // those the register lacks
    std::vector<PlannedCourse> Courses;
    ImportReports Reports;
};

// How the file's courses use each Id: the types they give it, and the first
// special instruction they give it.
struct Uses {
    std::map<std::string, std::set<std::string>> Types;
    std::map<std::string, std::string> Instruction;
};

Uses UsesOf(const IofCourseData& d) {
    Uses u;
    for (const IofCourse& c : d.Courses)
        for (const IofCourseControl& cc : c.Controls) {
            u.Types[cc.Id].insert(cc.Type);
            if (!cc.Instruction.empty()) u.Instruction.emplace(cc.Id, cc.Instruction);
        }
    return u;
}

// A control is a start, finish or crossing point by its own type or by the
// type of a course control naming it.
ControlRole RoleOf(const IofControl& c, const Uses& u) {
    const auto named = u.Types.find(c.Id);
    auto is = [&](const char* type) {
        return c.Type == type || (named != u.Types.end() && named->second.count(type));
    };
    if (is("Start")) return ControlRole::Start;
    if (is("Finish")) return ControlRole::Finish;
    if (is("CrossingPoint")) return ControlRole::Crossing;
    return ControlRole::Normal;
}

// The instruction line a course's special instruction names for the row of
// role; empty for the line of the role's own.
std::string_view LineOf(ControlRole role, const std::string& instruction) {
    if (role == ControlRole::Finish && instruction == "TapedRoute") return "14.1";
    if (role == ControlRole::Finish && instruction == "FunnelTapedRoute") return "14.2";
    if (role == ControlRole::Crossing && instruction == "MandatoryOutOfBoundsAreaPassage")
        return "13.4";
    return {};
}

PlannedControl NewRow(const IofControl& c, ControlRole role, const std::string& code,
                      const Uses& u) {
    PlannedControl p;
    p.Code = code;
    const auto instruction = u.Instruction.find(c.Id);
    std::string box[KontrBoxes];
    PlainRow(role, c.Id,
             LineOf(role, instruction == u.Instruction.end() ? "" : instruction->second), box);
    for (int b = 0; b < KontrBoxes; ++b) p.Box[b] = StoredBoxText(box[b]);
    p.CodeInBoxB = role == ControlRole::Normal;
    return p;
}

// Starts, finishes and crossing points are numbered in the order of the
// Control list, whatever their Ids; the other Ids are codes as written.
std::string CodeOf(const IofControl& c, ControlRole role, std::map<char, int>& numbered) {
    const char prefix = role == ControlRole::Start      ? 'S'
                        : role == ControlRole::Finish   ? 'M'
                        : role == ControlRole::Crossing ? 'T'
                                                        : 0;
    if (prefix) return prefix + std::to_string(++numbered[prefix]);
    return ImportCode(Utf8ToCp1252(c.Id));
}

void PlanCodes(const IofCourseData& d, Plan& plan) {
    const Uses uses = UsesOf(d);
    std::map<char, int> numbered;
    std::map<std::string, std::string> idOfCode;
    for (const IofControl& c : d.Controls) {
        if (plan.CodeOf.count(c.Id) || plan.Unfit.count(c.Id)) continue;
        const ControlRole role = RoleOf(c, uses);
        const std::string code = CodeOf(c, role, numbered);
        const Wording who = "Id " + Quoted(c.Id) + AtLine(c.Line);
        if (code.size() > CodeCapacity) {
            plan.Unfit.insert(c.Id);
            plan.Reports.push_back({ReportKind::UnfitCode, who + Tx(ImportText::DoesNotFit) + ", " +
                                                               Tx(ImportText::ControlNotImported)});
            continue;
        }
        if (role == ControlRole::Normal) ReportLackedCharacters(who, c.Id, plan.Reports);
        const auto same = idOfCode.find(code);
        if (same != idOfCode.end()) {
            plan.Reports.push_back(
                {ReportKind::SameCode, who + Tx(ImportText::SameCodeAnd) + Quoted(same->second) +
                                           Tx(ImportText::SameCode) + code + "\""});
        } else {
            idOfCode[code] = c.Id;
            plan.Controls.push_back(NewRow(c, role, code, uses));
        }
        plan.CodeOf[c.Id] = code;
    }
}

// The course's codes, or why it is not imported.
bool PlanCourse(const IofCourse& c, Plan& plan) {
    PlannedCourse p;
    p.Name = c.Name;
    p.Line = c.Line;
    p.Bana = CourseDesignation(c.Name);
    p.Length = c.HasLength ? c.Length : 0;
    p.Rise = CourseRise(c.HasClimb ? c.Climb : 0);
    for (const IofCourseControl& cc : c.Controls) {
        const auto code = plan.CodeOf.find(cc.Id);
        if (code == plan.CodeOf.end()) {
            const ImportText why =
                plan.Unfit.count(cc.Id) ? ImportText::DoesNotFit : ImportText::NotAmongControls;
            plan.Reports.push_back(
                {ReportKind::CourseNotImported, Tx(ImportText::CourseWho) + p.Bana + "\": Id " +
                                                    Quoted(cc.Id) + AtLine(cc.Line) + Tx(why) +
                                                    Tx(ImportText::CourseNotImported)});
            return false;
        }
        if (!AddPlannedCode(p, code->second, plan.Reports)) break;
    }
    plan.Courses.push_back(std::move(p));
    return true;
}

// The new controls: those of the plan that the register lacks. False on a
// fault of the register.
bool FindNewControls(Plan& plan) {
    for (const PlannedControl& c : plan.Controls) {
        const Found f = Lookup(Register::Kontr, c.Code);
        if (f.Fault) return false;
        if (!f.Exst) plan.NewControls.push_back(c);
    }
    return true;
}

void PrintLeftOut(ImportContext& ctx, const IofLeftOut& l) {
    const std::pair<ImportText, int32_t> counts[] = {
        {ImportText::LeftPositions, l.Positions},
        {ImportText::LeftClassAssignments, l.ClassAssignments},
        {ImportText::LeftLegLengths, l.LegLengths},
        {ImportText::LeftAlternatives, l.Alternatives},
        {ImportText::LeftOther, l.Other},
    };
    for (const auto& [what, n] : counts)
        if (n > 0) ctx.CountLoss(Tx(what) + ": " + std::to_string(n));
}

// Makes the plan's changes; false when the file ended early.
ImportOutcome Apply(ImportContext& ctx, const Plan& plan) {
    // The file is one change of each register (import/importchange.h).
    ImportChanges changes(ctx);
    for (const PlannedControl& c : plan.NewControls) {
        if (!StorePlannedControl(ctx, c)) return ImportOutcome::Stopped;
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    for (const PlannedCourse& p : plan.Courses) {
        if (!StorePlannedCourse(ctx, p)) return ImportOutcome::Stopped;
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    return changes.Commit() ? ImportOutcome::Completed : ImportOutcome::Stopped;
}

ImportOutcome PlanAndApply(ImportContext& ctx, ImportFileResult& result, const std::string& path,
                           const IofCourseData& data) {
    if (!ReadyForControls(ctx, result, path, 0)) return ImportOutcome::Stopped;
    Plan plan;
    PlanCodes(data, plan);
    for (const IofCourse& c : data.Courses) PlanCourse(c, plan);
    if (!KeepDesignationsApart(plan.Courses, plan.Reports) || !FindNewControls(plan)) {
        ctx.EngineFault();
        return ImportOutcome::Stopped;
    }
    if (!ReadyForControls(ctx, result, path, plan.NewControls.size()))
        return ImportOutcome::Stopped;
    for (const ImportReport& r : plan.Reports) ctx.Report(r);
    ctx.EndReports();
    PrintLeftOut(ctx, data.LeftOut);
    const ImportOutcome outcome = Apply(ctx, plan);
    if (outcome == ImportOutcome::Completed) KeepImportedEvent(ctx, data.EventName, data.EventDate);
    return outcome;
}

}  // namespace

void ImportIofBytes(std::string_view bytes, int race, const std::string& name, ImportContext& ctx,
                    ImportFileResult& result) {
    ctx.Counts.Rows = XmlLinesOf(bytes);
    IofCourseData data;
    IofReadProblem problem;
    const int chosen = race > 0 ? race : 1;
    if (!ReadIofCourseData(bytes, chosen, data, problem)) {
        RefuseXmlFile(ctx, result, name, XmlProblemText(problem));
        return;
    }
    ctx.Print(Tx(ImportText::IofHeading) + std::to_string(chosen) + Tx(ImportText::IofOf) +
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
    return ForWindow(Tx(ImportText::IofRaces)) + n + ForWindow(Tx(ImportText::IofRacesWhich)) + n +
           ")?";
}

ImportFileLook LookAtIofFile(const std::string& path) {
    (void)path;
    return {IofXmlKeyword};
}

ImportFileResult ImportIofFile(const ImportRequest& request) {
    void* const owner = request.Owner;
    // The race the question chooses, read by the import that follows it.
    int chosen = request.Race;
    return ImportXmlFile(
        owner, request.Path, request.Watcher,
        [&chosen](std::string_view bytes, const std::string& name, ImportContext& ctx,
                  ImportFileResult& result) { ImportIofBytes(bytes, chosen, name, ctx, result); },
        [owner, &chosen](std::string_view bytes) { return ChooseRace(owner, bytes, chosen); });
}

}  // namespace bv::import
