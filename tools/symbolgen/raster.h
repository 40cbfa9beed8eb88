#pragma once
// Rasterises symbol geometry into the dots of a description picture.
#include <vector>

#include "tools/symbolgen/layer.h"
#include "tools/symbolgen/picture.h"
#include "tools/symbolgen/shapes.h"

namespace bv::symbolgen {

// The shapes seen through one box whose left edge lies at x = left (source
// units; -100 for a symbol box, -800 + 200 k for box k of an instruction line).
// The box's 200 units span from the middle of its own left edge line (dot
// column 1) to the middle of the next box's, and likewise from the top edge
// row to the next row's. Each dot is drawn at supersample × supersample
// pixels and set when at least `threshold` of it is covered.
Picture RasterBox(const std::vector<Shape>& shapes, double left, int supersample = 16,
                  double threshold = 0.5);

}  // namespace bv::symbolgen
