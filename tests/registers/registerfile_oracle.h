#pragma once
// An independent reading of a register's files, written from the documented
// layouts only (no code of the engine): the records in use of the .DAT, and
// the entries of the .IX's one tree, with every disagreement between them and
// every fault of the tree counted as a problem.
//
//   .DAT  slot 0 header: FreeHead, FreeCount, RecCount, RecLen (int32 each);
//         slot r at r * RecLen, its first int32 0 while in use; the key field
//         is a length byte and its characters at keyOffset in the record
//   .IX   row 0: key header (PageCount @8, PageLen @12, RootPage @16,
//         KeyCount @22, PageSize @26); page p at p * PageLen: int16 count,
//         int32 left, then count entries of (int32 ref, int32 child, key)
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

struct OracleReading {
    std::map<int32_t, std::string> Live;  // record number -> its bytes
    std::vector<std::string> Problems;
};

class RegisterFileOracle {
public:
    RegisterFileOracle(std::string base, int keyOffset)
        : base_(std::move(base)), keyOffset_(keyOffset) {}

    OracleReading Read() {
        OracleReading r;
        out_ = &r;
        const std::string dat = Slurp(base_ + ".DAT"), ix = Slurp(base_ + ".IX");
        if (dat.size() < 21) return Problem("DAT shorter than its header"), r;
        const int32_t recCount = I32(dat, 8), recLen = I32(dat, 12);
        for (int32_t n = 1; n <= recCount && int64_t(n + 1) * recLen <= int64_t(dat.size()); ++n)
            if (I32(dat, int64_t(n) * recLen) == 0) {
                const std::string rec = dat.substr(size_t(n) * size_t(recLen), size_t(recLen));
                r.Live[n] = rec;
                const uint8_t len = uint8_t(rec[size_t(keyOffset_)]);
                keys_[n] = len == 0 ? "XXX" : rec.substr(size_t(keyOffset_) + 1, len);
            }
        if (ix.size() < 28) return Problem("IX shorter than its header"), r;
        ix_ = ix;
        pageLen_ = I32(ix, 12);
        pageCount_ = I32(ix, 8);
        const int16_t pageSize = I16(ix, 26);
        keyLen_ = (pageLen_ - 6) / (pageSize == 0 ? 62 : pageSize) - 9;
        const int32_t root = I32(ix, 16);
        if (root != 0) Page(root, 1);
        if (int32_t(entries_.size()) != I32(ix, 22)) Problem("KeyCount disagrees with the tree");
        for (size_t i = 1; i < entries_.size(); ++i)
            if (entries_[i - 1].first >= entries_[i].first) Problem("keys out of order");
        std::map<int32_t, int> hits;
        for (const auto& [key, ref] : entries_) {
            auto it = keys_.find(ref);
            if (it == keys_.end())
                Problem("key " + key + " names record " + std::to_string(ref) + ", not in use");
            else if (it->second != key)
                Problem("key " + key + " names a record stored under " + it->second);
            else
                ++hits[ref];
        }
        for (const auto& [n, key] : keys_)
            if (hits[n] != 1)
                Problem("record " + std::to_string(n) + " has " + std::to_string(hits[n]) +
                        " entries");
        return r;
    }

private:
    // Only a regular file is read: a FIFO in a register's place would wait.
    static std::string Slurp(const std::string& path) {
        if (!std::filesystem::is_regular_file(path)) return {};
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static int32_t I32(const std::string& b, int64_t at) {
        int32_t v = 0;
        if (at >= 0 && at + 4 <= int64_t(b.size())) std::memcpy(&v, b.data() + at, 4);
        return v;
    }
    static int16_t I16(const std::string& b, int64_t at) {
        int16_t v = 0;
        if (at >= 0 && at + 2 <= int64_t(b.size())) std::memcpy(&v, b.data() + at, 2);
        return v;
    }
    void Problem(const std::string& text) { out_->Problems.push_back(text); }

    void Page(int32_t p, int depth) {
        if (p < 1 || p > pageCount_ || int64_t(p + 1) * pageLen_ > int64_t(ix_.size()))
            return Problem("page " + std::to_string(p) + " out of range");
        if (!seen_.insert(p).second || depth > 8) return Problem("page reached twice");
        const int64_t at = int64_t(p) * pageLen_;
        const int count = I16(ix_, at);
        if (count < 0 || count > 62) return Problem("page count " + std::to_string(count));
        if (depth > 1 && count < 31) Problem("page under half full");
        const int32_t left = I32(ix_, at + 2);
        if (left == 0) {
            if (leafDepth_ == 0) leafDepth_ = depth;
            if (depth != leafDepth_) Problem("leaves at different depths");
        } else {
            Page(left, depth + 1);
        }
        for (int i = 0; i < count; ++i) {
            const int64_t e = at + 6 + int64_t(i) * (keyLen_ + 9);
            const uint8_t len = uint8_t(ix_[size_t(e + 8)]);
            entries_.emplace_back(ix_.substr(size_t(e + 9), len), I32(ix_, e));
            const int32_t child = I32(ix_, e + 4);
            if ((left == 0) != (child == 0)) Problem("subtree links of a page disagree");
            if (child != 0) Page(child, depth + 1);
        }
    }

    std::string base_;
    int keyOffset_;
    OracleReading* out_ = nullptr;
    std::map<int32_t, std::string> keys_;
    std::string ix_;
    int32_t pageLen_ = 0, pageCount_ = 0, keyLen_ = 0;
    int leafDepth_ = 0;
    std::set<int32_t> seen_;
    std::vector<std::pair<std::string, int32_t>> entries_;
};
