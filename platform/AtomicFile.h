#pragma once
// One output file written under a hidden temporary name beside its final path and put there
// only when complete: Commit flushes the file to disk before it takes the final name and syncs
// the folder after, so neither a failure nor a power cut leaves the final path holding part of
// a file. Until then the temporary file is removed when this object goes away, and by the
// signal cleanup when SIGINT or SIGTERM ends the program first. The object owns the temporary
// file and its descriptor. A POSIX and a Windows implementation share this interface.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/ByteSink.h"

class TAtomicFile : public TByteSink {
  public:
    TAtomicFile() = default;
    ~TAtomicFile() override;
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates ".NAME.XXXXXX" (random letters) in the folder of `finalPath`. False, with `error`
    // telling why, when no such file could be made.
    bool Create(const std::string& finalPath, std::string& error);
    // Creates the temporary file under `temporaryPath`, as Create does with each name it tries:
    // exclusively, never opening what already exists there nor following a link.
    bool CreateAs(const std::string& finalPath, const std::string& temporaryPath,
                  std::string& error);

    bool Put(const std::uint8_t* bytes, std::size_t size, std::string& error) override;

    // Flushes the file to disk, closes it and renames it to its final path, replacing what was
    // there (a link there is replaced, not followed), then syncs the folder.
    bool Commit(std::string& error);

  private:
    // Opens `path` for writing as a new file, the platform's part of CreateAs: sets FHandle, or
    // FNameTaken and `error` when it cannot.
    bool OpenExclusive(const std::string& path, std::string& error);
    void Remove();

    std::string FFinalPath;
    bool FNameTaken = false;  // the last CreateAs failed because its name exists
    std::string FPath;  // empty when there is no unfinished file
#ifdef _WIN32
    void* FHandle = nullptr;  // a HANDLE
#else
    int FHandle = -1;
#endif
    int FCleanupSlot = -1;
};

// The name Create tries next for `finalPath`: ".NAME.XXXXXX" in the same folder, NAME shortened
// so that the temporary name fits wherever the final one does. Safe on any thread.
std::string TemporaryPathBeside(const std::string& finalPath);

// Writes `bytes` as the whole file at `path` through a TAtomicFile: on failure `path` keeps
// what it held and `reason` tells why.
bool WriteWholeFile(const std::string& path, const char* bytes, std::size_t size,
                    std::string& reason);
