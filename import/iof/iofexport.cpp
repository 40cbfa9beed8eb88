/*
 * Builds an IOF XML document of a single race in memory from the open control and course
 * registers. IofCourseDataText first walks both registers and copies ids and courses into lists,
 * sorts the ids, and only then starts the writer, so a walk that meets damage yields no text.
 * Codes and names are turned from Windows-1252 into UTF-8 as they are written. The caller's text
 * is set only on success, and each failure sets problem.
 */
#include "import/iof/iofexport.h"

#include <libxml/xmlwriter.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/codepage.h"
#include "foundation/programversion.h"
#include "import/importtexts.h"
#include "isam/efiler.h"
#include "registers/coursedata.h"
#include "registers/eventfile.h"
#include "registers/registerops.h"
#include "registers/registerwalk.h"

namespace bv::import {

namespace {

constexpr const char* IofNamespace = "http://www.orienteering.org/datastandard/3.0";

// A code as the records hold it (numbers right-aligned in three places), as
// the file names it: without the blanks.
std::string Id(std::string_view code) {
    // A code of blanks alone gives an empty id, which both walks leave out.
    const size_t first = code.find_first_not_of(' ');
    const size_t last = code.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string()
                                           : std::string(code.substr(first, last - first + 1));
}

const char* TypeOf(const std::string& id) {
    // The first letter alone decides, in either case; an id such as 31 falls through to Control.
    const char first = id.empty() ? 0 : id[0];
    if (first == 'S' || first == 's') return "Start";
    if (first == 'M' || first == 'm') return "Finish";
    if (first == 'T' || first == 't') return "CrossingPoint";
    return "Control";
}

// The importing side numbers starts, finishes and crossing points in the
// order of the Control list, so each kind is listed by its number (T2 before
// T10), not in key order, for the file to import back to the same codes.
std::string ListOrder(const std::string& id) {
    const bool numbered = id.size() > 1 &&
                          std::string_view("SsMmTt").find(id[0]) != std::string::npos &&
                          id.find_first_not_of("0123456789", 1) == std::string::npos;
    if (!numbered) return id;
    // Pads the number to eight digits so that text order is number order: T2 becomes T00000002 and
    // T10 becomes T00000010, while unpadded T10 would come before T2. The min keeps the unsigned
    // subtraction from wrapping on longer numbers, which get no zeros.
    return std::string(1, id[0]) + std::string(8 - std::min<size_t>(id.size() - 1, 8), '0') +
           id.substr(1);
}

// Each live record of reg into the working record, in key order; false with
// the damage named when the walk met any before the last key.
bool Walk(Register reg, const std::function<void()>& each, std::string& problem) {
    // The next record overwrites the working record, so each must copy what it wants to keep.
    const RegisterWalkOutcome walk = WalkRegisterChecked(reg, [&](int32_t) { each(); });
    if (walk.Damaged) problem = walk.Damage;
    return !walk.Damaged;
}

struct Course {
    std::string Name;
    int32_t Length;
    int16_t Climb;
    std::vector<std::string> Controls;
};

std::string CreateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The Z in the format below states UTC, so the time must not be local. The result is 20
    // characters and fits buf.
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}

using Writer = std::unique_ptr<xmlTextWriter, decltype(&xmlFreeTextWriter)>;

void Element(xmlTextWriterPtr w, const char* name, const std::string& utf8) {
    // libxml2 takes UTF-8 and escapes markup characters itself, so callers convert the text but do
    // not escape it.
    xmlTextWriterWriteElement(w, BAD_CAST name, BAD_CAST utf8.c_str());
}

void WriteControl(xmlTextWriterPtr w, const std::string& id) {
    xmlTextWriterStartElement(w, BAD_CAST "Control");
    xmlTextWriterWriteAttribute(w, BAD_CAST "type", BAD_CAST TypeOf(id));
    Element(w, "Id", Cp1252ToUtf8(id));
    xmlTextWriterEndElement(w);
}

void WriteCourse(xmlTextWriterPtr w, const Course& c) {
    xmlTextWriterStartElement(w, BAD_CAST "Course");
    // The IOF schema fixes the order Name, Length, Climb, CourseControl. A length or climb of 0 is
    // left out rather than written as 0.
    Element(w, "Name", Cp1252ToUtf8(c.Name));
    if (c.Length > 0) Element(w, "Length", std::to_string(c.Length));
    if (c.Climb > 0) Element(w, "Climb", std::to_string(c.Climb));
    for (const std::string& id : c.Controls) {
        xmlTextWriterStartElement(w, BAD_CAST "CourseControl");
        xmlTextWriterWriteAttribute(w, BAD_CAST "type", BAD_CAST TypeOf(id));
        Element(w, "Control", Cp1252ToUtf8(id));
        xmlTextWriterEndElement(w);
    }
    xmlTextWriterEndElement(w);
}

// The event of the data set; the file format requires a name, so without one
// the program names itself.
void WriteEvent(xmlTextWriterPtr w) {
    EventInfo event;
    std::string problem;
    ReadEventFile(CourseData().Place.DataDir, event, problem);
    xmlTextWriterStartElement(w, BAD_CAST "Event");
    Element(w, "Name", event.Name.empty() ? std::string(ProgramName) : Cp1252ToUtf8(event.Name));
    if (!event.Date.empty()) {
        xmlTextWriterStartElement(w, BAD_CAST "StartTime");
        Element(w, "Date", event.Date);
        xmlTextWriterEndElement(w);
    }
    xmlTextWriterEndElement(w);
}

}  // namespace

bool IofCourseDataText(std::string& text, std::string& problem) {
    if (!CourseRegistersOpen()) {
        problem = ForWindow(Tx(ImportText::ExportRegistersNotOpen));
        return false;
    }
    std::vector<std::string> controls;
    std::vector<Course> courses;
    const CourseDataState& s = CourseData();
    bool read = Walk(
        Register::Kontr,
        [&] {
            const std::string id = Id(s.Kontr.KodNr.View());
            if (!id.empty()) controls.push_back(id);
        },
        problem);
    // A failed first walk skips this one, so problem keeps the damage found in the control
    // register.
    read = read && Walk(
                       Register::Track,
                       [&] {
                           Course c{s.Track.Bana.Str(), s.Track.BanSize[0], s.Track.Rise, {}};
                           // The count comes from the stored record, so it is held between 0 and
                           // MaxCourseControls before it bounds the index into KodNr. An Antal of
                           // -1 reads no control.
                           const int n = s.Track.Antal < 0                   ? 0
                                         : s.Track.Antal > MaxCourseControls ? MaxCourseControls
                                                                             : s.Track.Antal;
                           for (int i = 0; i < n; ++i) {
                               const std::string id = Id(s.Track.KodNr[i].View());
                               if (!id.empty()) c.Controls.push_back(id);
                           }
                           courses.push_back(std::move(c));
                       },
                       problem);
    if (!read) return false;
    // Stable, so ids with one key, such as T2 and T02, keep the order of the walk. Plain numbers
    // compare as text, 100 before 31.
    std::stable_sort(
        controls.begin(), controls.end(),
        [](const std::string& a, const std::string& b) { return ListOrder(a) < ListOrder(b); });
    // The writer only borrows buffer, so each return after a successful create has to free it.
    xmlBufferPtr buffer = xmlBufferCreate();
    if (!buffer) {
        problem = ForWindow(Tx(ImportText::ExportNoMemory));
        return false;
    }
    {
        // The block ends the writer's life before buffer is read below, since freeing the writer
        // flushes what it still holds.
        Writer w(xmlNewTextWriterMemory(buffer, 0), &xmlFreeTextWriter);
        if (!w) {
            xmlBufferFree(buffer);
            problem = ForWindow(Tx(ImportText::ExportNoMemory));
            return false;
        }
        xmlTextWriterSetIndent(w.get(), 1);
        xmlTextWriterSetIndentString(w.get(), BAD_CAST "  ");
        xmlTextWriterStartDocument(w.get(), "1.0", "UTF-8", nullptr);
        // Declared on the root without a prefix, so the elements below inherit the namespace under
        // their plain names.
        xmlTextWriterStartElementNS(w.get(), nullptr, BAD_CAST "CourseData", BAD_CAST IofNamespace);
        xmlTextWriterWriteAttribute(w.get(), BAD_CAST "iofVersion", BAD_CAST "3.0");
        xmlTextWriterWriteAttribute(w.get(), BAD_CAST "createTime", BAD_CAST CreateTime().c_str());
        xmlTextWriterWriteAttribute(w.get(), BAD_CAST "creator", BAD_CAST ProgramNameAndVersion);
        WriteEvent(w.get());
        xmlTextWriterStartElement(w.get(), BAD_CAST "RaceCourseData");
        for (const std::string& id : controls) WriteControl(w.get(), id);
        for (const Course& c : courses) WriteCourse(w.get(), c);
        // Closes RaceCourseData and CourseData too, which get no end call of their own.
        xmlTextWriterEndDocument(w.get());
    }
    text.assign(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                size_t(xmlBufferLength(buffer)));
    xmlBufferFree(buffer);
    return true;
}

}  // namespace bv::import
