#pragma once
// What the import fuzz targets share: each input is imported into a fresh
// data set of the four registers on an in-memory file system, with boxes
// answered without a user (and without writing to the terminal); afterwards
// the registers the input can reach must verify sound (every record keyed
// once), or the target aborts.
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "foundation/msgbox.h"
#include "isam/verify.h"
#include "registers/coursedata.h"
#include "registers/layer.h"
#include "tests/support/corereset.h"
#include "tests/support/memfile.h"

namespace bv::registers {

class QuietBox : public MessageBoxPort {
public:
    int Ask(BoxKind kind, const allStrng&, const MyMsgStrng&, void*) override {
        return kind == BoxKind::Question ? MsgNo : MsgOk;
    }
};

// Runs import() on a fresh data set, then checks the registers sound.
template <class Import>
void ImportIntoFreshDataSet(Import import, std::initializer_list<RegisterFile> sound) {
    static QuietBox box;
    MessageBoxPortScope quiet(&box);
    MemFileSystem fs;
    IsamFilesScope files(&fs);
    ResetCore();
    CourseDataInit({});
    if (CourseData().EngineStarted && NewDataSet()) {
        import();
        for (RegisterFile f : sound) {
            const VerifyResult v = VerifyFileBlock(RegisterName("", f));
            if (v.Sound()) continue;
            for (const std::string& p : v.Problems) std::fprintf(stderr, "%s\n", p.c_str());
            std::abort();
        }
    }
    CloseDataSet();
    CourseDataDone();
    ResetCore();
}

}  // namespace bv::registers
