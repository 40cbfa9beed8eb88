#pragma once
// The course data on an in-memory file system, in data folder dir, for the
// life of the object: a core of its own, installed while it lives (made
// before and let go after the file system it installs), reset before and
// after, the engine's files on fs, and the data set opened as the program
// opens it.
#include <string>

#include "foundation/core.h"
#include "registers/coursedata.h"
#include "registers/layer.h"
#include "tests/support/corereset.h"
#include "tests/support/memfile.h"

namespace bv::registers {

class MemCourseData {
public:
    MemCourseData(MemFileSystem& fs, const std::string& dir) : files_(&fs) {
        ResetCore();
        CourseDataInit({});
        CourseData().Place.DataDir = dir;
    }
    ~MemCourseData() { ResetCore(); }
    MemCourseData(const MemCourseData&) = delete;
    MemCourseData& operator=(const MemCourseData&) = delete;

    // Opens the data set with its course registers.
    bool Open() { return OpenDataSet() && CourseRegistersOpen(); }

private:
    ScopedCore core_;
    IsamFilesScope files_;
};

}  // namespace bv::registers
