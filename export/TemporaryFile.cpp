/*
 * Writes a file under a random hidden name and renames it over the final path when complete. FPath
 * and FCleanupSlot together stand for the unfinished file: Create sets both, and Commit and Remove
 * clear both. WriteWholeFile runs the whole sequence of create, write, close and commit, and
 * leaves removal after a failure to the destructor.
 */
#include "export/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>

#include "export/SignalCleanup.h"

namespace {

constexpr int NameAttempts = 100;
// A file name's length on the usual file systems, and what ".NAME.XXXXXX" adds to NAME.
constexpr std::size_t MaxNameBytes = 255;
// Two dots and six random letters; a name is therefore cut to 247 bytes.
constexpr std::size_t TemporaryNameExtra = 8;

std::string RandomSuffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 generator{std::random_device{}()};
    // The array's size counts the closing null, so the last index is 63 - 2 = 61, the digit 9.
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    std::string suffix(6, ' ');
    for (char& letter : suffix) letter = letters[pick(generator)];
    return suffix;
}

}  // namespace

TTemporaryFile::~TTemporaryFile() {
    Remove();
}

int TTemporaryFile::Create(const std::string& finalPath, std::string& error) {
    // An object used again first drops the unfinished file it still holds.
    Remove();
    FFinalPath = finalPath;
    const std::size_t slash = finalPath.rfind('/');
    // The slash stays with the folder: "out/run.gif" gives "out/" and "run.gif", and a bare name
    // gives an empty folder, meaning the current one.
    const std::string folder = slash == std::string::npos ? "" : finalPath.substr(0, slash + 1);
    // Shortened where needed so that the temporary name fits wherever the final one does.
    const std::string name = (slash == std::string::npos ? finalPath : finalPath.substr(slash + 1))
                                 .substr(0, MaxNameBytes - TemporaryNameExtra);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const std::string path = folder + "." + name + "." + RandomSuffix();
        // Marked for the signal cleanup before it exists, so no moment leaves it unmarked.
        FCleanupSlot = ClaimCleanupSlot(path);
        const int handle =
            ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle >= 0) {
            FPath = path;
            return handle;
        }
        // Kept at once, as releasing the slot may change errno.
        const int reason = errno;
        ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
        // Only a name already taken is worth another try; other errors would meet the next name
        // too.
        if (reason != EEXIST) {
            error = std::strerror(reason);
            return -1;
        }
    }
    error = "no free temporary name";
    return -1;
}

bool TTemporaryFile::Commit(std::string& error) {
    // On failure FPath stays set, so the destructor still removes the temporary file.
    if (std::rename(FPath.c_str(), FFinalPath.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    FPath.clear();
    ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
    return true;
}

void TTemporaryFile::Remove() {
    if (!FPath.empty()) ::unlink(FPath.c_str());
    FPath.clear();
    ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
}

bool WriteAll(int handle, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(handle, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, since trying again might never end.
        if (written <= 0) return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool WriteWholeFile(const std::string& path, const char* bytes, std::size_t size,
                    std::string& reason) {
    TTemporaryFile file;
    const int handle = file.Create(path, reason);
    if (handle < 0) return false;
    const bool written = WriteAll(handle, bytes, size);
    // Saved before close, which can overwrite the reason the write failed.
    const int writeError = errno;
    const bool closed = ::close(handle) == 0;
    if (!written || !closed) {
        reason = std::strerror(written ? errno : writeError);
        return false;
    }
    return file.Commit(reason);
}
