// Fuzz target: the import of one file whose text comes from outside. The input
// is the file's bytes; it is imported into a fresh data set of the four
// registers on an in-memory file system, with no printer, window or box. The
// registers must verify sound afterwards (every record keyed once), and
// nothing may crash, hang or allocate beyond what the input's size justifies.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "foundation/counter.h"
#include "foundation/msgbox.h"
#include "foundation/mymsg.h"
#include "foundation/stopwatch.h"
#include "import/importfile.h"
#include "isam/efiler.h"
#include "isam/verify.h"
#include "printing/loglist.h"
#include "registers/coursedata.h"
#include "tests/support/corereset.h"
#include "tests/support/memfile.h"

namespace {

// Boxes are answered without a user, and without writing to the terminal.
class QuietBox : public MessageBoxPort {
public:
    int Ask(BoxKind kind, const allStrng&, const MyMsgStrng&, void*) override {
        return kind == BoxKind::Question ? MsgNo : MsgOk;
    }
};

void CheckSound(RegisterFile f) {
    const VerifyResult v = VerifyFileBlock(RegisterName("", f));
    if (v.Sound()) return;
    for (const std::string& p : v.Problems) std::fprintf(stderr, "%s\n", p.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietBox box;
    MessageBoxPortScope quiet(&box);
    MemFileSystem fs;
    IsamFilesScope files(&fs);
    ResetCore();
    CourseDataInit({});
    if (CourseData().EngineStarted && NewDataSet()) {
        ImportFileReader reader;
        reader.OpenBytes(std::string_view(reinterpret_cast<const char*>(data), size));
        ImportContext ctx;
        ImportLines(reader, ctx);
        for (RegisterFile f : {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track,
                               RegisterFile::Kontr})
            CheckSound(f);
    }
    CloseDataSet();
    CourseDataDone();
    ResetCore();
    return 0;
}
