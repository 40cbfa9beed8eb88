#pragma once
// The core's font description and the toolkit's font, both ways. Sizes are
// points: a font drawn on a printer keeps its physical size, as on screen.
#include <QColor>
#include <QFont>

#include "printing/settings/fontrecord.h"
#include "qtprint/layer.h"

namespace bv::qtprint {

// The toolkit font of desc. A negative height is the character height at
// display resolution; when it is just the rounded pixels of the point size,
// the exact point size is used. A positive height (a cell height) is turned
// into the point size whose cell is that high.
QFont ToQFont(const FontDesc& desc);
// The toolkit font of a stored font record (ApplyFontRecord, then as above).
QFont ToQFont(const FontRecord& rec);
// The description of font, in colour (0x00BBGGRR); the height follows the size.
FontDesc FromQFont(const QFont& font, uint32_t color = 0);

QColor ToQColor(uint32_t bgr);
uint32_t FromQColor(const QColor& color);

}  // namespace bv::qtprint
