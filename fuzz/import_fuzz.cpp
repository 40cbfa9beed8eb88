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
#include "fuzz/fresh_dataset.h"
#include "import/text/textimport.h"
#include "isam/efiler.h"
#include "isam/verify.h"
#include "printing/engine/loglist.h"
#include "registers/coursedata.h"
#include "tests/support/corereset.h"
#include "tests/support/memfile.h"

using namespace bv::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportIntoFreshDataSet(
        [&] {
            ImportFileReader reader;
            reader.OpenBytes(std::string_view(reinterpret_cast<const char*>(data), size));
            ImportContext ctx;
            ImportLines(reader, ctx);
        },
        {RegisterFile::Rutbeskr, RegisterFile::Rutb24, RegisterFile::Track, RegisterFile::Kontr});
    return 0;
}
