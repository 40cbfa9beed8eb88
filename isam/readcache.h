#pragma once
// A read cache in front of one file: aligned blocks of the file, the least
// recently used given up first. Internal to isam/.
//
// Invariant: a cached block holds exactly what the file holds in its range,
// and zeros where the range lies beyond the end of the file. Every write and
// cut goes through to the file first and is then applied to the cached
// blocks it touches (write-through); a write or cut that fails, or a read
// that finds the file other than the cache believes, drops every block, as
// the file's contents are then not known. Flushing is the file's own affair:
// the cache never holds anything the file does not have.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "isam/fileio.h"
#include "isam/layer.h"

namespace bv::isam {

class ReadCachedFile : public IsamFile {
public:
    static constexpr int32_t BlockSize = 4096;

    // Caches up to blocks blocks of file.
    ReadCachedFile(std::unique_ptr<IsamFile> file, int blocks);
    ~ReadCachedFile() override;

    int32_t ReadAt(int64_t offset, void* buf, int32_t n, int32_t& got) override;
    int32_t WriteAt(int64_t offset, const void* buf, int32_t n, int32_t& put) override;
    int32_t Flush() override;
    void StartWriting() override { file_->StartWriting(); }
    int32_t Truncate(int64_t size) override;
    int32_t Size(int64_t& size) override;
    int32_t Close() override;

    // Forgets every cached block; the next reads go to the file.
    void Forget();
    int CachedBlocks() const { return int(map_.size()); }

private:
    struct Block {
        int64_t Nr = -1;  // block number, -1 when free
        uint8_t* Data = nullptr;
        int Prev = -1, Next = -1;  // the ring, most recently used at head_
    };

    // The block with number nr, read from the file on a miss; null when it
    // cannot be cached (then the caller reads the file itself).
    Block* Load(int64_t nr, int32_t& error);
    Block* Find(int64_t nr);
    void Touch(int i);
    void Unlink(int i);
    void PushFront(int i);
    bool KnowSize();

    std::unique_ptr<IsamFile> file_;
    std::vector<Block> blocks_;
    std::unordered_map<int64_t, int> map_;
    int head_ = -1, tail_ = -1;
    int64_t size_ = -1;  // the file's size, -1 when not known
};

}  // namespace bv::isam
