/*
 * Reads symbol definitions from XML in one pass of a stream reader. A start tag opens a symbol or
 * a drawing element, point tags add to the element that is pending, and the element's end tag
 * turns it into a shape of the current symbol. The symbol itself is handed over at its own end
 * tag. A drawing element that cannot be drawn stops the whole reading with a message.
 */
#include <QFile>
#include <QXmlStreamReader>

#include "tools/symbolgen/shapes.h"

namespace bv::symbolgen {

namespace {

// The drawing elements known to the reader. None stands for every other tag, which the reader uses
// to tell drawing elements from the rest.
enum class Element {
    None,
    Lines,
    Polygon,
    FilledPolygon,
    Circle,
    FilledCircle,
    Beziers,
    FilledBeziers
};

// Looks the tag up by exact spelling. A new drawing element needs a row in this table as well as a
// case in MakeShape.
Element ElementOf(QStringView tag) {
    static const struct {
        const char* tag;
        Element element;
    } table[] = {
        {"lines", Element::Lines},
        {"polygon", Element::Polygon},
        {"filled-polygon", Element::FilledPolygon},
        {"circle", Element::Circle},
        {"filled-circle", Element::FilledCircle},
        {"beziers", Element::Beziers},
        {"filled-beziers", Element::FilledBeziers},
    };
    for (const auto& t : table)
        if (tag == QLatin1String(t.tag)) return t.element;
    return Element::None;
}

// A drawing element between its start and end tags. Its points come as child elements, so the
// shape cannot be built until the end tag is reached.
struct Pending {
    Element element = Element::None;
    double thickness = 0, radius = 0;
    bool flatEnds = false, sharpCorners = false;
    std::vector<QPointF> points;
};

// Turns one drawing element into a shape; false when its points do not fit it.
bool MakeShape(const Pending& p, Shape& shape) {
    const auto& pts = p.points;
    shape = Shape{};
    shape.cap = p.flatEnds ? Qt::FlatCap : Qt::RoundCap;
    shape.join = p.sharpCorners ? Qt::MiterJoin : Qt::RoundJoin;
    switch (p.element) {
        case Element::Lines:
        case Element::Polygon:
        case Element::FilledPolygon:
            if (pts.size() < 2) return false;
            shape.path.moveTo(pts[0]);
            for (size_t i = 1; i < pts.size(); ++i) shape.path.lineTo(pts[i]);
            // Lines stay open while both polygons are closed, so the source need not repeat the
            // first point.
            if (p.element != Element::Lines) shape.path.closeSubpath();
            break;
        case Element::Circle:
        case Element::FilledCircle:
            // A circle has its centre as its single point; the radius comes from the attribute,
            // and a missing one reads as 0 and is refused.
            if (pts.size() != 1 || p.radius <= 0) return false;
            shape.path.addEllipse(pts[0], p.radius, p.radius);
            shape.circle = true;
            shape.centre = pts[0];
            shape.radius = p.radius;
            break;
        case Element::Beziers:
        case Element::FilledBeziers:
            // A chain of n curves has 1 + 3n points, as each curve starts where the last one
            // ended: 4, 7 and 10 points fit, 5 and 6 do not.
            if (pts.size() < 4 || (pts.size() - 1) % 3 != 0) return false;
            shape.path.moveTo(pts[0]);
            for (size_t i = 1; i + 2 < pts.size(); i += 3)
                shape.path.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
            if (p.element == Element::FilledBeziers) shape.path.closeSubpath();
            break;
        case Element::None:
            return false;
    }
    const bool filled = p.element == Element::FilledPolygon || p.element == Element::FilledCircle ||
                        p.element == Element::FilledBeziers;
    shape.filled = filled;
    // A filled shape gets no outline, whatever thickness the source gives. An unfilled one without
    // thickness would be invisible and counts as bad.
    shape.stroke = filled ? 0 : p.thickness;
    return filled || p.thickness > 0;
}

}  // namespace

bool ReadSymbolsXml(const QString& path, std::vector<SymbolDef>& symbols, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + ": " + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    SymbolDef current;
    Pending pending;
    bool inSymbol = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView tag = xml.name();
            const auto attrs = xml.attributes();
            if (tag == QLatin1String("symbol")) {
                // Starts from an empty definition, so that no name or shape of the previous symbol
                // is carried over.
                current = SymbolDef{};
                current.kind = attrs.value("kind").toString();
                current.id = attrs.value("id").toString();
                current.standard = attrs.value("standard").toString();
                inSymbol = true;
            } else if (inSymbol && tag == QLatin1String("name") &&
                       attrs.value("lang") == QLatin1String("sv")) {
                // This reads past the end tag of the name, so the loop goes on with whatever
                // follows it.
                current.nameSv = xml.readElementText().trimmed();
            } else if (inSymbol && ElementOf(tag) != Element::None) {
                pending = Pending{};
                pending.element = ElementOf(tag);
                pending.thickness = attrs.value("thickness").toDouble();
                pending.radius = attrs.value("radius").toDouble();
                pending.flatEnds = attrs.value("ends") == QLatin1String("flat");
                pending.sharpCorners = attrs.value("corners") == QLatin1String("sharp");
            } else if (inSymbol && tag == QLatin1String("point")) {
                // The coordinates are taken as they stand, since the source's y already points up.
                pending.points.emplace_back(attrs.value("x").toDouble(),
                                            attrs.value("y").toDouble());
            }
        } else if (xml.isEndElement()) {
            const QStringView tag = xml.name();
            if (tag == QLatin1String("symbol")) {
                // Symbols are added as they are completed, so after a failure the vector still
                // holds those that came before it.
                symbols.push_back(current);
                inSymbol = false;
            } else if (inSymbol && ElementOf(tag) != Element::None) {
                Shape shape;
                if (!MakeShape(pending, shape)) {
                    error = QString("%1: symbol %2: bad <%3> at line %4")
                                .arg(path, current.id, tag.toString())
                                .arg(xml.lineNumber());
                    return false;
                }
                current.shapes.push_back(shape);
            }
        }
    }
    // Malformed XML ends the loop just as the end of the file does; the difference shows only
    // here.
    if (xml.hasError()) {
        error = QString("%1: line %2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

}  // namespace bv::symbolgen
