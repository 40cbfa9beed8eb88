#pragma once
// The page cache shared by all open fileblocks: a fixed set of buffers, each
// holding one page slot of one key of one fileblock, kept in least-recently-
// used order. Internal to isam/.
//
// Invariant: dirty buffers exist only during a modifying key operation or an
// open change (isam/change.h) of the fileblock they belong to; the operation,
// or the change's commit, writes them all, and an undo drops them. A dirty
// buffer that is evicted earlier is written to its own file, after that
// fileblock's journal has been made durable.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "isam/fileformat.h"
#include "isam/layer.h"

namespace bv::isam {

struct IsamFileBlock;

inline constexpr int32_t MaxPageLen = PageLenOf(MaxKeyLen, MaxPageSize);

class PageCache {
public:
    PageCache() = default;
    ~PageCache() { Free(); }
    PageCache(const PageCache&) = delete;
    PageCache& operator=(const PageCache&) = delete;

    // Allocates buffers one by one, each zero-filled, until n are held or
    // memory runs out; returns how many are held.
    int Allocate(int n);
    void Free();
    int Size() const { return int(bufs_.size()); }

    // The buffer of the page, read from the file on a miss (the whole slot).
    // Null on a failure, with IsamError set. The pointer stays valid until
    // the next Get or Fresh call.
    uint8_t* Get(IsamFileBlock* fb, int keynr, int32_t page);
    // A buffer for a newly allocated page, zero-filled and not read.
    uint8_t* Fresh(IsamFileBlock* fb, int keynr, int32_t page);
    void MarkDirty(IsamFileBlock* fb, int keynr, int32_t page);
    // Forgets a page without writing it (a released page).
    void Drop(IsamFileBlock* fb, int keynr, int32_t page);
    // Forgets every page of fb without writing.
    void Detach(IsamFileBlock* fb);
    // Writes every dirty page of fb (only the used part of each slot).
    bool WriteDirty(IsamFileBlock* fb);

    // Hits and misses since the last Allocate, for measurement.
    int64_t Hits() const { return hits_; }
    int64_t Misses() const { return misses_; }

private:
    struct Id {
        IsamFileBlock* Fb;
        int KeyNr;
        int32_t Page;
        bool operator==(const Id&) const = default;
    };
    struct IdHash {
        size_t operator()(const Id& id) const;
    };
    struct Buffer {
        Id Ident{};
        bool Used = false;
        bool Dirty = false;
        int Prev = -1, Next = -1;  // the ring, most recently used at head_
        uint8_t* Data = nullptr;
    };

    int Take();  // the least recently used buffer, written first if dirty; -1 on failure
    bool WriteBuffer(Buffer& b);
    void Unlink(int i);
    void PushFront(int i);
    void PushBack(int i);
    void Forget(int i);

    std::vector<Buffer> bufs_;
    std::unordered_map<Id, int, IdHash> map_;
    int head_ = -1;  // most recently used
    int tail_ = -1;  // least recently used
    int64_t hits_ = 0, misses_ = 0;
};

}  // namespace bv::isam
