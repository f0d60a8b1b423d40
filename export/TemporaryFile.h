#pragma once
// One output file written under a hidden temporary name beside its final path and renamed to
// that path only when complete, so the final path never holds half a file. Until then the
// temporary file is removed when this object goes away, and by the signal cleanup when SIGINT
// or SIGTERM ends the program first. The object owns the temporary file; whoever writes it owns
// the descriptor and closes it before Commit.

#include <cstddef>
#include <string>

class TTemporaryFile {
  public:
    TTemporaryFile() = default;
    ~TTemporaryFile();
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    // Creates ".NAME.XXXXXX" in the folder of `finalPath`, never opening a file that already
    // exists there (nor following a link). Returns the descriptor open for writing, or -1 with
    // `error` telling why.
    int Create(const std::string& finalPath, std::string& error);

    // Renames the finished file to its final path, replacing what was there.
    bool Commit(std::string& error);

  private:
    void Remove();

    std::string FFinalPath;
    std::string FPath;  // empty when there is no unfinished file
    int FCleanupSlot = -1;
};

// Writes all `size` bytes to `handle`, going on after partial writes and interruptions.
bool WriteAll(int handle, const char* bytes, std::size_t size);

// Writes `bytes` as the whole file at `path`, under a temporary name renamed when complete: on
// failure `path` keeps what it held and `reason` tells why.
bool WriteWholeFile(const std::string& path, const char* bytes, std::size_t size,
                    std::string& reason);
