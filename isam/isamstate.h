#pragma once
// The engine's global state, its error reporting, the common checks and the
// file calls with their error mapping. Internal to isam/.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core.h"
#include "isam/fileblock.h"
#include "isam/isamerrors.h"
#include "isam/layer.h"
#include "isam/pagecache.h"
#include "isam/sourceplace.h"

namespace bv::isam {

// Where a failure inside the engine came from: its error number, the source
// line that raised it and the page it concerns (NoPage when none). The
// operation's outcome is taken from it when the public call returns.
struct IsamFault {
    static constexpr int32_t NoPage = -1;
    int64_t Error = 0;
    const char* File = "";  // the source file, as the compiler names it
    uint32_t Line = 0;
    int32_t Page = NoPage;
};

struct IsamEngineState {
    IsamEngineState() = default;
    // A core that goes forgets its open fileblocks as ResetIsam does: their
    // files are not written, and what they own is freed.
    ~IsamEngineState() {
        for (IsamFileBlock* fb : OpenBlocks) delete fb;
    }
    IsamEngineState(const IsamEngineState&) = delete;
    IsamEngineState& operator=(const IsamEngineState&) = delete;

    // The outcome of the last public call, as callers read it.
    bool Success = true;
    int64_t Error = 0;
    // The failure of the call in progress, and how many public calls are in
    // progress (one may run another).
    IsamFault Fault;
    int CallDepth = 0;
    int32_t DosError = 0;
    std::string DosFile;       // the engine's name of the file DosError came from
    bool WriteFailed = false;  // a write, flush or truncate failed in this operation
    bool Started = false;
    int Mode = IsamModeSingle;
    std::vector<IsamFileBlock*> OpenBlocks;  // in order of opening
    PageCache Cache;
};

// The engine state of the current core. Inline, as every call of the engine
// reaches it several times.
inline IsamEngineState& Engine() {
    return CurrentCore().Part<IsamEngineState>(CoreSlot::IsamEngine);
}

// The scope of one public call: it starts the operation (success, no error)
// and, when the outermost call returns, sets the outcome from the fault, once.
class IsamCall {
public:
    IsamCall();
    ~IsamCall();
    IsamCall(const IsamCall&) = delete;
    IsamCall& operator=(const IsamCall&) = delete;
};

// Keeps the engine's outcome, the fault and the system error over a step
// whose own outcome is not reported.
class IsamOutcomeKept {
public:
    IsamOutcomeKept() : kept_(Engine()) {}
    ~IsamOutcomeKept() {
        IsamEngineState& s = Engine();
        s.Success = kept_.Success;
        s.Error = kept_.Error;
        s.Fault = kept_.Fault;
        s.DosError = kept_.DosError;
        s.WriteFailed = kept_.WriteFailed;
    }
    IsamOutcomeKept(const IsamOutcomeKept&) = delete;
    IsamOutcomeKept& operator=(const IsamOutcomeKept&) = delete;

private:
    struct Kept {
        explicit Kept(const IsamEngineState& s)
            : Success(s.Success),
              Error(s.Error),
              Fault(s.Fault),
              DosError(s.DosError),
              WriteFailed(s.WriteFailed) {}
        bool Success;
        int64_t Error;
        IsamFault Fault;
        int32_t DosError;
        bool WriteFailed;
    } kept_;
};

// Starts the operation again: no fault, no system error.
void IsamBegin();
// Sets the operation's fault (the latest one stands); page is the page it
// concerns. Outside a public call the outcome is set at once.
void IsamFail(int64_t error, int32_t page = IsamFault::NoPage,
              SourcePlace at = SourcePlace::Here());
// The fault of the call in progress, or of the last one.
inline const IsamFault& IsamLastFault() {
    return Engine().Fault;
}
inline int64_t IsamFaultError() {
    return Engine().Fault.Error;
}
// Keeps the first system error of the operation, with the name of its file
// when known (by name, or as one of an open fileblock's files).
void IsamNoteDos(int32_t sysError);
void IsamNoteDos(int32_t sysError, const std::string& file);
void IsamNoteDos(int32_t sysError, const IsamFile* file);
inline bool IsamOk() {
    return Engine().Fault.Error == 0;
}

// The common checks: the engine is started, fb is an open fileblock, a
// writing call does not address a read-only one; for key calls the key number
// lies in 1..NrOfKeys.
enum class IsamAccess { Read, Write };
bool IsamCheck(IsamFileBlockPtr fb, IsamAccess access);
bool IsamCheckKey(IsamFileBlockPtr fb, IsamAccess access, int keynr);
bool IsamIsOpen(IsamFileBlockPtr fb);

// File calls. Each returns true on success; on failure it sets IsamError
// (9904 for an invalid handle, 10140 for another failing call, 10070 short
// read, 10075 short write; 10140 for an offset beyond 2147483647) and notes
// the system error.
bool FileRead(IsamFile* f, int64_t offset, void* buf, int32_t n);
bool FileWrite(IsamFile* f, int64_t offset, const void* buf, int32_t n);
bool FileFlush(IsamFile* f);
// Flushes a and then b, reporting as FileFlush(a) && FileFlush(b) would. The
// disk is set writing b's writes first, so that they go to it with a's and
// b's flush finds them done and waits for the disk's flush alone.
bool FileFlushBoth(IsamFile* a, IsamFile* b);
bool FileTruncate(IsamFile* f, int64_t size);
bool FileSize(IsamFile* f, int64_t& size);
bool FileClose(std::unique_ptr<IsamFile>& f);

// Opening, creating and deleting, with the mapping of system errors.
bool FileOpen(const std::string& path, bool writable, std::unique_ptr<IsamFile>& f);
bool FileCreate(const std::string& path, std::unique_ptr<IsamFile>& f);
bool FileDelete(const std::string& path);
int64_t MapOpenError(int32_t sysError);
int64_t MapCreateError(int32_t sysError);
int64_t MapDeleteError(int32_t sysError);

}  // namespace bv::isam
