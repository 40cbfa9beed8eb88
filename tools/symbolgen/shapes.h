#pragma once
// Symbol geometry as read from the public sources: shapes in the source's
// units, y pointing up. A box is 200 units square centred on (0, 0); an
// instruction line is 1600 units wide (eight boxes), x from -800 to 800.
#include <QPainterPath>
#include <QString>
#include <vector>

#include "tools/symbolgen/layer.h"

namespace bv::symbolgen {

struct Shape {
    QPainterPath path;
    double stroke = 0;  // stroke width in units; 0 draws no outline
    bool filled = false;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    // For a circle: its centre and radius, so that it can be set on the dots.
    bool circle = false;
    QPointF centre;
    double radius = 0;
};

struct SymbolDef {
    QString kind;      // the column letter, or V..Z for an instruction line
    QString id;        // the IOF number as the source gives it, e.g. "11.1NW"
    QString standard;  // "2004", "2018" or empty for both
    QString nameSv;    // the source's Swedish name; may be empty
    std::vector<Shape> shapes;
};

// Reads every <symbol> of Purple Pen's symbols.xml. On failure returns false
// with a message in error.
bool ReadSymbolsXml(const QString& path, std::vector<SymbolDef>& symbols, QString& error);

// Reads the shapes of one SVG of the derived set (paths with M, L, C, Z and
// circles, y pointing down, turned here to point up).
bool ReadSvgShapes(const QString& path, std::vector<Shape>& shapes, QString& error);

}  // namespace bv::symbolgen
