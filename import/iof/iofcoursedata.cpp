/*
 * Reads one race of an IOF XML course document into plain structs. ReadIofCourseData checks the
 * count limits, parses, checks the root and picks the race; ReadRace then hands the children to
 * ReadControl and ReadCourse, which append to the same IofCourseData. Many elements without a
 * place there are counted in LeftOut. The first failure is stored in the IofReadProblem and passed
 * up as false, so data can be partly filled when the read fails.
 */
#include "import/iof/iofcoursedata.h"

#include <cmath>
#include <memory>

#include "foundation/decimal.h"
#include "import/importtexts.h"
#include "import/text/importrecords.h"
#include "import/xml/xmlcensus.h"
#include "import/xml/xmldoc.h"

namespace bv::import {

namespace {

constexpr const char* IofNamespace = "http://www.orienteering.org/datastandard/3.0";

// What one race can hold, counted before the document's tree is built.
constexpr XmlCountLimit IofLimits[] = {
    {"CourseData/RaceCourseData", "Control", ImportControlLimit, "kontroller",
     "ryms i kontrollregistret", "controls", "fit the control register"},
    {"CourseData/RaceCourseData", "Course", XmlCourseLimit, "banor", "kan importeras", "courses",
     "can be imported"},
};

bool InIofNamespace(const xmlNode* n) {
    // The prefix used in the file does not matter, only the namespace it stands for. An element in
    // no namespace has a null ns.
    return n->ns && n->ns->href &&
           std::string_view(reinterpret_cast<const char*>(n->ns->href)) == IofNamespace;
}

std::string TypeOf(const xmlNode* n) {
    std::string t = XmlAttribute(n, "type");
    return t.empty() ? "Control" : t;
}

// A number of metres; false when the text is none.
bool Metres(const std::string& text, int32_t& value) {
    double v = 0;
    // The bound of 1e9 keeps the rounded value within int32_t, which ends at 2147483647. 4250.6
    // becomes 4251.
    if (!DecimalNumber(text, v) || v < 0 || v > 1e9) return false;
    value = int32_t(std::lround(v));
    return true;
}

bool ReadControl(const xmlNode* n, IofCourseData& d, IofReadProblem& p) {
    IofControl c;
    c.Type = TypeOf(n);
    c.Line = XmlLine(n);
    EachXmlElement(n, [&](const xmlNode* e) {
        if (IsXmlElement(e, "Id"))
            c.Id = XmlText(e);
        else if (IsXmlElement(e, "Position") || IsXmlElement(e, "MapPosition"))
            ++d.LeftOut.Positions;
        else if (!IsXmlElement(e, "Extensions"))
            ++d.LeftOut.Other;
    });
    // Checked after the walk, as Id may stand anywhere among the children. An empty Id counts as a
    // missing one.
    if (c.Id.empty()) return FailXml(p, c.Line, Tx(ImportText::IofControlNoId));
    d.Controls.push_back(std::move(c));
    return true;
}

bool ReadCourseControl(const xmlNode* n, IofCourse& course, IofCourseData& d, IofReadProblem& p) {
    IofCourseControl cc;
    cc.Type = TypeOf(n);
    cc.Instruction = XmlAttribute(n, "specialInstruction");
    cc.Line = XmlLine(n);
    EachXmlElement(n, [&](const xmlNode* e) {
        if (IsXmlElement(e, "Control")) {
            // The first Control with a text gives the id, and those after it count as
            // alternatives. With 31, 32 and 33 the course gets 31 and Alternatives grows by 2.
            if (cc.Id.empty())
                cc.Id = XmlText(e);
            else
                ++d.LeftOut.Alternatives;
        } else if (IsXmlElement(e, "LegLength")) {
            ++d.LeftOut.LegLengths;
        } else if (!IsXmlElement(e, "Extensions")) {
            ++d.LeftOut.Other;
        }
    });
    if (cc.Id.empty()) return FailXml(p, cc.Line, Tx(ImportText::IofCourseControlNoId));
    course.Controls.push_back(std::move(cc));
    return true;
}

bool ReadCourse(const xmlNode* n, IofCourseData& d, IofReadProblem& p) {
    IofCourse c;
    c.Line = XmlLine(n);
    bool ok = true;
    EachXmlElement(n, [&](const xmlNode* e) {
        // The callback cannot stop the walk, so children after a failure are passed over here.
        // Otherwise a later one could set ok again or replace the problem.
        if (!ok) return;
        if (IsXmlElement(e, "Name")) {
            c.Name = XmlText(e);
        } else if (IsXmlElement(e, "Length")) {
            c.HasLength = Metres(XmlText(e), c.Length);
            // A Length that is present but no number refuses the file; a missing one only leaves
            // HasLength false.
            if (!c.HasLength) ok = FailXml(p, XmlLine(e), Tx(ImportText::IofLengthNoNumber));
        } else if (IsXmlElement(e, "Climb")) {
            c.HasClimb = Metres(XmlText(e), c.Climb);
            if (!c.HasClimb) ok = FailXml(p, XmlLine(e), Tx(ImportText::IofClimbNoNumber));
        } else if (IsXmlElement(e, "CourseControl")) {
            ok = ReadCourseControl(e, c, d, p);
        } else if (!IsXmlElement(e, "Extensions")) {
            ++d.LeftOut.Other;
        }
    });
    if (!ok) return false;
    if (c.Name.empty()) return FailXml(p, c.Line, Tx(ImportText::IofCourseNoName));
    // Added only at the end, so Courses holds no course that lacks a name or has a failed control.
    d.Courses.push_back(std::move(c));
    return true;
}

bool ReadRace(const xmlNode* race, IofCourseData& d, IofReadProblem& p) {
    bool ok = true;
    EachXmlElement(race, [&](const xmlNode* e) {
        if (!ok) return;
        if (IsXmlElement(e, "Control"))
            ok = ReadControl(e, d, p);
        else if (IsXmlElement(e, "Course"))
            ok = ReadCourse(e, d, p);
        else if (IsXmlElement(e, "ClassCourseAssignment") ||
                 IsXmlElement(e, "TeamCourseAssignment"))
            ++d.LeftOut.ClassAssignments;
        else if (!IsXmlElement(e, "Extensions") && !IsXmlElement(e, "Map"))
            ++d.LeftOut.Other;
    });
    return ok;
}

void ReadEvent(const xmlNode* event, IofCourseData& d) {
    EachXmlElement(event, [&](const xmlNode* e) {
        if (IsXmlElement(e, "Name"))
            d.EventName = XmlText(e);
        else if (IsXmlElement(e, "StartTime"))
            EachXmlElement(e, [&](const xmlNode* t) {
                if (IsXmlElement(t, "Date")) d.EventDate = XmlText(t);
            });
    });
}

bool CheckRoot(const xmlNode* root, IofReadProblem& p) {
    if (!root) return FailXml(p, 0, Tx(ImportText::XmlNoElement));
    const int line = XmlLine(root);
    const bool isCourseData = XmlName(root) == "CourseData";
    // Another root in the IOF namespace is reported as another type of IOF document, one outside
    // it as no IOF file. A CourseData root outside the namespace goes on to the version check, so
    // an older file is refused by its version.
    if (!isCourseData && InIofNamespace(root))
        return FailXml(p, line,
                       Tx(ImportText::IofOtherType) + XmlData(XmlName(root)) +
                           Tx(ImportText::IofOtherTypeEnd));
    if (!isCourseData) return FailXml(p, line, Tx(ImportText::IofNotIof) + XmlData(XmlName(root)));
    const std::string version = XmlAttribute(root, "iofVersion");
    if (!InIofNamespace(root) || version != "3.0") {
        // IOF 2.0.3 names its version in an element of its own.
        std::string older;
        EachXmlElement(root, [&](const xmlNode* e) {
            if (IsXmlElement(e, "IOFVersion")) older = XmlAttribute(e, "version");
        });
        // The version element goes before the root's attribute; with neither, the wording for an
        // unknown version is used.
        const Wording named = !older.empty()     ? XmlData(older)
                              : !version.empty() ? XmlData(version)
                                                 : Wording(Tx(ImportText::IofVersionUnknown));
        return FailXml(p, line, "IOF XML version " + named + Tx(ImportText::IofVersionRefused));
    }
    return true;
}

}  // namespace

bool ReadIofCourseData(std::string_view bytes, int race, IofCourseData& data,
                       IofReadProblem& problem) {
    data = {};
    problem = {};
    XmlDocPtr doc;
    // The limits come first, so a file over them is refused before ParseXml spends memory on its
    // tree.
    if (!WithinXmlLimits(bytes, IofLimits, problem) || !ParseXml(bytes, doc, problem)) return false;
    // root and chosen point into the tree that doc owns; what is kept of them is copied into data
    // before doc goes.
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!CheckRoot(root, problem)) return false;
    // Entities are not part of IOF XML.
    if (DeclaresEntities(doc.get()))
        return FailXml(problem, XmlLine(root), Tx(ImportText::IofEntities));
    const xmlNode* chosen = nullptr;
    EachXmlElement(root, [&](const xmlNode* e) {
        if (IsXmlElement(e, "Event")) ReadEvent(e, data);
        if (!IsXmlElement(e, "RaceCourseData")) return;
        // Races count from 1, and the walk goes on after a match so that Races ends as the full
        // count. A race of 0 matches none.
        if (++data.Races == race) chosen = e;
    });
    if (data.Races == 0) return FailXml(problem, XmlLine(root), Tx(ImportText::IofNoCourses));
    if (!chosen)
        return FailXml(problem, XmlLine(root),
                       Tx(ImportText::IofNoRace) + std::to_string(race) +
                           Tx(ImportText::IofNoRaceEnd) + std::to_string(data.Races));
    // Only the chosen race is read in detail, so a control without an Id in another race does not
    // refuse the file.
    return ReadRace(chosen, data, problem);
}

}  // namespace bv::import
