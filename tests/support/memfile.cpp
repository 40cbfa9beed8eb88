/*
 * Keeps each file as a node with two images, the bytes as written and the bytes as last flushed,
 * and a log of the changes between them. Handles and file system share one state, so call counts
 * and planned failures span all files. A write, flush or truncate passes its checks, is counted
 * and perhaps failed, and only then touches the node. A power loss rebuilds the current bytes from
 * the flushed ones and raises a generation number, which makes every older handle invalid.
 */
#include "tests/support/memfile.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace bv::isam {

// Replaying all of pending on durable gives data. Whatever changes data must therefore log the
// change or bring durable level with it, or the seeded power loss would start from a wrong
// history.
struct MemFileSystem::Node {
    // A write or a cut made since the last flush, in order.
    struct Pending {
        bool Cut;
        int64_t Offset;  // the write's offset, or the cut's size
        std::vector<uint8_t> Bytes;
    };
    std::vector<uint8_t> data;
    std::vector<uint8_t> durable;
    std::vector<Pending> pending;
    // Set by an exclusive handle and tested by exclusive opens, Create and Remove. A plain open
    // ignores it.
    bool locked = false;
};

// Owned jointly with the handles, so a handle may outlive the file system object.
struct MemFileSystem::Shared {
    std::map<std::string, std::shared_ptr<Node>> files;
    int64_t counts[3] = {0, 0, 0};
    int64_t failAt[3] = {0, 0, 0};  // absolute call number that fails, 0 none
    int32_t failError[3] = {0, 0, 0};
    int32_t landed = 0;
    bool sticky = false;
    bool fired = false;
    int32_t stickyError = 0;
    int32_t openError = 0;
    // A handle is valid only while it carries this same number.
    uint64_t generation = 1;
    int openHandles = 0;

    // Counts a call of op; returns the error it must fail with, or 0. For a
    // write, landed receives how many bytes land (all of them when it does
    // not fail; a planned error 0 is a short write that reports success).
    int32_t Tick(Op op, int32_t n, int32_t* landedOut) {
        int i = int(op);
        // Counted before the comparison: after 3 calls a plan for the next one is stored as 4, and
        // that call raises the count to 4 and meets it.
        ++counts[i];
        if (landedOut) *landedOut = n;
        // A stopped machine comes before any plan, and nothing of the write lands.
        if (fired && sticky) {
            if (landedOut) *landedOut = 0;
            return stickyError;
        }
        if (failAt[i] == 0 || counts[i] != failAt[i]) return 0;
        // The plan is used up, so without sticky the next call succeeds.
        failAt[i] = 0;
        fired = true;
        // A short write has error 0, but later calls under sticky must really fail, so they get a
        // write fault.
        stickyError = failError[i] != 0 ? failError[i] : SysWriteFault;
        // Kept between 0 and n: 100 planned bytes of a 10 byte write land as 10.
        if (landedOut) *landedOut = std::min(n, std::max(0, landed));
        // Only a write can be short; a flush or truncate planned with error 0 fails with a write
        // fault.
        return failError[i] == 0 && !landedOut ? SysWriteFault : failError[i];
    }
};

namespace {

class MemFile : public IsamFile {
public:
    MemFile(std::shared_ptr<MemFileSystem::Shared> s, std::shared_ptr<MemFileSystem::Node> n,
            bool writable, bool exclusive)
        : s_(std::move(s)),
          n_(std::move(n)),
          writable_(writable),
          exclusive_(exclusive),
          generation_(s_->generation) {
        ++s_->openHandles;
        if (exclusive_) n_->locked = true;
    }
    ~MemFile() override { Close(); }

    int32_t ReadAt(int64_t offset, void* buf, int32_t n, int32_t& got) override {
        got = 0;
        if (!Live()) return ErrInvalidHandle;
        if (offset < 0 || n < 0) return SysNegativeSeek;
        int64_t size = int64_t(n_->data.size());
        if (offset < size) {
            // A read across the end is cut short without error: 4 bytes at offset 8 of a 10 byte
            // file give 2. At or past the end it gives 0.
            got = int32_t(std::min<int64_t>(n, size - offset));
            std::memcpy(buf, n_->data.data() + offset, size_t(got));
        }
        return 0;
    }
    int32_t WriteAt(int64_t offset, const void* buf, int32_t n, int32_t& put) override {
        put = 0;
        if (!Live()) return ErrInvalidHandle;
        if (!writable_) return ErrAccessDenied;
        if (offset < 0 || n < 0) return SysNegativeSeek;
        int32_t count = 0;
        // Calls refused above are not counted, so they do not shift a planned failure.
        int32_t e = s_->Tick(MemFileSystem::Op::Write, n, &count);
        // Done even when an error is returned, since the landed bytes of a torn write are in the
        // file.
        Put(offset, buf, count);
        put = count;
        return e;
    }
    int32_t Flush() override {
        if (!Live()) return ErrInvalidHandle;
        int32_t e = s_->Tick(MemFileSystem::Op::Flush, 0, nullptr);
        // A failed flush leaves durable and pending as they were, so the writes can still be lost.
        if (e != 0) return e;
        // Works on the node, so writes made through other handles to the same file become durable
        // too.
        n_->durable = n_->data;
        n_->pending.clear();
        return 0;
    }
    int32_t Truncate(int64_t size) override {
        if (!Live()) return ErrInvalidHandle;
        if (!writable_) return ErrAccessDenied;
        if (size < 0) return SysNegativeSeek;
        int32_t e = s_->Tick(MemFileSystem::Op::Truncate, 0, nullptr);
        if (e != 0) return e;
        n_->data.resize(size_t(size), 0);
        n_->pending.push_back({true, size, {}});
        return 0;
    }
    int32_t Size(int64_t& size) override {
        size = 0;
        if (!Live()) return ErrInvalidHandle;
        size = int64_t(n_->data.size());
        return 0;
    }
    int32_t Close() override {
        if (!n_) return ErrInvalidHandle;
        bool live = Live();
        // A handle from before a power loss must not release the lock or lower the count, as both
        // may by now belong to newer handles.
        if (live && exclusive_) n_->locked = false;
        if (live) --s_->openHandles;
        // Makes a second Close, such as the destructor's, return an invalid handle and change
        // nothing.
        n_.reset();
        return live ? 0 : ErrInvalidHandle;
    }

private:
    bool Live() const { return n_ && generation_ == s_->generation; }
    void Put(int64_t offset, const void* buf, int32_t count) {
        if (count <= 0) return;
        size_t end = size_t(offset) + size_t(count);
        // A write starting past the end fills the gap with zeros.
        if (n_->data.size() < end) n_->data.resize(end, 0);
        std::memcpy(n_->data.data() + offset, buf, size_t(count));
        const uint8_t* b = static_cast<const uint8_t*>(buf);
        // The log takes its own copy, as the caller may reuse the buffer.
        n_->pending.push_back({false, offset, std::vector<uint8_t>(b, b + count)});
    }

    std::shared_ptr<MemFileSystem::Shared> s_;
    std::shared_ptr<MemFileSystem::Node> n_;
    bool writable_;
    bool exclusive_;
    uint64_t generation_;
};

}  // namespace

MemFileSystem::MemFileSystem() : s_(std::make_shared<Shared>()) {}
MemFileSystem::~MemFileSystem() = default;

int32_t MemFileSystem::Open(const std::string& path, bool writable, bool exclusive,
                            std::unique_ptr<IsamFile>& file) {
    file.reset();
    if (s_->openError != 0) {
        int32_t e = s_->openError;
        // Used up by this call even if the path does not exist.
        s_->openError = 0;
        return e;
    }
    auto it = s_->files.find(path);
    if (it == s_->files.end()) return ErrFileNotFound;
    if (exclusive && it->second->locked) return SysSharingViolation;
    file = std::make_unique<MemFile>(s_, it->second, writable, exclusive);
    return 0;
}

int32_t MemFileSystem::Create(const std::string& path, std::unique_ptr<IsamFile>& file) {
    file.reset();
    if (s_->openError != 0) {
        int32_t e = s_->openError;
        s_->openError = 0;
        return e;
    }
    auto it = s_->files.find(path);
    if (it != s_->files.end() && it->second->locked) return SysSharingViolation;
    // A new node: handles still open on a replaced file keep the old one.
    auto node = std::make_shared<Node>();
    // The replacement is immediate and not logged: after a power loss an unflushed new file is
    // empty, and the old content does not return.
    s_->files[path] = node;
    file = std::make_unique<MemFile>(s_, node, true, true);
    return 0;
}

int32_t MemFileSystem::Remove(const std::string& path) {
    auto it = s_->files.find(path);
    if (it == s_->files.end()) return ErrFileNotFound;
    if (it->second->locked) return SysSharingViolation;
    // Likewise final at once; a power loss does not bring the file back.
    s_->files.erase(it);
    return 0;
}

bool MemFileSystem::Exists(const std::string& path) {
    return s_->files.count(path) != 0;
}

int64_t MemFileSystem::Count(Op op) const {
    return s_->counts[int(op)];
}

void MemFileSystem::ResetCounts() {
    for (int i = 0; i < 3; ++i) {
        // Moves the plan along with the count: at count 5 a plan for call 7 becomes 2, still the
        // second call from now.
        if (s_->failAt[i] != 0) s_->failAt[i] -= s_->counts[i];
        s_->counts[i] = 0;
    }
}

void MemFileSystem::FailNth(Op op, int64_t n, int32_t error, int32_t landed) {
    int i = int(op);
    // An n of 0 or less cancels the plan for op.
    s_->failAt[i] = n > 0 ? s_->counts[i] + n : 0;
    s_->failError[i] = error;
    if (op == Op::Write) s_->landed = landed;
}

void MemFileSystem::SetSticky(bool sticky) {
    s_->sticky = sticky;
}

void MemFileSystem::FailNextOpen(int32_t error) {
    s_->openError = error;
}

void MemFileSystem::ClearFaults() {
    for (int i = 0; i < 3; ++i) s_->failAt[i] = 0;
    s_->fired = false;
    s_->sticky = false;
    s_->stickyError = 0;
    s_->openError = 0;
    s_->landed = 0;
}

bool MemFileSystem::FaultFired() const {
    return s_->fired;
}

namespace {

void Land(std::vector<uint8_t>& file, int64_t offset, const uint8_t* bytes, size_t n) {
    const size_t end = size_t(offset) + n;
    if (file.size() < end) file.resize(end, 0);
    std::memcpy(file.data() + offset, bytes, n);
}

// What of one unflushed write reaches the disk.
void LandSome(std::vector<uint8_t>& file, const MemFileSystem::Node::Pending& w,
              std::mt19937& rng) {
    const size_t n = w.Bytes.size();
    const size_t end = size_t(w.Offset) + n;
    // One write in four lands whole, one in four is cut short, and half are lost.
    switch (rng() % 4) {
        case 0:  // whole
            Land(file, w.Offset, w.Bytes.data(), n);
            return;
        case 1:  // cut short
            // The remainder is below n, so this never lands the whole write; the test avoids
            // dividing by zero.
            Land(file, w.Offset, w.Bytes.data(), n > 0 ? rng() % n : 0);
            break;
        default:  // lost
            break;
    }
    // The size grew while the bytes did not all land.
    if (end > file.size() && rng() % 2 == 0) file.resize(end, 0);
}

}  // namespace

void MemFileSystem::PowerLoss() {
    for (auto& [name, node] : s_->files) {
        node->data = node->durable;
        node->pending.clear();
        node->locked = false;
    }
    ++s_->generation;
    // Old handles no longer lower the count when they close, so it is set to zero here.
    s_->openHandles = 0;
    ClearFaults();
}

void MemFileSystem::PowerLoss(uint32_t seed) {
    // Files are visited in name order, so the same seed and the same history give the same disk.
    std::mt19937 rng(seed);
    for (auto& [name, node] : s_->files) {
        std::vector<uint8_t> disk = node->durable;
        for (const Node::Pending& p : node->pending) {
            if (!p.Cut)
                LandSome(disk, p, rng);
            else if (rng() % 2 == 0)
                disk.resize(size_t(p.Offset), 0);
        }
        // The chosen outcome must become durable first, because the plain power loss copies
        // durable into data.
        node->durable = disk;
    }
    PowerLoss();
}

std::vector<uint8_t> MemFileSystem::Contents(const std::string& path) const {
    auto it = s_->files.find(path);
    // A missing file and an empty one look the same here; Exists tells them apart.
    return it == s_->files.end() ? std::vector<uint8_t>{} : it->second->data;
}

void MemFileSystem::SetContents(const std::string& path, const std::vector<uint8_t>& bytes) {
    // An existing node is kept, so handles already open on the file see the new bytes.
    auto& node = s_->files[path];
    if (!node) node = std::make_shared<Node>();
    node->data = bytes;
    node->durable = bytes;
    node->pending.clear();
}

std::vector<std::string> MemFileSystem::Names() const {
    std::vector<std::string> names;
    for (auto& [name, node] : s_->files) names.push_back(name);
    return names;
}

int MemFileSystem::OpenHandles() const {
    return s_->openHandles;
}

}  // namespace bv::isam
