/*
 * Turns the path and circle elements of an SVG into shapes, judging each by its own attributes
 * alone. The stream reader walks the file once; path data goes through a small parser that gathers
 * numbers until the next command letter and then draws them. Both element kinds have y negated
 * here, so callers get shapes that point up. Elements that would paint nothing are dropped.
 */
#include <QFile>
#include <QXmlStreamReader>

#include "tools/symbolgen/shapes.h"

namespace bv::symbolgen {

namespace {

// Path data of the derived set: commands M, L, C, Z, each followed by its
// numbers, separated by blanks or commas.
bool ParsePathData(const QString& d, QPainterPath& path) {
    QString spaced = d;
    spaced.replace(',', ' ');
    const QStringList tokens = spaced.split(' ', Qt::SkipEmptyParts);
    QChar command;
    std::vector<double> numbers;
    // Draws the command gathered so far, so it runs when the next letter arrives and once more at
    // the end of the data. Before the first letter there is no command, and numbers found there
    // make the path fail.
    auto flush = [&]() -> bool {
        if (command.isNull()) return numbers.empty();
        const auto pt = [&](size_t i) { return QPointF(numbers[i], -numbers[i + 1]); };
        switch (command.toLatin1()) {
            case 'M':
            case 'L':
                if (numbers.empty() || numbers.size() % 2) return false;
                for (size_t i = 0; i < numbers.size(); i += 2) {
                    // Further pairs after an M are line ends, as SVG has it: "M 0 0 10 0" moves to
                    // (0, 0) and draws a line to (10, 0).
                    if (command == 'M' && i == 0)
                        path.moveTo(pt(i));
                    else
                        path.lineTo(pt(i));
                }
                return true;
            case 'C':
                if (numbers.empty() || numbers.size() % 6) return false;
                // Six numbers make one curve: two control points and the end point. The argument
                // of pt counts numbers, not points, hence the steps of two.
                for (size_t i = 0; i < numbers.size(); i += 6)
                    path.cubicTo(pt(i), pt(i + 2), pt(i + 4));
                return true;
            case 'Z':
                path.closeSubpath();
                return numbers.empty();
            default:
                return false;
        }
    };
    for (const QString& t : tokens) {
        bool isNumber = false;
        const double v = t.toDouble(&isNumber);
        if (isNumber) {
            numbers.push_back(v);
            continue;
        }
        // A letter must stand apart from its numbers: "M10" is neither a number nor a single
        // character and fails. An unknown letter passes here and is refused when it is flushed.
        if (t.size() != 1 || !flush()) return false;
        command = t[0];
        numbers.clear();
    }
    return flush();
}

}  // namespace

bool ReadSvgShapes(const QString& path, std::vector<Shape>& shapes, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto attrs = xml.attributes();
        Shape shape;
        // The derived set writes butt ends and the joins it names.
        shape.cap = Qt::FlatCap;
        shape.join = attrs.value("stroke-linejoin") == QLatin1String("miter") ? Qt::MiterJoin
                                                                              : Qt::RoundJoin;
        // Anything but the word black, a missing attribute included, leaves the shape unfilled, so
        // it then needs a stroke width to be kept.
        shape.filled = attrs.value("fill") == QLatin1String("black");
        shape.stroke = attrs.value("stroke-width").toDouble();  // "null" gives 0
        if (xml.name() == QLatin1String("path")) {
            if (!ParsePathData(attrs.value("d").toString(), shape.path)) {
                error = QString("%1: line %2: path data not understood")
                            .arg(path)
                            .arg(xml.lineNumber());
                return false;
            }
        } else if (xml.name() == QLatin1String("circle")) {
            shape.circle = true;
            shape.centre = QPointF(attrs.value("cx").toDouble(), -attrs.value("cy").toDouble());
            shape.radius = attrs.value("r").toDouble();
            shape.path.addEllipse(shape.centre, shape.radius, shape.radius);
        } else {
            continue;
        }
        if (!shape.filled && shape.stroke <= 0) continue;  // draws nothing
        shapes.push_back(shape);
    }
    // The loop also ends on malformed XML, so only this test tells an error from the end of the
    // file. Shapes read before the error stay in the vector.
    if (xml.hasError()) {
        error = QString("%1: %2").arg(path, xml.errorString());
        return false;
    }
    return true;
}

}  // namespace bv::symbolgen
