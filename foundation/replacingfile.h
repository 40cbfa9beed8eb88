#pragma once
// A file written for the user replaces its target whole or not at all. The
// bytes go to a temporary file created exclusively beside the target (same
// folder, so the rename cannot cross file systems, and a fresh name, so no
// link planted beforehand is followed); Commit flushes it and renames it over
// the target. After a kill the target is its old self or the whole new file;
// on a full disk the old file stays. A temporary file left by a kill carries
// the prefix ".banvima-" and is removed by the next write to the same target.
#include <cstddef>
#include <functional>
#include <string>

#include "foundation/layer.h"
#include "foundation/nativepath.h"

namespace bv::foundation {

class ReplacingFile {
public:
    explicit ReplacingFile(NativePath target) : target_(std::move(target)) {}
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file; false with Error().
    bool Create();
    // Appends bytes; after the first failure nothing more is written.
    bool Write(const void* data, size_t size);
    // Flushes and renames over the target (noReplace: only when no file of
    // that name is there, Error() EEXIST otherwise). False with Error() when
    // any step failed; then the temporary file is gone and the target as it
    // was.
    bool Commit(bool noReplace = false);
    // Flushes and links the file to the first free one of names(1) to
    // names(count), all in the target's folder: a name another program took
    // since it was chosen is passed over. Target() is then the name taken.
    // False with Error() as Commit, EEXIST when none was free.
    bool CommitToFreeName(const std::function<NativePath(int)>& names, int count);
    // Drops what was written; the target stays as it was.
    void Abandon();

    // The system error number of the first failure; 0 when none.
    int Error() const { return error_; }
    const NativePath& Target() const { return target_; }

private:
    void Fail(int error);
    // Flushes and closes the temporary file; false when either failed.
    bool Settle();
    // After the temporary file is placed (or not): it goes, the folder is
    // made durable when all went well.
    bool Finish();
    NativePath target_;
    NativePath temporary_;
    int fd_ = -1;
    int error_ = 0;
};

// Writes bytes over target as one replacement; false with the error number.
bool ReplaceFileWith(const NativePath& target, const std::string& bytes, int& error);

}  // namespace bv::foundation
