/*
 * Reads the sample event, plans it with the import's own code and appends the sections *Kontroller
 * and *Banor to the caller's lines. The plan must be free of reports, and its box texts must be
 * known to the set, before the first line is added, so lines is unchanged when false is returned.
 * Codes pass through Written in both sections, so that a course's codes match the control lines
 * exactly.
 */
#include "tools/symbolgen/sampleevent.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

#include "foundation/codepage.h"
#include "import/ppen/ppenevent.h"
#include "import/ppen/ppenplan.h"

namespace bv::symbolgen {

namespace {

// Course names in Swedish, as a Swedish course setter calls the colours.
QString CourseName(const QString& english) {
    static const struct {
        const char* en;
        const char* sv;
    } colours[] = {{"White", "VIT"}, {"Yellow", "GUL"}, {"Orange", "ORANGE"}, {"Green", "GRÖN"},
                   {"Blue", "BLÅ"},  {"Red", "RÖD"},    {"Black", "SVART"}};
    // The match is exact and case-sensitive; any other name is only put in capitals.
    for (const auto& c : colours)
        if (english == QLatin1String(c.en)) return QString::fromUtf8(c.sv);
    return english.toUpper();
}

// A code as the event writes it: the import pads numeric codes again.
std::string Written(const std::string& code) {
    // Drops leading blanks. For an empty or all-blank code the search gives npos, which min brings
    // down to the size, so the result is empty and substr does not throw.
    return code.substr(std::min(code.find_first_not_of(' '), code.size()));
}

bool IsNumber(const std::string& text) {
    bool number = false;
    QString::fromStdString(text).toDouble(&number);
    return number;
}

QString Utf8(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Every box text a search word of the set, or a number (dimensions).
bool BoxesInSet(const QString& path, const PpenPlan& plan, const std::set<std::string>& sokords,
                QString& error) {
    for (const PpenPlannedControl& c : plan.Controls)
        for (int b = 0; b < KontrBoxes; ++b) {
            const std::string& box = c.Box[b];
            // The second box may hold the control's code instead of a search word, and is then
            // passed over.
            if (box.empty() || (b == 1 && c.CodeInBoxB) || IsNumber(box) || sokords.count(box))
                continue;
            error = QString("%1: \"%2\" is not a search word of the set").arg(path, Utf8(box));
            return false;
        }
    return true;
}

std::string ControlLine(const PpenPlannedControl& c) {
    std::string line = Written(c.Code);
    for (const std::string& b : c.Box) line += "," + b;
    return line + "," + std::to_string(c.PosX) + "," + std::to_string(c.PosY);
}

// Start first, then the codes in order, the finish last.
std::string SortKey(const PpenPlannedControl& c) {
    // Short codes are padded with zeros to three characters, so 31 becomes 1031 and sorts before
    // 1100; unpadded, 100 would come before 31.
    const char group = c.Kind == "start" ? '0' : c.Kind == "finish" ? '2' : '1';
    const std::string code = Written(c.Code);
    return group + std::string(code.size() < 3 ? 3 - code.size() : 0, '0') + code;
}

}  // namespace

bool SampleEventSections(const QString& ppenPath, const std::set<std::string>& sokords,
                         std::vector<std::string>& lines, QString& error) {
    QFile file(ppenPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = ppenPath + ": " + file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    PpenEvent event;
    XmlProblem problem;
    if (!ReadPpenEvent(std::string_view(bytes.constData(), size_t(bytes.size())), event, problem)) {
        error = QString("%1: line %2: %3")
                    .arg(ppenPath)
                    .arg(problem.Line)
                    .arg(QString::fromStdString(problem.Text));
        return false;
    }
    const PpenPlan plan = PlanPpenEvent(event);
    // The sample is the program's own data: anything the import would report
    // is a fault of the generator's input.
    if (!plan.Reports.empty()) {
        // Only the first report is shown.
        error = ppenPath + ": " + Utf8(plan.Reports.front().Text.In(TextLanguage::Swedish));
        return false;
    }
    if (!BoxesInSet(ppenPath, plan, sokords, error)) return false;

    std::vector<std::pair<std::string, std::string>> controlLines;
    for (const PpenPlannedControl& c : plan.Controls)
        controlLines.emplace_back(SortKey(c), ControlLine(c));
    // Controls with equal keys are ordered by their line text, so the output does not depend on
    // the plan's order.
    std::sort(controlLines.begin(), controlLines.end());
    lines.push_back("*Kontroller");
    for (const auto& cl : controlLines) lines.push_back(cl.second);

    lines.push_back("*Banor");
    for (const PlannedCourse& c : plan.Courses) {
        QStringList fields{CourseName(QString::fromStdString(c.Name)), QString::number(c.Length),
                           QString::number(c.Rise)};
        for (const std::string& code : c.Codes) fields << Utf8(Written(code));
        // The fields are joined as Unicode and converted once, while the control lines above are
        // already in 1252.
        lines.push_back(Utf8ToCp1252(fields.join(",").toStdString()));
    }
    return true;
}

}  // namespace bv::symbolgen
