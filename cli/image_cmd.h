#pragma once
// The image subcommand:
//   image COURSE --data DIR --out FILE.png|.jpg|.bmp [--scale S] [--desc-set N]
// draws the course's description sheet as the course image window does and
// writes it to FILE in the format of its extension. S is the sheet scale in
// tenths (1..255, default 12). Exit status: 0 written, 1 the course is not in
// the register or the file could not be written, 2 bad usage or unreadable
// registers.
#include <string>
#include <vector>

int ImageCommand(const std::vector<std::string>& args);

inline constexpr const char* ImageUsage =
    "COURSE --data DIR --out FILE.png|.jpg|.bmp [--scale S] [--desc-set N]";
inline constexpr const char* ImageSummary = "draw a course's description sheet into a picture file";
