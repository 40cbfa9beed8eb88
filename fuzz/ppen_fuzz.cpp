// Fuzz target: the import of an event file (.ppen) whose bytes come from
// outside. The input is imported into a fresh data set of the four registers
// on an in-memory file system, with no printer, window or box. The registers
// must verify sound afterwards, a refused file must have changed nothing, and
// nothing may crash, hang or read the network.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fresh_dataset.h"
#include "import/ppen/ppenimport.h"

using namespace bv::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportIntoFreshDataSet(
        [&] {
            const std::string_view bytes(reinterpret_cast<const char*>(data), size);
            ImportContext ctx;
            ImportFileResult result;
            ImportPpenBytes(bytes, "fuzz.ppen", ctx, result);
            // A refused file is refused before its first change.
            if (!result.Problem.empty() && ctx.Counts.Added + ctx.Counts.Modified != 0)
                std::abort();
        },
        {RegisterFile::Track, RegisterFile::Kontr});
    return 0;
}
