/*
 * Sorts each key's entries, lays them out as a balanced page tree and writes every tree into one
 * string with the byte layout of an index file. IndexFileImage checks and sorts a key before
 * TreeBuilder sees it, because the builder only cuts the sorted list into ranges and compares
 * nothing. The row length and row count are known once every tree is built, so pages are placed in
 * a second pass. VerifyWithIndexImage then shows such a string to the verifier through a file
 * system that answers for the index file's name from memory.
 */
#include "isam/indeximage.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "isam/efiler.h"

namespace bv::isam {

namespace {

struct BuiltEntry {
    int32_t Ref = 0;
    int32_t Child = 0;
    // A view into the sorted entries, so their strings must stay unmoved and unchanged until the
    // page is written.
    std::string_view Key;
};

struct BuiltPage {
    int32_t Left = 0;
    std::vector<BuiltEntry> Entries;
};

// Entries a tree of the given height holds at most (63^h - 1 for PageSize
// 62), and at least when it is not the root (32^h - 1).
int64_t Most(int height) {
    // The product is the entry count plus one: height 1 gives 63 - 1 = 62, height 2 gives 3969 - 1
    // = 3968.
    int64_t n = 1;
    for (int i = 0; i < height; ++i) n *= DefaultPageSize + 1;
    return n - 1;
}

class TreeBuilder {
public:
    explicit TreeBuilder(const std::vector<std::pair<std::string, int32_t>>& sorted)
        : sorted_(sorted) {}

    // Builds the tree; returns the root page, 0 for no entries.
    int32_t Build() {
        const int64_t n = int64_t(sorted_.size());
        if (n == 0) return 0;
        // Takes the lowest tree that can hold n: 62 entries fit a single leaf, 63 need height 2.
        int height = 1;
        while (Most(height) < n) ++height;
        return Subtree(0, n, height, true);
    }
    const std::vector<BuiltPage>& Pages() const { return pages_; }

private:
    // The subtree over sorted_[from, from + n) of the given height; its page
    // number. A subtree other than the root takes at least half a page of
    // children, so that each of its pages holds at least PageSize/2 entries.
    int32_t Subtree(int64_t from, int64_t n, int height, bool root) {
        // The page is kept by index, not by reference, since the recursive calls append to pages_
        // and may move its elements. Numbers start at 1 because 0 means no page, and a page is
        // numbered before its children, so the root is page 1.
        const size_t at = pages_.size();
        pages_.emplace_back();
        const auto number = int32_t(at + 1);
        if (height == 1) {
            assert(n <= DefaultPageSize && (root || n >= DefaultPageSize / 2));
            for (int64_t i = 0; i < n; ++i) pages_[at].Entries.push_back(EntryAt(from + i));
            return number;
        }
        // What a full child holds plus the one entry that separates it from the next. The n
        // entries count as n + 1 here because the last child has no separator after it. With n =
        // 100 and height 2, below is 63 and children is 101 / 63 rounded up, 2.
        const int64_t below = Most(height - 1) + 1;
        int64_t children = (n + 1 + below - 1) / below;
        // A root may have as few as two children; any other inner page needs 32, which gives it 31
        // entries.
        children = std::max<int64_t>(children, root ? 2 : DefaultPageSize / 2 + 1);
        // Separators stay on this page, and the rest is divided so that child sizes differ by at
        // most one. For n = 100 with two children, 99 entries remain: the first child takes 0..49,
        // entry 50 separates, and the second takes 51..99.
        const int64_t spread = n - (children - 1);
        const int64_t each = spread / children, extra = spread % children;
        int64_t next = from;
        for (int64_t c = 0; c < children; ++c) {
            const int64_t size = each + (c < extra ? 1 : 0);
            const int32_t child = Subtree(next, size, height - 1, false);
            next += size;
            if (c == 0) {
                pages_[at].Left = child;
            } else {
                // The last entry is the separator pushed in the previous round, and this child is
                // the subtree to its right.
                pages_[at].Entries.back().Child = child;
            }
            if (c + 1 < children) pages_[at].Entries.push_back(EntryAt(next++));
        }
        return number;
    }
    BuiltEntry EntryAt(int64_t i) const {
        return BuiltEntry{sorted_[size_t(i)].second, 0, sorted_[size_t(i)].first};
    }

    const std::vector<std::pair<std::string, int32_t>>& sorted_;
    std::vector<BuiltPage> pages_;
};

// Overwrites bytes in place; the range must already lie inside the image.
void Put(std::string& image, int64_t at, const void* bytes, size_t n) {
    std::memcpy(image.data() + at, bytes, n);
}

void PutPage(std::string& image, int64_t at, const BuiltPage& p, int32_t keyLen) {
    const PageHeader h{int16_t(p.Entries.size()), p.Left};
    Put(image, at, &h, sizeof h);
    int64_t e = at + int64_t(sizeof h);
    for (const BuiltEntry& x : p.Entries) {
        Put(image, e, &x.Ref, 4);
        Put(image, e + 4, &x.Child, 4);
        // A key shorter than KeyLen leaves zeros behind it from the image's initial fill, while
        // the step to the next entry stays KeyLen + 9.
        image[size_t(e + 8)] = char(uint8_t(x.Key.size()));
        Put(image, e + 9, x.Key.data(), x.Key.size());
        e += EntryLen(keyLen);
    }
}

// One file of the fileblock served from memory, read-only.
class ImageFile : public IsamFile {
public:
    explicit ImageFile(const std::string& bytes) : bytes_(bytes) {}
    // A read across the end is short but still succeeds: 4 bytes asked at offset 8 of a 10-byte
    // image give got = 2.
    int32_t ReadAt(int64_t offset, void* buf, int32_t n, int32_t& got) override {
        got = 0;
        if (offset < 0 || n < 0) return SysNegativeSeek;
        if (offset < int64_t(bytes_.size()))
            got = int32_t(std::min<int64_t>(n, int64_t(bytes_.size()) - offset));
        std::memcpy(buf, bytes_.data() + offset, size_t(got));
        return 0;
    }
    int32_t WriteAt(int64_t, const void*, int32_t, int32_t& put) override {
        put = 0;
        return ErrAccessDenied;
    }
    int32_t Flush() override { return 0; }
    int32_t Truncate(int64_t) override { return ErrAccessDenied; }
    int32_t Size(int64_t& size) override {
        size = int64_t(bytes_.size());
        return 0;
    }
    int32_t Close() override { return 0; }

private:
    // Not a copy: the string must outlive the file.
    const std::string& bytes_;
};

// The file system with one file's bytes in place of what is on disk.
class ImageInPlace : public IsamFileSystem {
public:
    ImageInPlace(IsamFileSystem& fs, std::string path, const std::string& bytes)
        : fs_(fs), path_(std::move(path)), bytes_(bytes) {}
    int32_t Open(const std::string& path, bool writable, bool exclusive,
                 std::unique_ptr<IsamFile>& file) override {
        // Names are compared as plain strings, so only the exact spelling in path_ reaches the
        // image.
        if (path != path_) return fs_.Open(path, writable, exclusive, file);
        if (writable) return ErrAccessDenied;
        file = std::make_unique<ImageFile>(bytes_);
        return 0;
    }
    // Creating and removing are refused for every name, not just the replaced one.
    int32_t Create(const std::string&, std::unique_ptr<IsamFile>&) override {
        return ErrAccessDenied;
    }
    int32_t Remove(const std::string&) override { return ErrAccessDenied; }
    bool Exists(const std::string& path) override { return path == path_ || fs_.Exists(path); }

private:
    IsamFileSystem& fs_;
    std::string path_;
    const std::string& bytes_;
};

}  // namespace

bool IndexFileImage(std::vector<IndexKeyEntries> keys, std::string& image, std::string& why) {
    std::vector<KeyHeader> headers;
    std::vector<std::vector<BuiltPage>> trees;
    int64_t rowLen = 0;
    int32_t rows = 0;
    for (size_t k = 0; k < keys.size(); ++k) {
        IndexKeyEntries& key = keys[k];
        const std::string kn = "key " + std::to_string(k + 1) + ": ";
        if (key.KeyLen < 1 || key.KeyLen > MaxKeyLen) {
            why = kn + "KeyLen " + std::to_string(key.KeyLen) + " is outside 1..30";
            return false;
        }
        auto& e = key.Entries;
        // Sorting brings equal keys together, so the check below need only compare neighbours.
        // With duplicates allowed, equal keys are ordered by record number.
        std::sort(e.begin(), e.end(), [&](const auto& a, const auto& b) {
            const int c = CompareIsamKeys(a.first, b.first);
            return c != 0 ? c < 0 : key.DupsAllowed && a.second < b.second;
        });
        for (size_t i = 0; i < e.size(); ++i) {
            if (e[i].first.size() > size_t(key.KeyLen)) {
                why = kn + "\"" + e[i].first + "\" is longer than " + std::to_string(key.KeyLen);
                return false;
            }
            // With duplicates allowed, "A" for records 3 and 7 passes, but "A" for record 3 twice
            // is refused.
            if (i > 0 && CompareIsamKeys(e[i - 1].first, e[i].first) == 0 &&
                (!key.DupsAllowed || e[i - 1].second == e[i].second)) {
                why = kn + "\"" + e[i].first + "\" twice";
                return false;
            }
        }
        TreeBuilder builder(e);
        KeyHeader h{};
        // -1 marks the free chain as empty; FreeCount stays 0 from the initialiser.
        h.FreeHead = -1;
        h.RootPage = builder.Build();
        h.PageCount = int32_t(builder.Pages().size());
        h.PageLen = PageLenOf(key.KeyLen);
        h.DupsAllowed = key.DupsAllowed ? 1 : 0;
        h.KeyCount = int32_t(e.size());
        h.PageSize = DefaultPageSize;
        headers.push_back(h);
        trees.push_back(builder.Pages());
        rowLen += h.PageLen;
        rows = std::max(rows, h.PageCount);
    }
    // One row more than the largest tree has pages, for the headers in row 0. Keys with fewer
    // pages keep zero-filled slots in the remaining rows.
    image.assign(size_t((int64_t(rows) + 1) * rowLen), '\0');
    int64_t keyOffset = 0;
    for (size_t k = 0; k < keys.size(); ++k) {
        // For key lengths 10 and 4 the slots are 1184 and 812 bytes and a row is 1996, so page 2
        // of key 2 starts at 2 * 1996 + 1184 = 5176.
        Put(image, keyOffset, &headers[k], sizeof(KeyHeader));
        for (size_t p = 0; p < trees[k].size(); ++p)
            PutPage(image, int64_t(p + 1) * rowLen + keyOffset, trees[k][p], keys[k].KeyLen);
        keyOffset += headers[k].PageLen;
    }
    return true;
}

VerifyResult VerifyWithIndexImage(IsamFileSystem& fs, std::string_view name,
                                  const std::string& image, const VerifyOptions& options) {
    ImageInPlace overlay(fs, FileBlockFileNames(name).Ix, image);
    return VerifyFileBlock(overlay, name, options);
}

}  // namespace bv::isam
