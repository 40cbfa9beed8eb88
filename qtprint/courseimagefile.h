#pragma once
// A course's image drawn on a picture of its own and saved as a file, without
// a window: the command line's course image. The toolkit stays behind this.
#include <string>
#include <string_view>

#include "foundation/nativepath.h"
#include "printing/courseimage.h"

// Whether name ends in an extension the picture can be saved as (.png, .jpg,
// .jpeg, .bmp; any case).
bool CourseImageNameKnown(std::string_view name);

// Draws image on a picture of its size (on the offscreen platform when the
// process has no toolkit running) and writes it to path, in the format its
// extension names, whole or not at all. False with the reason (UTF-8) in error.
bool SaveCourseImage(CourseImage& image, const NativePath& path, std::string& error);
