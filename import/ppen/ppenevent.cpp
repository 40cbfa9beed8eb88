/*
 * Reads an event file with the root PpenRootElement into a PpenEvent: title, scale, controls,
 * courses, course controls and legs. ReadPpenEvent checks the element counts on the raw bytes,
 * parses, checks the root, and lets ReadObjects give each child of the root to its reader.
 * References between objects are kept as numeric Ids and not followed here, so the objects may
 * come in any order in the file. The first fault ends the read with false and a problem text, and
 * the event may then be partly filled.
 */
#include "import/ppen/ppenevent.h"

#include <charconv>
#include <cmath>
#include <set>

#include "foundation/decimal.h"
#include "import/importtexts.h"
#include "import/text/importrecords.h"
#include "import/xml/xmlcensus.h"
#include "import/xml/xmldoc.h"

namespace bv::import {

namespace {

// What one event file can hold, counted before the document's tree is built.
constexpr XmlCountLimit PpenLimits[] = {
    {PpenRootElement, "control", ImportControlLimit, "kontroller", "ryms i kontrollregistret",
     "controls", "fit the control register"},
    {PpenRootElement, "course", XmlCourseLimit, "banor", "kan importeras", "courses",
     "can be imported"},
};

// A whole number of an attribute; false when it is none.
bool AttributeNumber(const std::string& text, int& value) {
    // The whole text must be used: for "12a" from_chars writes 12 and stops at the "a", so the
    // result is false although value has changed. Blanks before the number, a plus sign and a
    // number too large for int are refused as well.
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, value);
    return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

// A coordinate in millimetres; false when it is none.
bool Millimetres(const std::string& text, double& value) {
    // The bound is exclusive and amounts to 10 km. A number beyond it may already have been
    // written to value, so callers must use value only on true.
    return DecimalNumber(text, value) && std::fabs(value) < 1e7;
}

// Ids are whole numbers from 1: "0", "-3" and "7b" are all refused, and the problem quotes the
// element, the attribute and its text.
bool IdOf(const xmlNode* n, const char* attribute, int& id, XmlProblem& p) {
    const std::string text = XmlAttribute(n, attribute);
    if (AttributeNumber(text, id) && id > 0) return true;
    return FailXml(p, XmlLine(n),
                   "<" + XmlData(XmlName(n)) + Tx(ImportText::XmlElementHas) + attribute + "=\"" +
                       XmlData(text) + Tx(ImportText::PpenNotAnId));
}

// X may be set when Y fails; that does no harm, as the callers drop the object with the point.
bool PointOf(const xmlNode* n, PpenPoint& at, XmlProblem& p) {
    if (Millimetres(XmlAttribute(n, "x"), at.X) && Millimetres(XmlAttribute(n, "y"), at.Y))
        return true;
    return FailXml(p, XmlLine(n), "<" + XmlData(XmlName(n)) + Tx(ImportText::PpenNoPoint));
}

bool ReadControl(const xmlNode* n, PpenEvent& ev, XmlProblem& p) {
    PpenControl c;
    c.Line = XmlLine(n);
    c.Kind = XmlAttribute(n, "kind");
    if (!IdOf(n, "id", c.Id, p)) return false;
    // Once a child has failed, the rest are ignored, so that the problem reported stays the first
    // one.
    bool ok = true;
    EachXmlElement(n, [&](const xmlNode* e) {
        if (!ok) return;
        if (IsXmlElement(e, "code")) {
            c.Code = XmlText(e);
        } else if (IsXmlElement(e, "location")) {
            // Only a location that is present and unreadable fails the control; without one, At
            // keeps its initial value.
            ok = PointOf(e, c.At, p);
        } else if (IsXmlElement(e, "description")) {
            // Each description becomes an entry of its own, in file order, with its own line so
            // that it can be reported separately.
            c.Descriptions.push_back(
                {XmlAttribute(e, "box"), XmlAttribute(e, "iof-2004-ref"), XmlText(e), XmlLine(e)});
        } else if (IsXmlElement(e, "punch-pattern")) {
            ++ev.LeftOut.PunchPatterns;
        } else {
            ++ev.LeftOut.Other;
        }
    });
    if (!ok) return false;
    ev.Controls.push_back(std::move(c));
    return true;
}

bool ReadCourse(const xmlNode* n, PpenEvent& ev, XmlProblem& p) {
    PpenCourse c;
    c.Line = XmlLine(n);
    c.Kind = XmlAttribute(n, "kind");
    if (!IdOf(n, "id", c.Id, p)) return false;
    // A course without a readable order is still accepted. The reset is needed because a text such
    // as "3x" fails but leaves 3 in c.Order.
    if (!AttributeNumber(XmlAttribute(n, "order"), c.Order)) c.Order = 0;
    bool ok = true;
    EachXmlElement(n, [&](const xmlNode* e) {
        if (!ok) return;
        if (IsXmlElement(e, "name")) {
            c.Name = XmlText(e);
        } else if (IsXmlElement(e, "first")) {
            // The Id of the course control the course begins with; the rest of the course follows
            // from the Next of each course control.
            ok = IdOf(e, "course-control", c.First, p);
        } else if (IsXmlElement(e, "options")) {
            int climb = 0;
            // A climb that is missing, zero, negative or no number is no fault and leaves c.Climb
            // as it was. The local variable keeps a half-read number out of the course.
            if (AttributeNumber(XmlAttribute(e, "climb"), climb) && climb > 0) c.Climb = climb;
        } else if (IsXmlElement(e, "secondary-title")) {
            ++ev.LeftOut.ClassTitles;
        } else if (!IsXmlElement(e, "labels")) {
            // Labels are passed over without being counted as a loss; other unknown children are
            // counted.
            ++ev.LeftOut.Other;
        }
    });
    if (!ok) return false;
    ev.Courses.push_back(std::move(c));
    return true;
}

// The element's own id becomes the key in ev.CourseControls and is not stored in the record. With
// first = 1 and a next of 2 on course control 1, a course runs 1, 2 and on until one has no next.
bool ReadCourseControl(const xmlNode* n, PpenEvent& ev, XmlProblem& p) {
    int id = 0;
    PpenCourseControl cc;
    cc.Line = XmlLine(n);
    if (!IdOf(n, "id", id, p) || !IdOf(n, "control", cc.Control, p)) return false;
    if (HasXmlAttribute(n, "points")) ++ev.LeftOut.Points;
    bool ok = true;
    EachXmlElement(n, [&](const xmlNode* e) {
        if (!ok) return;
        if (IsXmlElement(e, "next"))
            ok = IdOf(e, "course-control", cc.Next, p);
        else
            ++ev.LeftOut.Other;
    });
    if (!ok) return false;
    // emplace does not replace an existing entry, so a repeated id shows as false in second. It
    // must be refused, as a first or next naming it would be ambiguous.
    if (!ev.CourseControls.emplace(id, cc).second)
        return FailXml(
            p, cc.Line,
            Tx(ImportText::PpenCourseControlId) + std::to_string(id) + Tx(ImportText::PpenTwice));
    return true;
}

// A leg is named by the Ids of the controls at its ends, not by those of course controls.
bool ReadLeg(const xmlNode* n, PpenEvent& ev, XmlProblem& p) {
    PpenLeg leg;
    if (!IdOf(n, "start-control", leg.From, p) || !IdOf(n, "end-control", leg.To, p)) return false;
    bool ok = true;
    EachXmlElement(n, [&](const xmlNode* e) {
        if (!ok) return;
        if (!IsXmlElement(e, "bends")) {
            ++ev.LeftOut.Other;
            return;
        }
        EachXmlElement(e, [&](const xmlNode* b) {
            // The flag is tested here too, since the outer test does not run between the points of
            // one <bends>. Children other than locations are skipped uncounted.
            if (!ok || !IsXmlElement(b, "location")) return;
            PpenPoint at;
            ok = PointOf(b, at, p);
            // The bends keep the order of the file. A point that failed is added as well, but the
            // leg is then thrown away below.
            leg.Bends.push_back(at);
        });
    });
    if (!ok) return false;
    ev.Legs.push_back(std::move(leg));
    return true;
}

// The event's title and the map's scale, from the event's <map>.
void ReadEventHead(const xmlNode* n, PpenEvent& ev) {
    EachXmlElement(n, [&](const xmlNode* e) {
        if (IsXmlElement(e, "title")) ev.Title = XmlText(e);
        if (!IsXmlElement(e, "map")) return;
        double scale = 0;
        // Only a positive scale is stored. A bad one is not reported here but shows up as a
        // missing scale at the end of ReadPpenEvent.
        if (Millimetres(XmlAttribute(e, "scale"), scale) && scale > 0) ev.Scale = scale;
    });
}

// Sorts the root's children by name. Special objects and unknown elements are only counted, so
// they never fail the read.
bool ReadObjects(const xmlNode* root, PpenEvent& ev, XmlProblem& p) {
    bool ok = true;
    EachXmlElement(root, [&](const xmlNode* e) {
        if (!ok) return;
        if (IsXmlElement(e, "event"))
            ReadEventHead(e, ev);
        else if (IsXmlElement(e, "control"))
            ok = ReadControl(e, ev, p);
        else if (IsXmlElement(e, "course"))
            ok = ReadCourse(e, ev, p);
        else if (IsXmlElement(e, "course-control"))
            ok = ReadCourseControl(e, ev, p);
        else if (IsXmlElement(e, "leg"))
            ok = ReadLeg(e, ev, p);
        else if (IsXmlElement(e, "special-object"))
            ++ev.LeftOut.SpecialObjects;
        else
            ++ev.LeftOut.Other;
    });
    return ok;
}

// Ids name objects of the file: one given twice makes the file ambiguous.
bool IdsUnique(const PpenEvent& ev, XmlProblem& p) {
    // Controls and courses are numbered apart: control 5 and course 5 may both exist, but two
    // controls 5 may not. The problem gives the line of the second one. Course controls were
    // checked as they were read.
    std::set<int> controls, courses;
    for (const PpenControl& c : ev.Controls)
        if (!controls.insert(c.Id).second)
            return FailXml(
                p, c.Line,
                Tx(ImportText::PpenControlId) + std::to_string(c.Id) + Tx(ImportText::PpenTwice));
    for (const PpenCourse& c : ev.Courses)
        if (!courses.insert(c.Id).second)
            return FailXml(
                p, c.Line,
                Tx(ImportText::PpenCourseId) + std::to_string(c.Id) + Tx(ImportText::PpenTwice));
    return true;
}

}  // namespace

bool ReadPpenEvent(std::string_view bytes, PpenEvent& event, XmlProblem& problem) {
    event = {};
    XmlDocPtr doc;
    // The order matters: the limits are tested on the bytes, so a file with too many controls or
    // courses is refused before any tree is built for it.
    if (!WithinXmlLimits(bytes, PpenLimits, problem) || !ParseXml(bytes, doc, problem))
        return false;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root) return FailXml(problem, 0, Tx(ImportText::XmlNoElement));
    if (XmlName(root) != PpenRootElement)
        return FailXml(problem, XmlLine(root),
                       Tx(ImportText::PpenNotEvent) + XmlData(XmlName(root)));
    if (DeclaresEntities(doc.get()))
        return FailXml(problem, XmlLine(root), Tx(ImportText::PpenEntities));
    // Uniqueness can be judged only when all objects have been read, so it comes after
    // ReadObjects.
    if (!ReadObjects(root, event, problem) || !IdsUnique(event, problem)) return false;
    // ReadEventHead stores positive scales only, so an event with no usable <map> scale still has
    // the value set by the reset at the start.
    if (event.Scale <= 0) return FailXml(problem, XmlLine(root), Tx(ImportText::PpenNoScale));
    return true;
}

}  // namespace bv::import
