#pragma once
// The engine and the data set of --data DIR for the length of one command:
// started and handed the folder (as the program keeps it) and the description
// set; closed and stopped again at the end, whatever the command returned.
#include "cli/layer.h"
#include "cli/options.h"
#include "foundation/mymsg.h"
#include "registers/coursedata.h"

namespace bv::cli {

class DataSession {
public:
    // readOnly: the registers are opened for reading only (nothing is
    // written; a data set on a read-only medium can be read).
    DataSession(const DataOptions& o, bool readOnly) {
        ResetMyMsg();
        CourseDataInit({});
        CourseData().Place.DataDir = o.DataDirText;
        CourseData().Place.DescSet = o.DescSet;
        CourseData().Place.ReadOnly = readOnly;
    }
    ~DataSession() {
        CloseDataSet();
        CourseDataDone();
    }
    DataSession(const DataSession&) = delete;
    DataSession& operator=(const DataSession&) = delete;
    bool Started() const { return CourseData().EngineStarted; }
};

}  // namespace bv::cli
