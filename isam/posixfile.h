#pragma once
// The engine's files on the real file system. Register files copied from
// another system keep their case: when the exact name does not exist, the one
// file of its folder whose name matches ignoring ASCII case is used instead
// (by Open, Remove and Exists; Create always uses the exact name). The
// engine's names (1252) become the file system's here, at the system call.
#include "isam/fileio.h"
#include "isam/layer.h"

namespace bv::isam {

class PosixFileSystem : public IsamFileSystem {
public:
    int32_t Open(const std::string& path, bool writable, bool exclusive,
                 std::unique_ptr<IsamFile>& file) override;
    int32_t Create(const std::string& path, std::unique_ptr<IsamFile>& file) override;
    int32_t Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    // A folder that cannot be opened for reading is not locked (its files'
    // own locks still stand); only a refusal of the lock fails.
    int32_t LockFolder(const std::string& folder, bool exclusive,
                       std::unique_ptr<IsamFile>& lock) override;
};

// The name to use for path: path itself when it exists or when no single file
// of its folder matches it ignoring case, else that file.
NativePath ResolveFileCase(const NativePath& path);

}  // namespace bv::isam
