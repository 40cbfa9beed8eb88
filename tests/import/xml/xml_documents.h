#pragma once
// Small IOF XML 3.0 CourseData documents and event files (.ppen) for the
// import tests, built from a few controls and courses.
#include <string>
#include <utility>
#include <vector>

#include "foundation/decimal.h"
#include "foundation/layer.h"

namespace bv::foundation {

// A CourseData document of one race with the given controls and courses.
inline std::string Iof(const std::string& race) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<CourseData xmlns=\"http://www.orienteering.org/datastandard/3.0\" "
           "iofVersion=\"3.0\">\n<Event><Name>E</Name></Event>\n<RaceCourseData>\n" +
           race + "</RaceCourseData>\n</CourseData>\n";
}

inline std::string XmlControl(const std::string& id, const std::string& type = "Control") {
    return "<Control type=\"" + type + "\"><Id>" + id + "</Id></Control>\n";
}

// A course whose first control is its start and last its finish.
inline std::string XmlCourse(const std::string& name, int length,
                             const std::vector<std::string>& ids) {
    std::string s =
        "<Course><Name>" + name + "</Name><Length>" + std::to_string(length) + "</Length>\n";
    for (size_t i = 0; i < ids.size(); ++i) {
        const char* type = i == 0 ? "Start" : i + 1 == ids.size() ? "Finish" : "Control";
        s += "<CourseControl type=\"" + std::string(type) + "\"><Control>" + ids[i] +
             "</Control></CourseControl>\n";
    }
    return s + "</Course>\n";
}

// An event file of the given objects on a map of 1:10000.
inline std::string Ppen(const std::string& objects, const std::string& map = "scale=\"10000\"") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<course-scribe-event>\n"
           "<event id=\"1\"><map kind=\"OCAD\" " +
           map + ">m.ocd</map></event>\n" + objects + "</course-scribe-event>\n";
}

// A control at (x, y) mm with descriptions given as box=ref pairs.
inline std::string PpenControl(int id, const std::string& kind, const std::string& code,
                               double x = 0, double y = 0,
                               const std::vector<std::pair<std::string, std::string>>& d = {}) {
    std::string s = "<control id=\"" + std::to_string(id) + "\" kind=\"" + kind + "\">\n";
    if (!code.empty()) s += "<code>" + code + "</code>\n";
    // Event files write "." whatever the locale of the machine that wrote them.
    s += "<location x=\"" + FixedDecimals(x, 6) + "\" y=\"" + FixedDecimals(y, 6) + "\" />\n";
    for (const auto& [box, ref] : d)
        s += "<description box=\"" + box + "\" iof-2004-ref=\"" + ref + "\" />\n";
    return s + "</control>\n";
}

// A course whose course controls are numbered from 100 * id, linked in order.
inline std::string PpenCourse(int id, const std::string& name, const std::vector<int>& controls,
                              const std::string& kind = "normal") {
    std::string s = "<course id=\"" + std::to_string(id) + "\" kind=\"" + kind + "\" order=\"" +
                    std::to_string(id) + "\">\n<name>" + name + "</name>\n";
    if (!controls.empty()) s += "<first course-control=\"" + std::to_string(100 * id) + "\" />\n";
    s += "<options climb=\"15\" />\n</course>\n";
    for (size_t i = 0; i < controls.size(); ++i) {
        s += "<course-control id=\"" + std::to_string(100 * id + int(i)) + "\" control=\"" +
             std::to_string(controls[i]) + "\">";
        if (i + 1 < controls.size())
            s += "<next course-control=\"" + std::to_string(100 * id + int(i) + 1) + "\" />";
        s += "</course-control>\n";
    }
    return s;
}

}  // namespace bv::foundation
