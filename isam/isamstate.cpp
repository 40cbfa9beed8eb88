/*
 * Keeps the outcome of engine operations and turns failing file calls into the engine's error
 * numbers. A failing system call leaves its system error and then a fault; the fault becomes the
 * outcome callers read when the outermost IsamCall ends, or at once when no call is running.
 * Within an operation the first system error is kept, while the latest fault replaces earlier
 * ones. The file wrappers return false once the failure is recorded, and those for write, flush
 * and truncate also set WriteFailed.
 */
#include "isam/isamstate.h"

#include <algorithm>
#include <climits>

namespace bv::isam {

bool IsamSuccess() {
    return Engine().Success;
}
int64_t IsamError() {
    return Engine().Error;
}
int32_t IsamDosError() {
    return Engine().DosError;
}
const std::string& IsamDosFile() {
    return Engine().DosFile;
}

// Numbers matched by no test end as IsamClassOther: 10210 lies in 10200..10299 and gives class 1,
// 10004 gives class 3, but 9901 and 10140 give class 4.
int IsamErrorClass(int64_t e) {
    if (e == 0) return IsamClassNone;
    if (e == IsamErrFileNotFound || (e >= IsamErrKeyNotFound && e <= IsamErrNotFoundLast) ||
        e == IsamErrReorgFileNotFound)
        return IsamClassNotFound;
    // File and access faults. The numbers without a name are lock and network
    // faults of the format's contract that this engine never raises itself.
    static const int64_t class2[] = {IsamErrPathNotFound,
                                     IsamErrReadOnly,
                                     10110,
                                     10306,
                                     IsamErrLockFailed,
                                     10332,
                                     10335,
                                     10355,
                                     10360,
                                     10390,
                                     10397,
                                     10399};
    if (std::find(std::begin(class2), std::end(class2), e) != std::end(class2))
        return IsamClassAccess;
    if (e >= IsamErrAddRecUndone && e <= IsamErrUndoneLast) return IsamClassUndone;
    return IsamClassOther;
}

namespace {

// Success follows from the fault alone: a system error noted without IsamFail leaves the call
// successful.
void Publish(IsamEngineState& s) {
    s.Error = s.Fault.Error;
    s.Success = s.Error == 0;
}

}  // namespace

IsamCall::IsamCall() {
    // Raised before IsamBegin, which then sees a depth of at least 1 and leaves the published
    // outcome alone until the call ends.
    ++Engine().CallDepth;
    IsamBegin();
}

IsamCall::~IsamCall() {
    IsamEngineState& s = Engine();
    // A nested call takes the depth from 2 to 1 and publishes nothing; its fault stays for the
    // outer call.
    if (--s.CallDepth == 0) Publish(s);
}

void IsamBegin() {
    IsamEngineState& s = Engine();
    s.Fault = IsamFault{};
    s.DosError = 0;
    s.DosFile.clear();
    s.WriteFailed = false;
    if (s.CallDepth == 0) Publish(s);
}

void IsamFail(int64_t error, int32_t page, SourcePlace at) {
    IsamEngineState& s = Engine();
    // Error 0 clears the fault with its place and page, but not the noted system error.
    s.Fault = error == 0 ? IsamFault{} : IsamFault{error, at.File, at.Line, page};
    if (s.CallDepth == 0) Publish(s);
}

void IsamNoteDos(int32_t sysError) {
    if (Engine().DosError == 0) Engine().DosError = sysError;
}

void IsamNoteDos(int32_t sysError, const std::string& file) {
    IsamEngineState& s = Engine();
    if (s.DosError != 0) return;
    s.DosError = sysError;
    s.DosFile = file;
}

// Finds the name by comparing the pointer with the files of each open fileblock. A null file, or
// one that no open fileblock holds, is noted by number alone.
void IsamNoteDos(int32_t sysError, const IsamFile* file) {
    for (const IsamFileBlock* fb : Engine().OpenBlocks) {
        if (file && file == fb->Dat.get()) return IsamNoteDos(sysError, fb->Names.Dat);
        if (file && file == fb->Ix.get()) return IsamNoteDos(sysError, fb->Names.Ix);
        if (file && file == fb->Dia.get()) return IsamNoteDos(sysError, fb->Names.Dia);
    }
    IsamNoteDos(sysError);
}

bool IsamIsOpen(IsamFileBlockPtr fb) {
    // Compared by value: a stale handle is never dereferenced.
    auto& open = Engine().OpenBlocks;
    return fb && std::find(open.begin(), open.end(), fb) != open.end();
}

bool IsamCheck(IsamFileBlockPtr fb, IsamAccess access) {
    if (!Engine().Started) {
        IsamFail(IsamErrNotStarted);
        return false;
    }
    // Must come before the ReadOnly test, which dereferences fb.
    if (!IsamIsOpen(fb)) {
        IsamFail(IsamErrNotAFileBlock);
        return false;
    }
    if (access == IsamAccess::Write && fb->ReadOnly) {
        IsamFail(IsamErrReadOnly);
        return false;
    }
    return true;
}

bool IsamCheckKey(IsamFileBlockPtr fb, IsamAccess access, int keynr) {
    if (!IsamCheck(fb, access)) return false;
    if (keynr < 1 || keynr > fb->NrOfKeys) {
        IsamFail(IsamErrBadKeyNr);
        return false;
    }
    return true;
}

namespace {

// The result is false in every case, so callers can return it directly or chain a further step
// with ||.
bool SysFailed(int32_t sysError, const IsamFile* f = nullptr) {
    IsamNoteDos(sysError, f);
    IsamFail(sysError == ErrInvalidHandle ? IsamErrInvalidHandle : IsamErrGeneral);
    return false;
}

// Offsets are signed 32-bit in the file formats: beyond that a seek fails.
bool Reachable(IsamFile* f, int64_t offset) {
    if (!f) return SysFailed(ErrInvalidHandle);
    // An offset of 2147483647 passes, 2147483648 fails.
    if (offset < 0 || offset > INT32_MAX) return SysFailed(SysNegativeSeek);
    return true;
}

}  // namespace

bool FileRead(IsamFile* f, int64_t offset, void* buf, int32_t n) {
    if (!Reachable(f, offset)) return false;
    int32_t got = 0;
    int32_t e = f->ReadAt(offset, buf, n, got);
    if (e != 0) return SysFailed(e, f);
    if (got != n) {
        IsamFail(IsamErrShortRead);
        return false;
    }
    return true;
}

// A failing write, flush or truncate is remembered: the operation then reports
// that its journal repaired a failed write.
static bool WriteSideFailed() {
    Engine().WriteFailed = true;
    return false;
}

bool FileWrite(IsamFile* f, int64_t offset, const void* buf, int32_t n) {
    if (!Reachable(f, offset)) return WriteSideFailed();
    int32_t put = 0;
    int32_t e = f->WriteAt(offset, buf, n, put);
    // As SysFailed returns false, || goes on to WriteSideFailed: the fault and the WriteFailed
    // mark are both set, and the result is false.
    if (e != 0) return SysFailed(e, f) || WriteSideFailed();
    if (put != n) {
        IsamFail(IsamErrShortWrite);
        return WriteSideFailed();
    }
    return true;
}

bool FileFlush(IsamFile* f) {
    if (!f) return SysFailed(ErrInvalidHandle) || WriteSideFailed();
    int32_t e = f->Flush();
    return e == 0 || SysFailed(e, f) || WriteSideFailed();
}

bool FileFlushBoth(IsamFile* a, IsamFile* b) {
    if (a && b) b->StartWriting();
    // When a's flush fails, b is not flushed, though its writing may have been started.
    return FileFlush(a) && FileFlush(b);
}

bool FileTruncate(IsamFile* f, int64_t size) {
    if (!Reachable(f, size)) return WriteSideFailed();
    int32_t e = f->Truncate(size);
    return e == 0 || SysFailed(e, f) || WriteSideFailed();
}

bool FileSize(IsamFile* f, int64_t& size) {
    size = 0;
    if (!f) return SysFailed(ErrInvalidHandle);
    int32_t e = f->Size(size);
    return e == 0 || SysFailed(e, f);
}

bool FileClose(std::unique_ptr<IsamFile>& f) {
    if (!f) return true;
    int32_t e = f->Close();
    // The object goes even when closing failed, so a repeated call finds null and returns true.
    // The error is then noted without a file name.
    f.reset();
    return e == 0 || SysFailed(e);
}

int64_t MapOpenError(int32_t e) {
    switch (e) {
        case ErrFileNotFound:
            return IsamErrFileNotFound;
        case ErrPathNotFound:
        case SysNetPathNotFound:
            return IsamErrPathNotFound;
        case ErrTooManyOpenFiles:
            return IsamErrTooManyOpenFiles;
        case ErrInvalidAccessMode:
            return IsamErrInvalidAccess;
        default:
            return IsamErrGeneral;
    }
}

int64_t MapCreateError(int32_t e) {
    switch (e) {
        case ErrPathNotFound:
        case SysNetPathNotFound:
            return IsamErrPathNotFound;
        case ErrTooManyOpenFiles:
            return IsamErrTooManyOpenFiles;
        default:
            return IsamErrGeneral;
    }
}

// There is no case for too many open files: that error becomes 10140 here, while opening and
// creating give 9901.
int64_t MapDeleteError(int32_t e) {
    switch (e) {
        case ErrFileNotFound:
            return IsamErrFileNotFound;
        case ErrPathNotFound:
        case SysNetPathNotFound:
            return IsamErrPathNotFound;
        default:
            return IsamErrGeneral;
    }
}

bool FileOpen(const std::string& path, bool writable, std::unique_ptr<IsamFile>& f) {
    int32_t e = IsamFiles().Open(path, writable, true, f);
    if (e == 0) return true;
    // The system error is noted unmapped, as the mapping loses detail: ErrPathNotFound and
    // SysNetPathNotFound both become 9900.
    IsamNoteDos(e, path);
    IsamFail(MapOpenError(e));
    return false;
}

bool FileCreate(const std::string& path, std::unique_ptr<IsamFile>& f) {
    int32_t e = IsamFiles().Create(path, f);
    if (e == 0) return true;
    IsamNoteDos(e, path);
    IsamFail(MapCreateError(e));
    return false;
}

bool FileDelete(const std::string& path) {
    int32_t e = IsamFiles().Remove(path);
    if (e == 0) return true;
    IsamNoteDos(e, path);
    IsamFail(MapDeleteError(e));
    return false;
}

}  // namespace bv::isam
