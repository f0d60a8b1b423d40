#pragma once
// Removes unfinished output files when SIGINT or SIGTERM ends the program, then lets the signal
// end the process as it would have. The paths sit in a fixed table of C strings, each written
// before its slot is marked live and never changed while live, so the handler only reads them
// and calls unlink, which is safe inside a signal handler. Each slot is owned by the one that
// claimed it until it releases it; any thread may claim and release. TAtomicFile claims a slot
// for each temporary file.

#include <string>

// Sets the handler for SIGINT and SIGTERM, unless the signal is ignored (a run under nohup
// stays immune to it).
void InstallSignalCleanup();

// Copies `path` into a free slot and marks it for removal; returns the slot, or -1 when the
// table is full or the path too long for it.
int ClaimCleanupSlot(const std::string& path);

// The file is finished or gone: the handler leaves it alone from now on.
void ReleaseCleanupSlot(int slot);
