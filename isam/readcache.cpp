/*
 * Answers reads of one file from aligned 4096-byte blocks kept in memory, found by number through
 * map_ and ordered from the most recently used at head_ to the next given up at tail_. ReadAt
 * takes its bytes block by block through Load, which reuses the tail block on a miss; WriteAt and
 * Truncate change the file first and then the cached copies. size_ is learned before the first
 * block is loaded and bounds what a read returns, so it and the blocks are forgotten together.
 */
#include "isam/readcache.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace bv::isam {

// At least one block exists even for a count of 0 or less, so that Load has a tail to reuse. With
// 3 blocks, 0 starts as the head and 2 is the first to be filled.
ReadCachedFile::ReadCachedFile(std::unique_ptr<IsamFile> file, int blocks)
    : file_(std::move(file)), blocks_(size_t(std::max(blocks, 1))) {
    for (int i = 0; i < int(blocks_.size()); ++i) {
        blocks_[size_t(i)].Prev = i - 1;
        blocks_[size_t(i)].Next = i + 1 < int(blocks_.size()) ? i + 1 : -1;
    }
    head_ = 0;
    tail_ = int(blocks_.size()) - 1;
}

ReadCachedFile::~ReadCachedFile() {
    for (Block& b : blocks_) delete[] b.Data;
}

void ReadCachedFile::Forget() {
    for (Block& b : blocks_) b.Nr = -1;
    map_.clear();
    size_ = -1;
}

bool ReadCachedFile::KnowSize() {
    if (size_ >= 0) return true;
    int64_t s = 0;
    if (file_->Size(s) != 0) return false;
    size_ = s;
    return true;
}

void ReadCachedFile::Unlink(int i) {
    Block& b = blocks_[size_t(i)];
    if (b.Prev >= 0) blocks_[size_t(b.Prev)].Next = b.Next;
    if (b.Next >= 0) blocks_[size_t(b.Next)].Prev = b.Prev;
    if (head_ == i) head_ = b.Next;
    if (tail_ == i) tail_ = b.Prev;
    b.Prev = b.Next = -1;
}

void ReadCachedFile::PushFront(int i) {
    Block& b = blocks_[size_t(i)];
    b.Prev = -1;
    b.Next = head_;
    if (head_ >= 0) blocks_[size_t(head_)].Prev = i;
    head_ = i;
    if (tail_ < 0) tail_ = i;
}

void ReadCachedFile::Touch(int i) {
    if (head_ == i) return;
    Unlink(i);
    PushFront(i);
}

ReadCachedFile::Block* ReadCachedFile::Find(int64_t nr) {
    // Reads in a row mostly stay in the block read last.
    if (head_ >= 0 && blocks_[size_t(head_)].Nr == nr) return &blocks_[size_t(head_)];
    auto it = map_.find(nr);
    if (it == map_.end()) return nullptr;
    Touch(it->second);
    return &blocks_[size_t(it->second)];
}

ReadCachedFile::Block* ReadCachedFile::Load(int64_t nr, int32_t& error) {
    error = 0;
    if (Block* b = Find(nr)) return b;
    int i = tail_;
    Block& b = blocks_[size_t(i)];
    if (!b.Data) b.Data = new (std::nothrow) uint8_t[BlockSize];
    // Out of memory is no error here: null with error 0 sends ReadAt to the file itself.
    if (!b.Data) return nullptr;
    if (b.Nr >= 0) map_.erase(b.Nr);
    // The block is marked free before its buffer is overwritten, so that a failing read cannot
    // leave the old number on new bytes.
    b.Nr = -1;
    const int64_t start = nr * BlockSize;
    // The last block may be short: with size_ 5000, block 1 starts at 4096 and 904 bytes are asked
    // for; the other 3192 are zeroed below.
    const int32_t want = int32_t(std::min<int64_t>(BlockSize, size_ - start));
    int32_t got = 0;
    error = file_->ReadAt(start, b.Data, want, got);
    if (error != 0) return nullptr;
    if (got != want) {
        // The file is shorter than believed: nothing cached is trusted.
        Forget();
        return nullptr;
    }
    std::memset(b.Data + got, 0, size_t(BlockSize - got));
    b.Nr = nr;
    map_[nr] = i;
    Touch(i);
    return &b;
}

int32_t ReadCachedFile::ReadAt(int64_t offset, void* buf, int32_t n, int32_t& got) {
    got = 0;
    if (offset < 0 || n < 0 || !KnowSize()) return file_->ReadAt(offset, buf, n, got);
    const int64_t end = std::min<int64_t>(offset + n, size_);
    uint8_t* out = static_cast<uint8_t*>(buf);
    for (int64_t at = offset; at < end;) {
        const int64_t nr = at / BlockSize;
        int32_t error = 0;
        Block* b = Load(nr, error);
        if (error != 0) return error;
        // The whole rest of the request goes to the file in one read, not cut at end, as size_ may
        // just have been dropped.
        if (!b) {
            int32_t direct = 0;
            error = file_->ReadAt(at, out + (at - offset), int32_t(offset + n - at), direct);
            got = int32_t(at - offset) + direct;
            return error;
        }
        const int32_t from = int32_t(at - nr * BlockSize);
        const int32_t len = int32_t(std::min<int64_t>(BlockSize - from, end - at));
        std::memcpy(out + (at - offset), b->Data + from, size_t(len));
        at += len;
    }
    got = int32_t(std::max<int64_t>(end - offset, 0));
    return 0;
}

int32_t ReadCachedFile::WriteAt(int64_t offset, const void* buf, int32_t n, int32_t& put) {
    const int32_t e = file_->WriteAt(offset, buf, n, put);
    if (e != 0 || put != n) {
        Forget();
        return e;
    }
    if (n == 0) return 0;
    const uint8_t* in = static_cast<const uint8_t*>(buf);
    const int64_t end = offset + n;
    // Blocks that are not cached are passed over, not loaded. A write of 200 bytes at 4000 changes
    // 96 bytes of block 0 and 104 of block 1.
    for (int64_t nr = offset / BlockSize; nr * BlockSize < end; ++nr) {
        auto it = map_.find(nr);
        if (it == map_.end()) continue;
        const int64_t start = std::max(offset, nr * BlockSize);
        const int64_t stop = std::min(end, (nr + 1) * BlockSize);
        std::memcpy(blocks_[size_t(it->second)].Data + (start - nr * BlockSize),
                    in + (start - offset), size_t(stop - start));
    }
    // A gap between the old end and offset reads as zeros, as the cached
    // blocks already hold there.
    if (size_ >= 0) size_ = std::max(size_, end);
    return 0;
}

int32_t ReadCachedFile::Truncate(int64_t size) {
    const int32_t e = file_->Truncate(size);
    if (e != 0) {
        Forget();
        return e;
    }
    // A cut to 5000 frees the blocks from number 2 on and keeps 904 bytes of block 1. The rest of
    // that block is zeroed, since a later write beyond the end makes it readable as a gap.
    for (int i = 0; i < int(blocks_.size()); ++i) {
        Block& b = blocks_[size_t(i)];
        if (b.Nr < 0) continue;
        const int64_t start = b.Nr * BlockSize;
        if (start >= size) {
            map_.erase(b.Nr);
            b.Nr = -1;
        } else if (size < start + BlockSize) {
            std::memset(b.Data + (size - start), 0, size_t(start + BlockSize - size));
        }
    }
    size_ = size;
    return 0;
}

int32_t ReadCachedFile::Flush() {
    return file_->Flush();
}

int32_t ReadCachedFile::Size(int64_t& size) {
    return file_->Size(size);
}

int32_t ReadCachedFile::Close() {
    Forget();
    return file_->Close();
}

}  // namespace bv::isam
