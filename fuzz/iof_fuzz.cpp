// Fuzz target: the import of an IOF XML file whose bytes come from outside.
// The input is imported into a fresh data set of the four registers on an
// in-memory file system, with no printer, window or box. The registers must
// verify sound afterwards, a refused file must have changed nothing, and
// nothing may crash, hang or read the network.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/fresh_dataset.h"
#include "import/iof/iofimport.h"

using namespace bv::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ImportIntoFreshDataSet(
        [&] {
            const std::string_view bytes(reinterpret_cast<const char*>(data), size);
            // The last byte chooses the race, so that later races are reached.
            const int race = size > 0 ? 1 + data[size - 1] % 3 : 0;
            ImportContext ctx;
            ImportFileResult result;
            ImportIofBytes(bytes, race, "fuzz.xml", ctx, result);
            // A refused file is refused before its first change. The counts are
            // the context's: only the file's import copies them into the result.
            if (!result.Problem.empty() && ctx.Counts.Added + ctx.Counts.Modified != 0)
                std::abort();
        },
        {RegisterFile::Track, RegisterFile::Kontr});
    return 0;
}
