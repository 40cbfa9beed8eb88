/*
 * Builds a small fileblock with the engine itself and hands out its files as raw bytes. Records
 * and keys are added and some removed again; then four operations run with the emptying of the
 * journal failing, each from restored files, to collect the journals they leave. The seeds are
 * these images, either one file at a time or all three packed into one input.
 */
#include "fuzz/fuzz_seeds.h"

#include "isam/efiler.h"
#include "tests/support/memfile.h"

using namespace bv::isam;

namespace {

const char* const Name = "Z";
constexpr int32_t RecLen = 24;

// 13 and 1000 share no factor, so the keys differ for i from 0 to 999: 44 gives K572 and 150 gives
// K950.
std::string KeyOf(int i) {
    return "K" + std::to_string(i * 13 % 1000);
}

void Fill(IsamFileBlockPtr fb, int from, int to) {
    for (int i = from; i < to; ++i) {
        std::vector<uint8_t> rec(RecLen, 0);
        rec[4] = uint8_t(i);
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
        AddKey(fb, 1, ref, IsamKeyStr(KeyOf(i)));
        // Only A, B and C occur here, so many records share a value of the second key.
        AddKey(fb, 2, ref, IsamKeyStr(std::string(1, char('A' + i % 3))));
    }
}

// Runs op with the truncate that empties the journal failing for good, so
// that the journal keeps the operation's entries, and returns it.
template <class Op>
std::vector<uint8_t> JournalOf(MemFileSystem& fs, IsamFileBlockPtr& fb, Op op) {
    const FileBlockNames n = FileBlockFileNames(Name);
    const std::vector<uint8_t> dat = fs.Contents(n.Dat), ix = fs.Contents(n.Ix);
    fs.SetSticky(true);
    fs.FailNth(MemFileSystem::Op::Truncate, 1);
    op();
    fs.ClearFaults();
    fs.SetSticky(false);
    // Taken before the files are put back, since that overwrites the journal.
    std::vector<uint8_t> journal = fs.Contents(n.Dia);
    // Back to the state before, for the next operation.
    ResetIsam();
    fs.SetContents(n.Dat, dat);
    fs.SetContents(n.Ix, ix);
    fs.SetContents(n.Dia, {0});
    InitIsam(IsamModeSingle, 16);
    // The caller's fb is replaced by a newly opened one, so no handle from before the restore is
    // used again.
    fb = nullptr;
    OpenFileBlock(fb, allStrng(Name));
    return journal;
}

}  // namespace

FuzzImages MakeFuzzImages() {
    FuzzImages im;
    MemFileSystem fs;
    IsamFilesScope files(&fs);
    InitIsam(IsamModeSingle, 16);
    IsamKeyTable keys{};
    keys.Key[0] = {5, 0};
    keys.Key[1] = {3, 1};
    CreateFileBlock(allStrng(Name), RecLen, 2, keys);
    IsamFileBlockPtr fb = nullptr;
    OpenFileBlock(fb, allStrng(Name));
    // Three leaves under a root, a few free records and a free page.
    Fill(fb, 0, 150);
    for (int i = 0; i < 40; ++i) {
        // Counts on a new fileblock numbering its records from 1 in the order added, so that
        // record i + 1 has the keys made from i.
        DeleteKey(fb, 1, i + 1, IsamKeyStr(KeyOf(i)));
        DeleteKey(fb, 2, i + 1, IsamKeyStr(std::string(1, char('A' + i % 3))));
        DeleteRec(fb, i + 1);
    }
    const FileBlockNames n = FileBlockFileNames(Name);
    std::vector<uint8_t> rec(RecLen, 0);
    im.Journals.push_back(JournalOf(fs, fb, [&] {
        int32_t ref = 0;
        AddRec(fb, ref, rec.data());
    }));
    im.Journals.push_back(JournalOf(fs, fb, [&] { DeleteRec(fb, 100); }));
    im.Journals.push_back(JournalOf(fs, fb, [&] { Fill(fb, 150, 151); }));
    // Record 45 was added with i = 44, past the 40 removed above, so its key is still there.
    im.Journals.push_back(JournalOf(fs, fb, [&] { DeleteKey(fb, 1, 45, IsamKeyStr(KeyOf(44))); }));
    CloseFileBlock(fb);
    // JournalOf put the files back each time, so the images hold none of the four operations'
    // changes.
    im.Dat = fs.Contents(n.Dat);
    im.Ix = fs.Contents(n.Ix);
    im.Dia = fs.Contents(n.Dia);
    ResetIsam();
    return im;
}

std::vector<std::vector<uint8_t>> FuzzSeeds(int file) {
    const FuzzImages im = MakeFuzzImages();
    switch (file) {
        case 0:
            return {im.Dat};
        case 1:
            return {im.Ix};
        case 2: {
            std::vector<std::vector<uint8_t>> v = im.Journals;
            v.push_back(im.Dia);
            return v;
        }
        default: {
            std::vector<std::vector<uint8_t>> v;
            for (const auto& j : im.Journals) {
                // The lengths go low byte first, so 600 becomes 88 and 2. Each must fit in 16 bits
                // for the target to split the input where the files meet; the journal is the rest
                // and needs no length.
                std::vector<uint8_t> s = {uint8_t(im.Dat.size()), uint8_t(im.Dat.size() >> 8),
                                          uint8_t(im.Ix.size()), uint8_t(im.Ix.size() >> 8)};
                s.insert(s.end(), im.Dat.begin(), im.Dat.end());
                s.insert(s.end(), im.Ix.begin(), im.Ix.end());
                s.insert(s.end(), j.begin(), j.end());
                v.push_back(s);
            }
            return v;
        }
    }
}
