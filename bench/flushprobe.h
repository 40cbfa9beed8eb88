#pragma once
// The disk's flush latency, measured during a benchmark's run rather than
// before it: the latency of a disk drifts too much over seconds for a
// measurement before and after a run to stand for the run.
//
// Measured through the engine's own file layer, so with the very flush call
// its files make, on two files in the run's folder: a data file as large as
// the run's gets one small region overwritten per flush, and a journal of 1
// byte gets the engine's journal cycle (append an entry, flush, cut to 1
// byte, flush). The probe runs in short bursts between a benchmark's
// operations, outside their timing and outside the flush counts.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/flushcount.h"
#include "isam/layer.h"
#include "isam/posixfile.h"

namespace bench {

// The probe works the engine's file layer.
using namespace bv::isam;

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

struct FlushCost {
    double inPlace = 0;  // seconds per flush after a small overwrite in place
    double resized = 0;  // seconds per flush of the journal cycle (size changes)
    double mean = 0;     // seconds per flush over all of the probe's flushes
};

class FlushProbe {
public:
    bool Open(const std::string& dir, int64_t dataSize) {
        dataPath_ = dir + "/probe.dat";
        journalPath_ = dir + "/probe.dia";
        std::vector<uint8_t> bytes(size_t(std::max<int64_t>(dataSize, 4096)), 0);
        int32_t put = 0;
        uint8_t zero = 0;
        size_ = int64_t(bytes.size());
        ok_ = fs_.Create(dataPath_, data_) == 0 &&
              data_->WriteAt(0, bytes.data(), int32_t(bytes.size()), put) == 0 &&
              data_->Flush() == 0 && fs_.Create(journalPath_, journal_) == 0 &&
              journal_->WriteAt(0, &zero, 1, put) == 0 && journal_->Flush() == 0;
        return ok_;
    }
    void Close() {
        if (data_) data_->Close();
        if (journal_) journal_->Close();
        data_.reset();
        journal_.reset();
        unlink(dataPath_.c_str());
        unlink(journalPath_.c_str());
    }
    // rounds overwrites in place, and rounds journal cycles.
    void Burst(int rounds) {
        const bool counting = CountFlushes(false);
        uint8_t entry[64] = {};
        for (int i = 0; ok_ && i < rounds; ++i) {
            int32_t put = 0;
            entry[0] = uint8_t(++n_);
            // A different block each time, spread over the file.
            const int64_t at = (n_ * 7919 * 131) % (size_ - 64);
            ok_ = data_->WriteAt(at, entry, 64, put) == 0;
            auto t0 = Clock::now();
            ok_ = ok_ && data_->Flush() == 0;
            inPlace_ += Seconds(t0);
            ++inPlaceCount_;
            ok_ = ok_ && journal_->WriteAt(1, entry, 36, put) == 0;
            t0 = Clock::now();
            ok_ = ok_ && journal_->Flush() == 0;
            resized_ += Seconds(t0);
            ok_ = ok_ && journal_->Truncate(1) == 0;
            t0 = Clock::now();
            ok_ = ok_ && journal_->Flush() == 0;
            resized_ += Seconds(t0);
            resizedCount_ += 2;
        }
        CountFlushes(counting);
    }
    // The mean of all its flushes since the last Take.
    double Mean() const {
        const int64_t n = inPlaceCount_ + resizedCount_;
        return ok_ && n > 0 ? (inPlace_ + resized_) / double(n) : 0;
    }
    // The mean costs since the last Take; zero when the probe failed.
    FlushCost Take() {
        FlushCost c;
        if (ok_ && inPlaceCount_ > 0 && resizedCount_ > 0)
            c = FlushCost{inPlace_ / double(inPlaceCount_), resized_ / double(resizedCount_),
                          Mean()};
        inPlace_ = resized_ = 0;
        inPlaceCount_ = resizedCount_ = 0;
        return c;
    }

private:
    PosixFileSystem fs_;
    std::unique_ptr<IsamFile> data_, journal_;
    std::string dataPath_, journalPath_;
    int64_t size_ = 0;
    int64_t n_ = 0;
    bool ok_ = false;
    double inPlace_ = 0, resized_ = 0;
    int64_t inPlaceCount_ = 0, resizedCount_ = 0;
};

// Times a phase without the probe bursts run inside it.
class PhaseClock {
public:
    void Start() {
        total_ = 0;
        t0_ = Clock::now();
    }
    void Pause() { total_ += Seconds(t0_); }
    void Resume() { t0_ = Clock::now(); }
    double Stop() {
        Pause();
        return total_;
    }

private:
    Clock::time_point t0_;
    double total_ = 0;
};

}  // namespace bench
