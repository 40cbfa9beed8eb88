#pragma once
// An in-memory file system for tests. It keeps, per file, the bytes as written
// and the bytes as they were at the file's last flush, so that a simulated
// power loss can drop every write that was never flushed. It can fail the Nth
// write, flush or truncate, counted across all files, and reports how many of
// each were made. Exclusive opening behaves like flock: a second exclusive
// open of a file that is open exclusively fails with 32.
//
// Names are compared exactly; there are no folders (a missing file is 2).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "isam/fileio.h"
#include "isam/layer.h"

namespace bv::isam {

class MemFileSystem : public IsamFileSystem {
public:
    enum class Op { Write, Flush, Truncate };

    MemFileSystem();
    ~MemFileSystem() override;

    int32_t Open(const std::string& path, bool writable, bool exclusive,
                 std::unique_ptr<IsamFile>& file) override;
    int32_t Create(const std::string& path, std::unique_ptr<IsamFile>& file) override;
    int32_t Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;

    // Calls of op made since construction or ResetCounts, failed ones included.
    int64_t Count(Op op) const;
    void ResetCounts();

    // The nth call of op from now (1 = the next one) fails with error. A
    // failing write first lands its first landed bytes (a torn write). With
    // error 0 the write does not fail but stops after landed bytes (a short
    // write). One plan per op; a new plan replaces the old.
    void FailNth(Op op, int64_t n, int32_t error = SysWriteFault, int32_t landed = 0);
    // With sticky, once a planned failure has fired every later write, flush
    // and truncate fails with the same error, as on a machine that has
    // stopped, until PowerLoss or ClearFaults.
    void SetSticky(bool sticky);
    // The next Open or Create fails with error (one shot).
    void FailNextOpen(int32_t error);
    void ClearFaults();
    // Whether a planned failure has fired since the last ClearFaults.
    bool FaultFired() const;

    // Every file returns to its content at its last flush (a file never
    // flushed is empty). Open handles become invalid (6) and their locks are
    // released; planned failures are cleared.
    void PowerLoss();
    // As PowerLoss, but of each file's writes and cuts since its last flush,
    // in their order, a random subset (chosen by seed) reaches the disk: each
    // write whole, not at all, or cut short, and a write that grew the file
    // may leave it longer with zeros where its bytes were lost.
    void PowerLoss(uint32_t seed);

    // Direct access, for setting up and inspecting files. SetContents makes
    // the bytes durable at once.
    std::vector<uint8_t> Contents(const std::string& path) const;
    void SetContents(const std::string& path, const std::vector<uint8_t>& bytes);
    std::vector<std::string> Names() const;
    // Files currently open, over all names.
    int OpenHandles() const;

    struct Node;
    struct Shared;

private:
    std::shared_ptr<Shared> s_;
};

}  // namespace bv::isam
