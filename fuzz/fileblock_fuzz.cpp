// Fuzz target: a fileblock whose files come from outside. The input replaces
// one file of a sound fileblock (BV_FUZZ_FILE 0 data, 1 index, 2 journal) or,
// with BV_FUZZ_FILE 3, gives all three: two little-endian 16-bit lengths, the
// data file, the index file, and the rest as journal. The checker and the
// dump read the files, the engine opens them (replaying a journal), walks
// every key and makes a few changes. Nothing may crash, hang or allocate
// beyond what the files' sizes justify.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"
#include "isam/efiler.h"
#include "isam/verify.h"
#include "tests/support/memfile.h"

using namespace bv::isam;

#ifndef BV_FUZZ_FILE
#define BV_FUZZ_FILE 3
#endif

namespace {

const char* const Name = "Z";

// The sound fileblock the inputs are set into.
const FuzzImages& Sound() {
    static const FuzzImages images = MakeFuzzImages();
    return images;
}

uint16_t Le16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

void Install(MemFileSystem& fs, const uint8_t* data, size_t size) {
    const FileBlockNames n = FileBlockFileNames(Name);
    std::vector<uint8_t> in(data, data + size);
    std::vector<uint8_t> dat = Sound().Dat, ix = Sound().Ix, dia = Sound().Dia;
    switch (BV_FUZZ_FILE) {
        case 0:
            dat = in;
            break;
        case 1:
            ix = in;
            break;
        case 2:
            dia = in;
            break;
        default: {
            size_t at = 0;
            const size_t datLen = size >= 2 ? Le16(data) : 0;
            const size_t ixLen = size >= 4 ? Le16(data + 2) : 0;
            at = size < 4 ? size : 4;
            auto take = [&](size_t want) {
                const size_t n = std::min(want, size - at);
                std::vector<uint8_t> part(data + at, data + at + n);
                at += n;
                return part;
            };
            dat = take(datLen);
            ix = take(ixLen);
            dia = take(size);
            break;
        }
    }
    fs.SetContents(n.Dat, dat);
    fs.SetContents(n.Ix, ix);
    if (!dia.empty()) fs.SetContents(n.Dia, dia);
}

// Steps through every entry of a key, with a bound in case the engine's walk
// does not end on its own on damaged pages: a fault the bound turns into a
// finding rather than a hang.
// An index of n bytes holds fewer than n / 10 entries.
void WalkKey(IsamFileBlockPtr fb, int keynr, size_t ixSize) {
    ClearKey(fb, keynr);
    int32_t ref = 0;
    IsamKeyStr key;
    for (size_t i = 0; i < ixSize / 10 + 100; ++i) {
        NextKey(fb, keynr, ref, key);
        if (!IsamSuccess()) return;
    }
    __builtin_trap();
}

void Exercise(IsamFileBlockPtr fb, const DataFileHeader& h, size_t ixSize) {
    const int keys = h.NrOfKeys & 0xFF;
    for (int k = 1; k <= keys && k <= 3; ++k) {
        WalkKey(fb, k, ixSize);
        int32_t ref = 0;
        FindKey(fb, k, ref, IsamKeyStr("K1"));
        IsamKeyStr key("B");
        SearchKey(fb, k, ref, key);
        NextKey(fb, k, ref, key);
    }
    // Record operations need a buffer of RecLen bytes; a huge RecLen is
    // refused by the harness, not by the engine.
    if (h.RecLen < MinRecLen || h.RecLen > 1 << 16) return;
    std::vector<uint8_t> rec(size_t(h.RecLen), 0);
    GetRec(fb, 1, rec.data());
    std::memset(rec.data(), 0, 4);
    int32_t ref = 0;
    AddRec(fb, ref, rec.data());
    if (!IsamSuccess()) return;
    for (int k = 1; k <= keys && k <= 3; ++k) {
        AddKey(fb, k, ref, IsamKeyStr("K1"));
        AddKey(fb, k, ref, IsamKeyStr("ZZ"));
        DeleteKey(fb, k, ref, IsamKeyStr("K1"));
    }
    PutRec(fb, ref, rec.data());
    DeleteRec(fb, ref);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    MemFileSystem fs;
    Install(fs, data, size);
    (void)VerifyFileBlock(fs, Name);
    (void)DumpFileBlock(fs, Name, 1);

    IsamFilesScope files(&fs);
    InitIsam(IsamModeSingle, 16);
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng(Name));
    if (IsamSuccess() && fb) {
        (void)VerifyFileBlock(fs, Name);
        DataFileHeader h{};
        const std::vector<uint8_t> dat = fs.Contents(FileBlockFileNames(Name).Dat);
        if (dat.size() >= sizeof h) std::memcpy(&h, dat.data(), sizeof h);
        Exercise(fb, h, fs.Contents(FileBlockFileNames(Name).Ix).size());
        CloseFileBlock(fb);
        (void)VerifyFileBlock(fs, Name);
    }
    ResetIsam();
    return 0;
}
