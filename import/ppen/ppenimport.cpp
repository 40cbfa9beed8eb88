/*
 * Turns the bytes of an event file into stored control and course rows. ImportPpenBytes parses the
 * XML into a PpenEvent, and PlanAndApply has a plan made of it, checks the plan against the
 * register and writes reports and counts of losses to the log. Apply then stores the rows inside
 * one change. Parsing, planning and the lookups all come before that change is opened, so a
 * refusal there stores no row.
 */
#include "import/ppen/ppenimport.h"

#include "foundation/codepage.h"
#include "foundation/counter.h"
#include "foundation/nativepath.h"
#include "import/filechoice.h"
#include "import/importchange.h"
#include "import/importtexts.h"
#include "import/ppen/ppenevent.h"
#include "import/ppen/ppenplan.h"
#include "import/registerlookup.h"
#include "import/text/importfields.h"
#include "import/xml/coursekeys.h"
#include "import/xml/importevent.h"
#include "import/xml/plannedcontrol.h"
#include "import/xml/xmldoc.h"
#include "import/xml/xmlimport.h"
#include "registers/coursedata.h"

namespace bv::import {

namespace {

// The controls the register lacks; false on a fault of the register.
bool CountNewControls(const PpenPlan& plan, size_t& added) {
    // The plan holds a code once only, so no new control is counted twice. A missing key counts as
    // new, while a failing register ends the count, since the number would then be wrong.
    for (const PpenPlannedControl& c : plan.Controls) {
        const Found f = Lookup(Register::Kontr, c.Code);
        if (f.Fault) return false;
        if (!f.Exst) ++added;
    }
    return true;
}

// Reports each box text that names no description of the register in force,
// as the text import does; false on a fault of the register.
bool ReportUnknownBoxes(ImportContext& ctx, const PpenPlan& plan, int32_t& unknown) {
    for (const PpenPlannedControl& c : plan.Controls)
        for (int b = 0; b < KontrBoxes; ++b) {
            const std::string& box = c.Box[b];
            // Box B of a normal control can hold the control's own code, which is no description
            // and would be reported without need.
            if (box.empty() || (b == 1 && c.CodeInBoxB)) continue;
            const Found d = Lookup(Register::Desc, box);
            if (d.Fault) return false;
            // A text that reads wholly as a number, such as "2.5", passes without a report even
            // when the register has no description of that name.
            if (d.Exst || !BoxTextWarned(box)) continue;
            ++unknown;
            ctx.Report(ReportKind::UnknownBoxText, UnknownBoxText(c.Code, box, b));
        }
    return true;
}

void PrintCounts(ImportContext& ctx, const PpenLeftOut& l, const PpenPlan& plan, int32_t unknown) {
    const std::pair<ImportText, int32_t> counts[] = {
        {ImportText::LeftPunchPatterns, l.PunchPatterns},
        {ImportText::LeftPoints, l.Points},
        {ImportText::LeftClassTitles, l.ClassTitles},
        {ImportText::LeftSpecialObjects, l.SpecialObjects},
        {ImportText::LeftUnboxed, plan.UnboxedDescriptions},
        {ImportText::LeftOther, l.Other},
        {ImportText::BoxesWithoutDescription, unknown},
    };
    // A kind of loss that did not occur gets no line in the log.
    for (const auto& [what, n] : counts)
        if (n > 0) ctx.CountLoss(Tx(what) + ": " + std::to_string(n));
}

// Commit is reached only when every row has been stored. A refused row or a cancel, which is asked
// about after each row, returns before it. Controls go in ahead of the courses that name them.
ImportOutcome Apply(ImportContext& ctx, const PpenPlan& plan) {
    // The file is one change of each register (import/importchange.h).
    ImportChanges changes(ctx);
    for (const PpenPlannedControl& c : plan.Controls) {
        if (!StorePlannedControl(ctx, c)) return ImportOutcome::Stopped;
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    for (const PlannedCourse& c : plan.Courses) {
        if (!StorePlannedCourse(ctx, c)) return ImportOutcome::Stopped;
        if (CounterCancelled()) return ImportOutcome::Cancelled;
    }
    return changes.Commit() ? ImportOutcome::Completed : ImportOutcome::Stopped;
}

ImportOutcome PlanAndApply(ImportContext& ctx, ImportFileResult& result, const std::string& name,
                           const PpenEvent& event) {
    // Asked with 0 before the planning and the lookups, and again below once the number of new
    // controls is known.
    if (!ReadyForControls(ctx, result, name, 0)) return ImportOutcome::Stopped;
    PpenPlan plan = PlanPpenEvent(event);
    size_t added = 0;
    // KeepDesignationsApart is handed the plan's reports as well as its courses, so it has to run
    // before the reports are passed on below.
    if (!KeepDesignationsApart(plan.Courses, plan.Reports) || !CountNewControls(plan, added)) {
        ctx.EngineFault();
        return ImportOutcome::Stopped;
    }
    if (!ReadyForControls(ctx, result, name, added)) return ImportOutcome::Stopped;
    for (const ImportReport& r : plan.Reports) ctx.Report(r);
    int32_t unknown = 0;
    if (!ReportUnknownBoxes(ctx, plan, unknown)) {
        ctx.EngineFault();
        return ImportOutcome::Stopped;
    }
    // The unknown box texts are reports too, so the reports end only after that search, and the
    // counts, one of which it supplies, follow.
    ctx.EndReports();
    PrintCounts(ctx, event.LeftOut, plan, unknown);
    const ImportOutcome outcome = Apply(ctx, plan);
    // The title is kept only for an import that was committed; a stopped or cancelled one leaves
    // it alone.
    if (outcome == ImportOutcome::Completed) KeepImportedEvent(ctx, event.Title, "");
    return outcome;
}

}  // namespace

bool IsPpenFile(const std::string& path) {
    // The root element is read only from a file that has already passed as XML.
    return IsXmlFile(path) && XmlRootNameOfFile(NativePathOf(path).c_str()) == PpenRootElement;
}

void ImportPpenBytes(std::string_view bytes, const std::string& name, ImportContext& ctx,
                     ImportFileResult& result) {
    // Counted before the parsing, so that a refused file has its number of lines too.
    ctx.Counts.Rows = XmlLinesOf(bytes);
    PpenEvent event;
    XmlProblem problem;
    if (!ReadPpenEvent(bytes, event, problem)) {
        RefuseXmlFile(ctx, result, name, XmlProblemText(problem));
        return;
    }
    ctx.Print(Tx(ImportText::PpenHeading) + std::to_string(event.Controls.size()) +
              Tx(ImportText::ControlsCount) + std::to_string(event.Courses.size()) +
              Tx(ImportText::CoursesCount));
    ctx.Print("");
    result.Outcome = PlanAndApply(ctx, result, name, event);
}

ImportFileLook LookAtPpenFile(const std::string& path) {
    (void)path;
    return {PpenKeyword};
}

ImportFileResult ImportPpenFile(const ImportRequest& request) {
    return ImportXmlFile(request.Owner, request.Path, request.Watcher, ImportPpenBytes);
}

}  // namespace bv::import
