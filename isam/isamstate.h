#pragma once
// The engine's global state, its error reporting, the common checks and the
// file calls with their error mapping. Internal to isam/.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "isam/fileblock.h"
#include "isam/isamerrors.h"
#include "isam/pagecache.h"

struct IsamEngineState {
    bool Success = true;
    int64_t Error = 0;
    int32_t DosError = 0;
    std::string DosFile;       // the engine's name of the file DosError came from
    bool WriteFailed = false;  // a write, flush or truncate failed in this operation
    bool Started = false;
    int Mode = IsamModeSingle;
    std::vector<IsamFileBlock*> OpenBlocks;  // in order of opening
    PageCache Cache;
};

// The one engine state. Inline, as every call of the engine reaches it
// several times.
inline IsamEngineState& Engine() {
    static IsamEngineState state;
    return state;
}

// Starts an operation: success, no error.
void IsamBegin();
// Sets the operation's error (the latest one stands).
void IsamFail(int64_t error);
// Keeps the first system error of the operation, with the name of its file
// when known (by name, or as one of an open fileblock's files).
void IsamNoteDos(int32_t sysError);
void IsamNoteDos(int32_t sysError, const std::string& file);
void IsamNoteDos(int32_t sysError, const IsamFile* file);
inline bool IsamOk() {
    return Engine().Error == 0;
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
