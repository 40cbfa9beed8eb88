/*
 * Reads one race of an IOF XML 3.0 CourseData document into plain structs, using libxml2.
 * ReadIofCourseData parses the bytes, lets CheckRoot refuse other documents and versions, counts
 * the races and hands the chosen one to ReadRace, which passes its controls and courses to their
 * own readers. Elements such as positions and leg lengths, for which the structs have no place,
 * are tallied in LeftOut instead of failing the read. A fault travels up as false, with its line
 * and a Swedish text in IofReadProblem; the data may then be half filled and must not be used.
 */
#include "import/iofcoursedata.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

constexpr const char* IofNamespace = "http://www.orienteering.org/datastandard/3.0";

std::string_view NameOf(const xmlNode* n) {
    return reinterpret_cast<const char*>(n->name);
}

// Compares the local name alone: a child's prefix or namespace plays no part, as only the root is
// checked for its namespace.
bool IsElement(const xmlNode* n, std::string_view name) {
    return n->type == XML_ELEMENT_NODE && NameOf(n) == name;
}

bool InIofNamespace(const xmlNode* n) {
    return n->ns && n->ns->href &&
           std::string_view(reinterpret_cast<const char*>(n->ns->href)) == IofNamespace;
}

int LineOf(const xmlNode* n) {
    return int(xmlGetLineNo(n));
}

std::string Trimmed(std::string s) {
    const char* blanks = " \t\r\n";
    const size_t a = s.find_first_not_of(blanks);
    // Without this return substr would be given npos as its start and throw. Otherwise " 31\n" has
    // a = 1 and its last character at 2, so 2 characters are taken: "31".
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

std::string TextOf(const xmlNode* n) {
    // libxml2 hands out an allocated copy of the text of the node and its descendants, which must
    // go back through xmlFree, on every path.
    std::unique_ptr<xmlChar, void (*)(void*)> t(xmlNodeGetContent(n), xmlFree);
    return t ? Trimmed(reinterpret_cast<const char*>(t.get())) : std::string();
}

// An absent attribute and a blank one both come back as the empty string, so callers cannot tell
// them apart.
std::string Attribute(const xmlNode* n, const char* name) {
    std::unique_ptr<xmlChar, void (*)(void*)> v(
        xmlGetProp(n, reinterpret_cast<const xmlChar*>(name)), xmlFree);
    return v ? Trimmed(reinterpret_cast<const char*>(v.get())) : std::string();
}

// Used for controls and course controls alike: one without a type counts as an ordinary "Control".
std::string TypeOf(const xmlNode* n) {
    std::string t = Attribute(n, "type");
    return t.empty() ? "Control" : t;
}

// Visits direct children only, passing over text and comments. The walk cannot be broken off from
// f, so callers that may fail keep an ok flag and ignore the elements after the first fault.
template <class F>
void EachElement(const xmlNode* parent, F f) {
    for (const xmlNode* c = parent->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) f(c);
}

// A number of metres; false when the text is none.
bool Metres(const std::string& text, int32_t& value) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "4500 m" leaves end at the blank and
    // is refused. It also accepts "inf" and "nan", hence isfinite; the ceiling of 1e9 keeps the
    // rounded value within int32_t.
    if (text.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > 1e9) return false;
    // Halves round away from zero: 4512.5 becomes 4513.
    value = int32_t(std::lround(v));
    return true;
}

// The result is false in every case, so a reader can record its problem and give up in one return
// statement.
bool Fail(IofReadProblem& p, int line, std::string text) {
    p.Line = line;
    p.Text = std::move(text);
    return false;
}

bool ReadControl(const xmlNode* n, IofCourseData& d, IofReadProblem& p) {
    IofControl c;
    c.Type = TypeOf(n);
    c.Line = LineOf(n);
    EachElement(n, [&](const xmlNode* e) {
        if (IsElement(e, "Id"))
            c.Id = TextOf(e);
        else if (IsElement(e, "Position") || IsElement(e, "MapPosition"))
            ++d.LeftOut.Positions;
        else if (!IsElement(e, "Extensions"))
            ++d.LeftOut.Other;
    });
    // Courses name controls by Id, so a control without one could not be referred to; the whole
    // read fails.
    if (c.Id.empty()) return Fail(p, c.Line, "kontroll utan Id");
    d.Controls.push_back(std::move(c));
    return true;
}

bool ReadCourseControl(const xmlNode* n, IofCourse& course, IofCourseData& d, IofReadProblem& p) {
    IofCourseControl cc;
    cc.Type = TypeOf(n);
    cc.Line = LineOf(n);
    EachElement(n, [&](const xmlNode* e) {
        if (IsElement(e, "Control")) {
            // The first Control with a text gives the Id. Further ones are alternatives to it and
            // are only counted: 31 followed by 32 keeps 31 and adds one to Alternatives.
            if (cc.Id.empty())
                cc.Id = TextOf(e);
            else
                ++d.LeftOut.Alternatives;
        } else if (IsElement(e, "LegLength")) {
            ++d.LeftOut.LegLengths;
        } else if (!IsElement(e, "Extensions")) {
            ++d.LeftOut.Other;
        }
    });
    if (cc.Id.empty()) return Fail(p, cc.Line, "banans kontroll namnger ingen kontroll");
    course.Controls.push_back(std::move(cc));
    return true;
}

bool ReadCourse(const xmlNode* n, IofCourseData& d, IofReadProblem& p) {
    IofCourse c;
    c.Line = LineOf(n);
    bool ok = true;
    EachElement(n, [&](const xmlNode* e) {
        if (!ok) return;
        if (IsElement(e, "Name")) {
            c.Name = TextOf(e);
        } else if (IsElement(e, "Length")) {
            // HasLength tells a stated length of 0 from a course that gives none. A length that is
            // present but no number fails the read rather than passing as absent.
            c.HasLength = Metres(TextOf(e), c.Length);
            if (!c.HasLength) ok = Fail(p, LineOf(e), "banans längd är inget tal");
        } else if (IsElement(e, "Climb")) {
            c.HasClimb = Metres(TextOf(e), c.Climb);
            if (!c.HasClimb) ok = Fail(p, LineOf(e), "banans stigning är inget tal");
        } else if (IsElement(e, "CourseControl")) {
            ok = ReadCourseControl(e, c, d, p);
        } else if (!IsElement(e, "Extensions")) {
            ++d.LeftOut.Other;
        }
    });
    if (!ok) return false;
    // Tested after the walk, when all the children have been seen, so the name may stand anywhere
    // in the course.
    if (c.Name.empty()) return Fail(p, c.Line, "bana utan namn");
    d.Courses.push_back(std::move(c));
    return true;
}

// Controls and courses are stored as they come, without matching the Ids of one against the other.
// Map and Extensions are passed over uncounted.
bool ReadRace(const xmlNode* race, IofCourseData& d, IofReadProblem& p) {
    bool ok = true;
    EachElement(race, [&](const xmlNode* e) {
        if (!ok) return;
        if (IsElement(e, "Control"))
            ok = ReadControl(e, d, p);
        else if (IsElement(e, "Course"))
            ok = ReadCourse(e, d, p);
        else if (IsElement(e, "ClassCourseAssignment") || IsElement(e, "TeamCourseAssignment"))
            ++d.LeftOut.ClassAssignments;
        else if (!IsElement(e, "Extensions") && !IsElement(e, "Map"))
            ++d.LeftOut.Other;
    });
    return ok;
}

bool CheckRoot(const xmlNode* root, IofReadProblem& p) {
    if (!root) return Fail(p, 0, "dokumentet har inget element");
    const int line = LineOf(root);
    const bool isCourseData = NameOf(root) == "CourseData";
    // A document in the IOF namespace with another root, a ResultList for instance, gets a message
    // naming its type; any other root is reported as no IOF file.
    if (!isCourseData && InIofNamespace(root))
        return Fail(p, line,
                    "IOF-dokumentet är av typen " + std::string(NameOf(root)) +
                        ", inte CourseData (banor)");
    if (!isCourseData)
        return Fail(p, line, "ingen IOF XML-fil: rotelementet är " + std::string(NameOf(root)));
    const std::string version = Attribute(root, "iofVersion");
    if (!InIofNamespace(root) || version != "3.0") {
        // IOF 2.0.3 names its version in an element of its own.
        std::string older;
        EachElement(root, [&](const xmlNode* e) {
            if (IsElement(e, "IOFVersion")) older = Attribute(e, "version");
        });
        // The version element of the older format goes first, then the root's iofVersion: a
        // namespaced root with iofVersion "3.1" and no such element is reported as 3.1.
        const std::string named = !older.empty() ? older : !version.empty() ? version : "okänd";
        return Fail(p, line, "IOF XML version " + named + " kan ej läsas, endast version 3.0");
    }
    return true;
}

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct ContextFree {
    void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// libxml2 reports through a handler of its own; the first error is kept, and
// nothing is written to the terminal.
void KeepFirstError(void* user, xmlErrorPtr error) {
    auto* p = static_cast<IofReadProblem*>(user);
    // An empty Text marks that no error is kept yet. Later errors are often mere consequences of
    // the first, so they are dropped.
    if (!p->Text.empty() || !error) return;
    p->Line = error->line;
    p->Text = Trimmed(error->message ? error->message : "XML-fel");
}

}  // namespace

bool LooksLikeXml(std::string_view b) {
    // The byte order mark goes first, as it would otherwise hide the "<" from the tests below.
    if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
    const size_t a = b.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return false;
    b.remove_prefix(a);
    if (b.substr(0, 5) == "<?xml") return true;
    // Without a declaration, a "<" must be followed by a letter (an element) or "!" (a comment or
    // DOCTYPE). The cast matters because isalpha is undefined for negative char values.
    return b.size() > 1 && b[0] == '<' && (std::isalpha(uint8_t(b[1])) || b[1] == '!');
}

bool ReadIofCourseData(std::string_view bytes, int race, IofCourseData& data,
                       IofReadProblem& problem) {
    data = {};
    problem = {};
    std::unique_ptr<xmlParserCtxt, ContextFree> ctx(xmlNewParserCtxt());
    if (!ctx) return Fail(problem, 0, "minnet räcker inte");
    IofReadProblem parseError;
    xmlSetStructuredErrorFunc(&parseError, KeepFirstError);
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlCtxtReadMemory(ctx.get(), bytes.data(), int(bytes.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    // The handler holds the address of the local parseError, so it must be taken away before this
    // function returns; a later libxml2 error would otherwise write to a dead object.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    if (!doc || !ctx->wellFormed) {
        problem = parseError;
        if (problem.Text.empty()) problem.Text = "ingen korrekt XML";
        problem.Text = "ingen korrekt XML: " + problem.Text;
        return false;
    }
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!CheckRoot(root, problem)) return false;
    // Entities are not part of IOF XML; their expansion is left to no one, so
    // that a small file cannot grow into a huge text.
    const xmlDtd* dtd = doc->intSubset;
    // A document with no DOCTYPE has no internal subset, and a DOCTYPE that declares no entity
    // leaves the table null; both pass. The test must precede ReadRace, since fetching a node's
    // content substitutes its entities.
    if (dtd && dtd->entities)
        return Fail(problem, LineOf(root), "filen deklarerar entiteter, som IOF XML inte använder");
    const xmlNode* chosen = nullptr;
    EachElement(root, [&](const xmlNode* e) {
        if (!IsElement(e, "RaceCourseData")) return;
        // The count runs on past the chosen race, so that Races is the file's total: with race 2
        // of 3, the second element is chosen and Races ends at 3. Races count from 1.
        if (++data.Races == race) chosen = e;
    });
    if (data.Races == 0)
        return Fail(problem, LineOf(root), "filen har inga banor (RaceCourseData)");
    if (!chosen)
        return Fail(problem, LineOf(root),
                    "lopp " + std::to_string(race) + " finns inte, filen har " +
                        std::to_string(data.Races));
    // The chosen node belongs to doc, which is freed on return; the readers therefore copy what
    // they keep into strings.
    return ReadRace(chosen, data, problem);
}
