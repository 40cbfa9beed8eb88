#pragma once
// A course's image drawn on a surface of its own and saved as a file, without
// a window: the command line's course image, and the window's drawings. The
// toolkit stays behind this.
//
// By the name's extension: .png (compressed), .jpg/.jpeg and .bmp are
// pictures of pixels at the resolution given; .svg and .pdf are drawings of
// the picture's size, their lines lines and their texts texts, with each
// symbol a one-bit image of as many dots as it covers at the resolution
// given.
#include <string>
#include <string_view>

#include "foundation/nativepath.h"
#include "printing/sheets/courseimage.h"
#include "qtprint/layer.h"

namespace bv::qtprint {

// The resolution of a picture of pixels when none is asked for: the window's.
inline constexpr int CourseImageDefaultDpi = 96;
// The resolution of the symbols of a drawing when none is asked for: print's.
inline constexpr int CourseDrawingDefaultDpi = 600;
// The resolutions that may be asked for.
inline constexpr int CourseImageMinDpi = 72;
inline constexpr int CourseImageMaxDpi = 1200;

// Whether name ends in an extension the image can be saved as (.png, .jpg,
// .jpeg, .bmp, .svg, .pdf; any case).
bool CourseImageNameKnown(std::string_view name);
// Whether that extension is one of the drawings (.svg, .pdf).
bool CourseImageNameIsDrawing(std::string_view name);

// Draws image (on the offscreen platform when the process has no toolkit
// running) and writes it to path in the kind its extension names, at dpi,
// whole or not at all. False with the reason (UTF-8) in error.
bool SaveCourseImage(CourseImage& image, const NativePath& path, int dpi, std::string& error);

}  // namespace bv::qtprint
