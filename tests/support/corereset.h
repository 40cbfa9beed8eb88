#pragma once
// One reset of the whole core for tests: every global state back as a fresh
// process has it. The engine forgets its open fileblocks without touching
// their files (they may belong to a file system a test has already dropped),
// a print job in progress is dropped unprinted, and every counter window,
// cursor, owner and status message is gone. Ports are not touched: those
// belong to the scopes that installed them.
void ResetCore();
