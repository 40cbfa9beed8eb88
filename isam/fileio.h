#pragma once
// The small file interface through which the engine reaches every file. The
// real one wraps POSIX (isam/posixfile.h); tests use the in-memory one
// (tests/support/memfile.h), which can fail chosen calls and simulate a power loss.
//
// Every call returns 0 or a system error number in the numbering the engine's
// error mapping and the catalogue know (2 file not found, 3 path not found,
// 4 too many open files, 5 access denied, 6 invalid handle, 32 sharing
// violation, ...). The engine keeps that number as IsamDosError.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/messages.h"
#include "foundation/portscope.h"
#include "foundation/syserror.h"
#include "isam/layer.h"

namespace bv::isam {

// An open file. Offsets are bytes from the start of the file.
class IsamFile {
public:
    virtual ~IsamFile() = default;
    // Reads up to n bytes at offset into buf; got receives the count read,
    // which is short only at the end of the file.
    virtual int32_t ReadAt(int64_t offset, void* buf, int32_t n, int32_t& got) = 0;
    // Writes n bytes at offset, growing the file (a gap reads as zeros); put
    // receives the count written.
    virtual int32_t WriteAt(int64_t offset, const void* buf, int32_t n, int32_t& put) = 0;
    // Makes everything written so far durable: the bytes and the size, not
    // the file's times.
    virtual int32_t Flush() = 0;
    // Sets the disk writing what was written so far, without waiting for it,
    // so that a flush of another file meanwhile finds these writes on their
    // way. Nothing is made durable and nothing is reported: only a Flush does
    // that, and it reports any failure of these writes too.
    virtual void StartWriting() {}
    // Cuts or zero-extends the file to size bytes.
    virtual int32_t Truncate(int64_t size) = 0;
    virtual int32_t Size(int64_t& size) = 0;
    // Releases the handle and its lock; later calls give 6 (invalid handle).
    // Closing does not make unflushed writes durable.
    virtual int32_t Close() = 0;
};

// The file-system object behind the engine. Names are the engine's own, in
// the program's texts (1252); the POSIX file system turns them into the file
// system's names at the system call.
class IsamFileSystem {
public:
    virtual ~IsamFileSystem() = default;
    // Opens an existing file. With exclusive, the file is locked without
    // sharing: a writable opening against every other locked one (flock
    // LOCK_EX|LOCK_NB), a read-only one against writers only (LOCK_SH), so that
    // readers of a data set no program writes do not exclude each other. A
    // refusal is 32.
    virtual int32_t Open(const std::string& path, bool writable, bool exclusive,
                         std::unique_ptr<IsamFile>& file) = 0;
    // Creates an empty file, replacing an existing one, opened for reading and
    // writing and locked exclusively.
    virtual int32_t Create(const std::string& path, std::unique_ptr<IsamFile>& file) = 0;
    // Removes a file; one that is open exclusively is refused with 32.
    virtual int32_t Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Locks the folder that holds fileblocks, shared by an opening and
    // exclusive for a replacement of their files (isam/replacement.h); the
    // lock lasts as long as lock. A refusal is 32. A file system without other
    // processes has nothing to lock: the default succeeds with no lock.
    virtual int32_t LockFolder(const std::string& folder, bool exclusive,
                               std::unique_ptr<IsamFile>& lock) {
        (void)folder;
        (void)exclusive;
        lock.reset();
        return 0;
    }
};

// The file system the engine uses: the POSIX one unless a test installed
// another. Null restores the POSIX one.
IsamFileSystem& IsamFiles();
void SetIsamFiles(IsamFileSystem* fs);
// The installed file system itself; null for the POSIX one.
IsamFileSystem* InstalledIsamFiles();
using IsamFilesScope = PortScope<IsamFileSystem, SetIsamFiles, InstalledIsamFiles>;

}  // namespace bv::isam
