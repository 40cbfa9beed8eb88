#pragma once
// Shared by the checker, model and fault tests: an engine started on an
// in-memory file system, and a logical image of a fileblock that two states
// can be compared by (only bytes that carry meaning: headers, records in use,
// free-chain links, and the tree's pages as reached from the root).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "isam/efiler.h"
#include "isam/layer.h"
#include "isam/verify.h"
#include "tests/support/memfile.h"

namespace bv::isam {

// The engine on a fresh in-memory file system, for the life of the object.
class MemEngine {
public:
    MemEngine() { Start(); }
    ~MemEngine() { ResetIsam(); }
    void Start() {
        InitIsam(IsamModeSingle, 200);
        EXPECT_TRUE(IsamSuccess()) << IsamError();
    }
    // As after a crash of the process: the engine forgets its fileblocks
    // without writing anything, and starts again.
    void Restart() {
        ResetIsam();
        Start();
    }
    MemFileSystem Fs;
    IsamFilesScope Files{&Fs};
};

inline IsamKeyTable KeyTable(std::initializer_list<IsamKeyDesc> keys) {
    IsamKeyTable t{};
    int i = 0;
    for (auto k : keys) t.Key[i++] = k;
    return t;
}

// The three files of a fileblock, byte for byte, to set a state up again.
struct FileSet {
    std::map<std::string, std::vector<uint8_t>> Files;
    static FileSet Take(MemFileSystem& fs, const std::string& name) {
        FileSet s;
        const FileBlockNames n = FileBlockFileNames(name);
        for (const std::string& f : {n.Dat, n.Ix, n.Dia})
            if (fs.Exists(f)) s.Files[f] = fs.Contents(f);
        return s;
    }
    void Put(MemFileSystem& fs) const {
        for (auto& [f, bytes] : Files) fs.SetContents(f, bytes);
    }
};

namespace harness_detail {

inline int32_t I32(const std::vector<uint8_t>& b, size_t at) {
    int32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

inline void AppendPages(const std::vector<uint8_t>& ix, int64_t rowLen, int64_t keyOffset,
                        int32_t keyLen, int32_t page, int depth, std::string& out) {
    const int64_t at = page * rowLen + keyOffset;
    if (depth > MaxHeight || page < 1 || at + 6 > int64_t(ix.size())) {
        out += "<bad page " + std::to_string(page) + ">";
        return;
    }
    PageHeader ph;
    std::memcpy(&ph, ix.data() + at, sizeof ph);
    const int count = std::clamp<int>(ph.ItemCount, 0, MaxPageSize);
    out += "[p" + std::to_string(page) + " n" + std::to_string(count) + " l" +
           std::to_string(ph.LeftPage);
    std::vector<int32_t> children{ph.LeftPage};
    for (int i = 0; i < count; ++i) {
        const int64_t e = at + 6 + int64_t(i) * EntryLen(keyLen);
        if (e + EntryLen(keyLen) > int64_t(ix.size())) break;
        const uint8_t* p = ix.data() + e;
        int32_t ref, child;
        std::memcpy(&ref, p, 4);
        std::memcpy(&child, p + 4, 4);
        const int len = std::min<int>(p[8], keyLen);
        out += " " + std::string(reinterpret_cast<const char*>(p + 9), size_t(len)) + "/" +
               std::to_string(ref) + ">" + std::to_string(child);
        children.push_back(child);
    }
    out += "]";
    if (ph.LeftPage != 0)
        for (int32_t c : children) AppendPages(ix, rowLen, keyOffset, keyLen, c, depth + 1, out);
}

}  // namespace harness_detail

// The meaning of a fileblock's files as one comparable text: the data header,
// every record in use whole, the link of every free record, each key's header
// and its tree page by page from the root, and the links of its free pages.
// Bytes that carry no meaning (slot tails, file tails past the last slot, the
// journal's first byte) are left out. Meant for files verify found sound.
inline std::string LogicalImage(MemFileSystem& fs, const std::string& name) {
    using namespace harness_detail;
    const FileBlockNames n = FileBlockFileNames(name);
    const std::vector<uint8_t> dat = fs.Contents(n.Dat);
    std::string out;
    if (dat.size() < sizeof(DataFileHeader)) return "<short data file>";
    DataFileHeader h;
    std::memcpy(&h, dat.data(), sizeof h);
    out += "data " + std::to_string(h.FreeHead) + " " + std::to_string(h.FreeCount) + " " +
           std::to_string(h.RecCount) + " " + std::to_string(h.RecLen) + " " +
           std::to_string(h.NrOfKeys & 0xFF) + "\n";
    for (int64_t r = 1; r <= h.RecCount && (r + 1) * h.RecLen <= int64_t(dat.size()); ++r) {
        const size_t at = size_t(r * h.RecLen);
        const int32_t status = I32(dat, at);
        if (status == 0)
            out += "rec " + std::to_string(r) + " " +
                   std::string(reinterpret_cast<const char*>(dat.data() + at), size_t(h.RecLen)) +
                   "\n";
        else
            out += "free " + std::to_string(r) + " -> " + std::to_string(status) + "\n";
    }
    const int keys = h.NrOfKeys & 0xFF;
    if (keys == 0) return out;
    const std::vector<uint8_t> ix = fs.Contents(n.Ix);
    std::vector<KeyHeader> kh(static_cast<size_t>(keys));
    int64_t rowLen = 0;
    for (int k = 0; k < keys; ++k) {
        if (size_t(rowLen) + sizeof(KeyHeader) > ix.size()) return out + "<short index>";
        std::memcpy(&kh[size_t(k)], ix.data() + rowLen, sizeof(KeyHeader));
        rowLen += kh[size_t(k)].PageLen;
    }
    int64_t offset = 0;
    for (int k = 0; k < keys; ++k) {
        const KeyHeader& x = kh[size_t(k)];
        const int32_t keyLen = (x.PageLen - 6) / EffectivePageSize(x) - 9;
        out += "key " + std::to_string(k + 1) + " " + std::to_string(x.FreeHead) + " " +
               std::to_string(x.FreeCount) + " " + std::to_string(x.PageCount) + " " +
               std::to_string(x.RootPage) + " " + std::to_string(x.KeyCount) + "\n";
        if (x.RootPage != 0) AppendPages(ix, rowLen, offset, keyLen, x.RootPage, 1, out);
        out += "\nfree pages";
        int32_t p = x.FreeHead;
        for (int steps = 0; p > 0 && steps <= x.PageCount; ++steps) {
            out += " " + std::to_string(p);
            p = I32(ix, size_t(p * rowLen + offset));
        }
        out += "\n";
        offset += x.PageLen;
    }
    return out;
}

// Every problem verify finds, one per line, for a failure message.
inline std::string Problems(const VerifyResult& r) {
    std::string s;
    for (auto& p : r.Problems) s += p + "\n";
    return s;
}

}  // namespace bv::isam
