#pragma once
// Shared set-up of the engine tests: a started engine on an in-memory file
// system, and readers that take the files apart byte by byte, independently
// of the engine.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core.h"
#include "isam/efiler.h"
#include "isam/layer.h"
#include "tests/support/memfile.h"

namespace bv::isam {

inline int32_t I32(const std::vector<uint8_t>& b, size_t off) {
    int32_t v = 0;
    if (off + 4 <= b.size()) std::memcpy(&v, &b[off], 4);
    return v;
}
inline int16_t I16(const std::vector<uint8_t>& b, size_t off) {
    int16_t v = 0;
    if (off + 2 <= b.size()) std::memcpy(&v, &b[off], 2);
    return v;
}

struct KeySpec {
    int KeyLen;
    bool Dups;
};

inline IsamKeyTable KeyTable(const std::vector<KeySpec>& keys) {
    IsamKeyTable t{};
    for (size_t i = 0; i < keys.size(); ++i)
        t.Key[i] = {uint8_t(keys[i].KeyLen), uint8_t(keys[i].Dups ? 1 : 0)};
    return t;
}

// A record of RecLen bytes with status word 0 and a tag after it.
inline std::vector<uint8_t> Record(int recLen, int32_t tag) {
    std::vector<uint8_t> r(size_t(recLen), 0);
    std::memcpy(&r[4], &tag, 4);
    return r;
}

class IsamTest : public ::testing::Test {
protected:
    // The test's own core, installed while it runs: made before and let go
    // after every port and file system the test installs.
    ScopedCore core;
    MemFileSystem fs;
    IsamFilesScope files{&fs};

    void SetUp() override {
        ResetIsam();
        InitIsam(IsamModeSingle, 200);
        ASSERT_TRUE(IsamSuccess()) << IsamError();
    }
    void TearDown() override { ResetIsam(); }

    // Creates and opens fileblock name.
    IsamFileBlockPtr Make(const std::string& name, int recLen, const std::vector<KeySpec>& keys) {
        CreateFileBlock(allStrng(name), recLen, int32_t(keys.size()), KeyTable(keys));
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        IsamFileBlockPtr fb = nullptr;
        OpenFileBlock(fb, allStrng(name));
        EXPECT_TRUE(IsamSuccess()) << IsamError();
        return fb;
    }

    std::vector<uint8_t> File(const std::string& name) { return fs.Contents(name); }
};

// The index file of one key, read from its bytes.
struct IxView {
    std::vector<uint8_t> Bytes;
    int32_t RowLen;
    int32_t KeyOffset;
    int32_t KeyLen;

    int32_t Hdr(int off) const { return I32(Bytes, size_t(KeyOffset + off)); }
    int32_t FreeHead() const { return Hdr(0); }
    int32_t FreeCount() const { return Hdr(4); }
    int32_t PageCount() const { return Hdr(8); }
    int32_t RootPage() const { return Hdr(16); }
    int32_t KeyCount() const { return Hdr(22); }

    size_t At(int32_t page) const { return size_t(int64_t(page) * RowLen + KeyOffset); }
    int Count(int32_t page) const { return I16(Bytes, At(page)); }
    int32_t Left(int32_t page) const { return I32(Bytes, At(page) + 2); }
    size_t EntryAt(int32_t page, int i) const {
        return At(page) + 6 + size_t((i - 1) * (KeyLen + 9));
    }
    int32_t Ref(int32_t page, int i) const { return I32(Bytes, EntryAt(page, i)); }
    int32_t Child(int32_t page, int i) const {
        return i == 0 ? Left(page) : I32(Bytes, EntryAt(page, i) + 4);
    }
    std::string Key(int32_t page, int i) const {
        size_t e = EntryAt(page, i) + 8;
        return std::string(reinterpret_cast<const char*>(&Bytes[e + 1]), Bytes[e]);
    }
    // The free-page chain from its head.
    std::vector<int32_t> FreeChain() const {
        std::vector<int32_t> chain;
        for (int32_t p = FreeHead(); p != -1 && chain.size() < 10000; p = I32(Bytes, At(p)))
            chain.push_back(p);
        return chain;
    }
};

// One key of an index file whose keys all have KeyLen keyLen.
inline IxView ReadIx(const std::vector<uint8_t>& bytes, int nkeys, int keyLen, int keynr = 1) {
    int32_t pageLen = 6 + 62 * (keyLen + 9);
    return IxView{bytes, pageLen * nkeys, pageLen * (keynr - 1), keyLen};
}

// What a fileblock with one key holds, as far as it carries meaning: the data
// header, the status words and the records in use, the key header, the pages
// reachable from the root (their used part) and the free-page chain.
inline std::string Meaning(MemFileSystem& fs, const std::string& name, int recLen, int keyLen) {
    std::string out;
    auto dat = fs.Contents(name + ".DAT");
    out.append(reinterpret_cast<const char*>(dat.data()), 20);
    for (size_t r = 1; (r + 1) * size_t(recLen) <= dat.size() && int32_t(r) <= I32(dat, 8); ++r) {
        int32_t status = I32(dat, r * size_t(recLen));
        out += "|" + std::to_string(status);
        if (status == 0)
            out.append(reinterpret_cast<const char*>(&dat[r * size_t(recLen)]), size_t(recLen));
    }
    IxView ix = ReadIx(fs.Contents(name + ".IX"), 1, keyLen);
    out.append(reinterpret_cast<const char*>(ix.Bytes.data()), 20);
    out.append(reinterpret_cast<const char*>(ix.Bytes.data()) + 22, 6);
    std::function<void(int32_t, int)> pages = [&](int32_t p, int depth) {
        if (depth > 8) return;
        out += "[" + std::to_string(p) + ":";
        out.append(reinterpret_cast<const char*>(&ix.Bytes[ix.At(p)]),
                   6 + size_t(ix.Count(p)) * size_t(keyLen + 9));
        for (int i = 0; i <= ix.Count(p); ++i)
            if (ix.Child(p, i) != 0) pages(ix.Child(p, i), depth + 1);
        out += "]";
    };
    if (ix.RootPage() != 0) pages(ix.RootPage(), 0);
    for (int32_t p : ix.FreeChain()) out += "f" + std::to_string(p);
    return out;
}

}  // namespace bv::isam
