// Runs every file of the given corpus folders (or single files) through the
// fuzz target once, as the normal test suite does with the committed corpus.
//   fuzz_replay_X DIR...         replay
//   fuzz_replay_X --seeds DIR    write the seed inputs into DIR
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"

#ifndef BV_FUZZ_FILE
#define BV_FUZZ_FILE 3
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--seeds") {
        int i = 0;
        fs::create_directories(argv[2]);
        for (const auto& seed : FuzzSeeds(BV_FUZZ_FILE)) {
            std::ofstream out(fs::path(argv[2]) / ("seed" + std::to_string(i++)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
        }
        std::printf("%d seeds written\n", i);
        return 0;
    }
    std::vector<fs::path> inputs;
    for (int a = 1; a < argc; ++a) {
        const fs::path p = argv[a];
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            inputs.push_back(p);
        } else {
            std::fprintf(stderr, "fuzz replay: %s not found\n", argv[a]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "fuzz replay: no inputs\n");
        return 2;
    }
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
