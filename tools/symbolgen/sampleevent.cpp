#include "tools/symbolgen/sampleevent.h"

#include <QFile>
#include <QHash>
#include <QPointF>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/codepage.h"
#include "tools/symbolgen/descriptionset.h"

namespace {

struct Control {
    QString kind;  // "start", "normal", "finish", ...
    QString code;
    QPointF at;  // map millimetres
    QString box[8];
    QString allBoxes;  // a symbol that takes the whole row
};

struct Course {
    int order = 0;
    QString name;
    int first = 0;
    int climb = 0;
};

struct CourseControl {
    int control = 0;
    int next = 0;
};

struct Event {
    double scale = 0;
    std::map<int, Control> controls;
    std::vector<Course> courses;
    QHash<int, CourseControl> courseControls;
};

bool ReadEvent(const QString& path, Event& ev, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    int controlId = 0, courseControlId = 0;
    Course* course = nullptr;
    QString parent;  // the element under the event root that holds this one
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) --depth;
        if (!xml.isStartElement()) continue;
        ++depth;
        const QStringView tag = xml.name();
        const auto a = xml.attributes();
        // The objects of the event are the root's children; a <course> deeper
        // down (in a special object) only refers to one.
        if (depth == 2) parent = tag.toString();
        // Reading an element's text also reads its end.
        auto text = [&] {
            --depth;
            return xml.readElementText().trimmed();
        };
        if (tag == QLatin1String("map")) {
            ev.scale = a.value("scale").toDouble();
        } else if (depth == 2 && tag == QLatin1String("control")) {
            controlId = a.value("id").toInt();
            ev.controls[controlId].kind = a.value("kind").toString();
        } else if (depth == 2 && tag == QLatin1String("course")) {
            ev.courses.push_back(Course{});
            course = &ev.courses.back();
            course->order = a.value("order").toInt();
        } else if (depth == 2 && tag == QLatin1String("course-control")) {
            courseControlId = a.value("id").toInt();
            ev.courseControls[courseControlId].control = a.value("control").toInt();
        } else if (parent == "control" && tag == QLatin1String("code")) {
            ev.controls[controlId].code = text();
        } else if (parent == "control" && tag == QLatin1String("location")) {
            ev.controls[controlId].at = {a.value("x").toDouble(), a.value("y").toDouble()};
        } else if (parent == "control" && tag == QLatin1String("description")) {
            const QString box = a.value("box").toString();
            const QString ref = a.value("iof-2004-ref").toString();
            const QString content = text();
            Control& c = ev.controls[controlId];
            if (box == "all") {
                c.allBoxes = ref;
            } else if (box.size() == 1 && box[0] >= 'A' && box[0] <= 'H') {
                c.box[box[0].unicode() - 'A'] = ref.isEmpty() ? content : ref;
            }
        } else if (parent == "course" && tag == QLatin1String("name")) {
            course->name = text();
        } else if (parent == "course" && tag == QLatin1String("first")) {
            course->first = a.value("course-control").toInt();
        } else if (parent == "course" && tag == QLatin1String("options")) {
            course->climb = a.value("climb").toInt();
        } else if (parent == "course-control" && tag == QLatin1String("next")) {
            ev.courseControls[courseControlId].next = a.value("course-control").toInt();
        }
    }
    if (xml.hasError()) {
        error = path + ": " + xml.errorString();
        return false;
    }
    if (ev.scale <= 0) {
        error = path + ": no map scale";
        return false;
    }
    std::sort(ev.courses.begin(), ev.courses.end(),
              [](const Course& x, const Course& y) { return x.order < y.order; });
    return true;
}

// Course names in Swedish, as a Swedish course setter calls the colours.
QString CourseName(const QString& english) {
    static const struct {
        const char* en;
        const char* sv;
    } colours[] = {{"White", "VIT"}, {"Yellow", "GUL"}, {"Orange", "ORANGE"}, {"Green", "GRÖN"},
                   {"Blue", "BLÅ"},  {"Red", "RÖD"},    {"Black", "SVART"}};
    for (const auto& c : colours)
        if (english == QLatin1String(c.en)) return QString::fromUtf8(c.sv);
    return english.toUpper();
}

}  // namespace

bool SampleEventSections(const QString& ppenPath, const std::set<std::string>& sokords,
                         std::vector<std::string>& lines, QString& error) {
    Event ev;
    if (!ReadEvent(ppenPath, ev, error)) return false;

    // Codes: starts S1, S2 ..., finishes M1, M2 ..., the others their own.
    QHash<int, QString> codeOf;
    int starts = 0, finishes = 0;
    for (const auto& [id, c] : ev.controls) {
        if (c.kind == "start")
            codeOf[id] = QString("S%1").arg(++starts);
        else if (c.kind == "finish")
            codeOf[id] = QString("M%1").arg(++finishes);
        else if (c.kind == "normal" && !c.code.isEmpty())
            codeOf[id] = c.code;
    }

    auto boxText = [&](const QString& s, QString& out) -> bool {
        out = s.toUpper();
        bool number = false;
        out.toDouble(&number);
        if (number || out.isEmpty() || sokords.count(out.toStdString())) return true;
        error = QString("%1: \"%2\" is not a search word of the set").arg(ppenPath, s);
        return false;
    };
    // Positions in metres on the ground; the map's millimetres times the scale.
    auto metres = [&](double mm) { return int(std::lround(mm * ev.scale / 1000)); };

    std::vector<std::pair<QString, std::string>> controlLines;
    for (const auto& [id, c] : ev.controls) {
        if (!codeOf.contains(id)) continue;
        QString box[8];
        if (!c.allBoxes.isEmpty()) {
            for (int k = 0; k < 8; ++k)
                box[k] = QString::fromStdString(LinePieceSokord(c.allBoxes, k));
        } else {
            for (int k = 0; k < 8; ++k)
                if (!boxText(c.box[k], box[k])) return false;
            if (c.kind == "start") box[0] = "START";
            if (c.kind == "normal") box[1] = codeOf[id];
        }
        for (const QString& b : box)
            if (!c.allBoxes.isEmpty() && !sokords.count(b.toStdString())) {
                error = QString("%1: the line %2 is not in the set").arg(ppenPath, c.allBoxes);
                return false;
            }
        QString line = codeOf[id];
        for (const QString& b : box) line += "," + b;
        line += QString(",%1,%2").arg(metres(c.at.x())).arg(metres(c.at.y()));
        // Start first, then the codes in order, the finish last.
        const QString sortKey = (c.kind == "start"    ? "0"
                                 : c.kind == "finish" ? "2"
                                                      : "1") +
                                codeOf[id].rightJustified(3, '0');
        controlLines.emplace_back(sortKey, Utf8ToCp1252(line.toStdString()));
    }
    std::sort(controlLines.begin(), controlLines.end());
    lines.push_back("*Kontroller");
    for (const auto& cl : controlLines) lines.push_back(cl.second);

    lines.push_back("*Banor");
    for (const Course& course : ev.courses) {
        QStringList codes;
        double mm = 0;
        const QPointF* last = nullptr;
        int steps = 0;
        for (int cc = course.first; cc != 0; cc = ev.courseControls.value(cc).next) {
            if (++steps > 100) {
                error = ppenPath + ": course " + course.name + " loops";
                return false;
            }
            const int id = ev.courseControls.value(cc).control;
            if (!codeOf.contains(id)) {
                error = QString("%1: course %2 names control %3, which has no code")
                            .arg(ppenPath, course.name)
                            .arg(id);
                return false;
            }
            codes << codeOf[id];
            const QPointF* at = &ev.controls[id].at;
            if (last) mm += std::hypot(at->x() - last->x(), at->y() - last->y());
            last = at;
        }
        if (codes.size() > 35) {
            error = ppenPath + ": course " + course.name + " has more than 35 controls";
            return false;
        }
        // The length as course setters give it: straight legs, to 10 m.
        const int length = int(std::lround(mm * ev.scale / 1000 / 10)) * 10;
        const QString line = QString("%1,%2,%3,%4")
                                 .arg(CourseName(course.name))
                                 .arg(length)
                                 .arg(course.climb)
                                 .arg(codes.join(","));
        lines.push_back(Utf8ToCp1252(line.toStdString()));
    }
    return true;
}
