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

// Counting costs an fstat and two clock readings a flush, which slow the two
// sides unequally, so it is off unless asked for: a benchmark counts in a run
// of its own that it does not time, and times runs made with counting off.
//
// The counts made while counting was on.
FlushCounts FlushesSoFar();
// Turns counting on or off; returns whether it was on.
bool CountFlushes(bool on);
