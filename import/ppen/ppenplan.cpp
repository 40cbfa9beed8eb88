/*
 * Decides from a parsed event alone which control rows and courses the import makes, and reports
 * why a control or course is left out. PlanPpenEvent goes through the controls first, giving them
 * codes and filling Known. PlanCourse then follows each course's chain of course controls and
 * finds codes and positions through Known, so this order cannot be turned round. Known points into
 * the event, which must stay unchanged while the plan is made.
 */
#include "import/ppen/ppenplan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "foundation/codepage.h"
#include "import/importtexts.h"
#include "import/ppen/ppensymbols.h"
#include "import/text/importfields.h"
#include "import/xml/coursekeys.h"

namespace bv::import {

namespace {

Wording AtLine(int line) {
    return Tx(ImportText::AtLine) + std::to_string(line) + ")";
}

std::string IdText(int id) {
    return "id=\"" + std::to_string(id) + "\"";
}

// The code prefix of each kind whose controls are numbered; normal controls
// carry their own codes.
char NumberedPrefix(const std::string& kind) {
    if (kind == "start") return 'S';
    if (kind == "finish") return 'M';
    // These kinds share a letter and therefore one counter: a crossing point followed by a map
    // exchange gives T1 and T2.
    if (kind == "crossing-point" || kind == "map-issue" || kind == "map-exchange") return 'T';
    return 0;
}

// The code of control c, or empty with the reason reported.
std::string CodeOf(const PpenControl& c, std::map<char, int>& numbered, ImportReports& reports) {
    // The counter is raised before use, so numbering starts at 1. An empty result tells the caller
    // that the control is not imported.
    std::string code;
    if (const char prefix = NumberedPrefix(c.Kind))
        code = prefix + std::to_string(++numbered[prefix]);
    else if (c.Kind == "normal")
        code = ImportCode(Utf8ToCp1252(c.Code));
    const Wording who = Tx(ImportText::ControlWho) + IdText(c.Id) + AtLine(c.Line);
    if (c.Kind == "normal") ReportLackedCharacters(who, c.Code, reports);
    // The kind is tested before the empty code: a control of another kind has no code either, and
    // would otherwise be reported for the wrong reason.
    if (c.Kind != "normal" && !NumberedPrefix(c.Kind))
        reports.push_back(
            {ReportKind::OtherKind,
             who + Tx(ImportText::OfKind) + Utf8ToCp1252(c.Kind) + Tx(ImportText::OfKindEnd)});
    else if (code.empty())
        reports.push_back({ReportKind::NoCode, who + Tx(ImportText::HasNoCode)});
    else if (code.size() > CodeCapacity)
        reports.push_back({ReportKind::UnfitCode,
                           who + Tx(ImportText::CodeWord) + code + Tx(ImportText::CodeDoesNotFit)});
    else
        return code;
    return {};
}

int32_t Metres(double mm, double scale) {
    // The scale gives ground millimetres, and 1000 of them make a metre: 20 mm on a map of scale
    // 15000 is 20 * 15000 / 1000 = 300 m.
    const double m = mm * scale / 1000;
    return int32_t(std::clamp(std::lround(m), -long(INT32_MAX), long(INT32_MAX)));
}

PpenPlannedControl PlanControl(const PpenControl& c, const std::string& code, double scale,
                               PpenPlan& plan) {
    PpenPlannedControl p;
    p.Code = code;
    p.Kind = c.Kind;
    p.PosX = Metres(c.At.X, scale);
    p.PosY = Metres(c.At.Y, scale);
    const PpenRow row = ControlRow(c);
    for (int b = 0; b < KontrBoxes; ++b) p.Box[b] = StoredBoxText(row.Box[b]);
    // Compared with the box text as ControlRow gave it, not with the stored form in p.Box, which
    // may differ from the code as written. The flag keeps the code from being looked up as a
    // description.
    p.CodeInBoxB = c.Kind == "normal" && !row.Box[1].empty() && row.Box[1] == c.Code;
    // These point into c.Descriptions. Each is counted and reported, named by its symbol number
    // or, without one, by its text.
    for (const PpenDescription* d : row.LeftOut) {
        ++plan.UnboxedDescriptions;
        plan.Reports.push_back(
            {ReportKind::UnboxedSymbol,
             Tx(ImportText::UnboxedControl) + code + "\"" + AtLine(d->Line) +
                 Tx(ImportText::UnboxedSymbol) + Utf8ToCp1252(d->Ref.empty() ? d->Text : d->Ref) +
                 Tx(ImportText::UnboxedBox) + Utf8ToCp1252(d->Box) + Tx(ImportText::UnboxedEnd)});
    }
    return p;
}

// The map distance of a leg, through its bends.
double LegMillimetres(const PpenEvent& ev, int from, int to, const PpenPoint& a,
                      const PpenPoint& b) {
    // The path runs from a through the bends to b, and its pieces are summed. From (0,0) by a bend
    // at (3,4) to (3,10) gives 5 + 6 = 11 mm. Without a matching leg the path is the straight
    // line. The first leg with the same from and to is the one used.
    std::vector<PpenPoint> path{a};
    for (const PpenLeg& leg : ev.Legs)
        if (leg.From == from && leg.To == to) {
            path.insert(path.end(), leg.Bends.begin(), leg.Bends.end());
            break;
        }
    path.push_back(b);
    double mm = 0;
    for (size_t i = 1; i < path.size(); ++i)
        mm += std::hypot(path[i].X - path[i - 1].X, path[i].Y - path[i - 1].Y);
    return mm;
}

// Controls holds every control of the file, CodeOf only those that got a code. The difference lets
// PlanCourse tell a control that does not exist from one that was not imported.
struct Known {
    std::map<int, const PpenControl*> Controls;
    std::map<int, std::string> CodeOf;  // of the controls that are imported
};

// The course's codes and length, or false with the reason reported.
bool PlanCourse(const PpenEvent& ev, const PpenCourse& c, const Known& known, PpenPlan& plan) {
    PlannedCourse p;
    p.Name = c.Name;
    p.Line = c.Line;
    p.Bana = CourseDesignation(c.Name);
    p.Rise = CourseRise(c.Climb);
    const Wording who = Tx(ImportText::CourseWho) + p.Bana + "\"";
    // Without a designation there is nothing to name the course by, so this report gives its id
    // instead.
    if (p.Bana.empty()) {
        plan.Reports.push_back({ReportKind::CourseNotImported, Tx(ImportText::CourseIdWho) +
                                                                   IdText(c.Id) + AtLine(c.Line) +
                                                                   Tx(ImportText::CourseNoName)});
        return false;
    }
    double mm = 0;
    const PpenControl* last = nullptr;
    // Course controls already passed. A chain such as 1, 2, 1 would never reach 0, so the second
    // visit to 1 ends the course with a report.
    std::set<int> walked;
    bool full = false;
    // A course whose First is 0 skips the loop and is still planned, without codes.
    for (int cc = c.First; cc != 0;) {
        const auto link = ev.CourseControls.find(cc);
        Wording why;
        // The order of the tests matters: the link must exist before its control is read, and the
        // control must be known before its lack of a code means that it was not imported.
        if (link == ev.CourseControls.end())
            why = Tx(ImportText::CourseControlMissing) + IdText(cc) +
                  Tx(ImportText::CourseControlMissingEnd);
        else if (!walked.insert(cc).second)
            why = Tx(ImportText::CourseRing) + IdText(cc);
        else if (!known.Controls.count(link->second.Control))
            why = Tx(ImportText::ControlOfCourse) + IdText(link->second.Control) +
                  AtLine(link->second.Line) + Tx(ImportText::NotAmongControls);
        else if (!known.CodeOf.count(link->second.Control))
            why = Tx(ImportText::ControlOfCourse) + IdText(link->second.Control) +
                  AtLine(link->second.Line) + Tx(ImportText::NotImported);
        if (!why.Empty()) {
            plan.Reports.push_back(
                {ReportKind::CourseNotImported, who + why + Tx(ImportText::CourseNotImported)});
            // p is added to the plan only at the end, so a broken chain leaves no half course
            // behind.
            return false;
        }
        const PpenControl* at = known.Controls.at(link->second.Control);
        if (last) mm += LegMillimetres(ev, last->Id, at->Id, last->At, at->At);
        last = at;
        // Once a code is refused no more are offered, but the walk goes on, so that the length and
        // the checks cover the whole course.
        if (!full) full = !AddPlannedCode(p, known.CodeOf.at(at->Id), plan.Reports);
        cc = link->second.Next;
    }
    if (c.Kind != "score") {
        // Rounded to the nearest step: 282.5 mm at scale 15000 is 4237.5 m, which is 423.75 steps,
        // rounded to 424 and stored as 4240. The cap at INT32_MAX / 10 keeps the multiplication by
        // the step within 32 bits.
        const double metres = mm * ev.Scale / 1000;
        p.Length = int32_t(std::min(std::lround(metres / CourseLengthStep), long(INT32_MAX / 10))) *
                   CourseLengthStep;
    }
    plan.Courses.push_back(std::move(p));
    return true;
}

}  // namespace

PpenPlan PlanPpenEvent(const PpenEvent& ev) {
    PpenPlan plan;
    Known known;
    std::map<char, int> numbered;
    std::map<std::string, int> firstOfCode;
    for (const PpenControl& c : ev.Controls) {
        // Entered before the code is known, so that a course naming a dropped control gets the
        // right reason.
        known.Controls[c.Id] = &c;
        const std::string code = CodeOf(c, numbered, plan.Reports);
        if (code.empty()) continue;
        const auto same = firstOfCode.find(code);
        if (same != firstOfCode.end()) {
            // The first control of a code gives its row; the courses of
            // both name the one control.
            plan.Reports.push_back(
                {ReportKind::SameCode, Tx(ImportText::ControlWho) + IdText(c.Id) + AtLine(c.Line) +
                                           Tx(ImportText::SameCodeAnd) + IdText(same->second) +
                                           Tx(ImportText::SameCode) + code + "\""});
        } else {
            firstOfCode[code] = c.Id;
            plan.Controls.push_back(PlanControl(c, code, ev.Scale, plan));
        }
        // Done for a repeated code too. If controls 3 and 9 both have code 101, the row comes from
        // 3, while a course through 9 lists 101 and is measured from the position of 9.
        known.CodeOf[c.Id] = code;
    }
    std::vector<const PpenCourse*> courses;
    for (const PpenCourse& c : ev.Courses) courses.push_back(&c);
    // Courses with the same Order keep the order of the file. Pointers are sorted, so the event
    // itself stays as read.
    std::stable_sort(courses.begin(), courses.end(),
                     [](const PpenCourse* a, const PpenCourse* b) { return a->Order < b->Order; });
    // The result can be dropped here, since PlanCourse has already reported a course it leaves
    // out.
    for (const PpenCourse* c : courses) PlanCourse(ev, *c, known, plan);
    return plan;
}

}  // namespace bv::import
