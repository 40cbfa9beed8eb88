#pragma once
// A test holds a core of its own (ScopedCore of foundation/core.h, made before
// the ports and file systems it installs). This restarts that core in the
// middle of a test, as a new run of the program would find it: every state
// back as a fresh process has it. The engine forgets its open fileblocks
// without touching their files (they may belong to a file system a test has
// already dropped), a print job in progress is dropped unprinted, and every
// counter window, cursor, owner and status message is gone. Ports are not
// touched: those belong to the scopes that installed them.
void ResetCore();
