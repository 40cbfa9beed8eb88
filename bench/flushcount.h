#pragma once
// Counts every flush this process makes, whoever makes it: the program's own
// fsync and fdatasync (the engine's) and those inside the SQLite library,
// folder syncs included, which a count at SQLite's VFS cannot see (its unix
// layer syncs a new journal's folder inside the journal's xSync). The two
// calls are defined in the benchmark program itself, so that the dynamic
// linker binds the library's calls to them too; they pass on to the kernel.
#include <cstdint>

struct FlushCounts {
    int64_t files = 0;    // fsync or fdatasync of a file
    int64_t folders = 0;  // of a folder
    double seconds = 0;   // wall time inside them
    int64_t All() const { return files + folders; }
};

// The counts since the program started.
FlushCounts FlushesSoFar();
// Counts made while a probe measures the disk are left out of FlushesSoFar.
void CountFlushes(bool on);
