// TAtomicFile on POSIX systems.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/SignalCleanup.h"

namespace {

// A slash at index 0 is kept, since cutting there would leave an empty path: "/a" gives "/",
// "out/a" gives "out" and "a" gives ".".
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the folder's entries (a rename into it) last through a power cut.
bool SyncFolder(const std::string& path, std::string& error) {
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool synced = ::fsync(folder) == 0;
    if (!synced) error = std::strerror(errno);
    ::close(folder);
    return synced;
}

}  // namespace

bool TAtomicFile::OpenExclusive(const std::string& path, std::string& error) {
    FHandle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (FHandle >= 0) return true;
    // Only a taken name lets Create go round again with a new suffix; any other error ends its
    // loop at once.
    FNameTaken = errno == EEXIST;
    error = std::strerror(errno);
    return false;
}

bool TAtomicFile::Put(const std::uint8_t* bytes, std::size_t size, std::string& error) {
    while (size > 0) {
        const ssize_t written = ::write(FHandle, bytes, size);
        // A signal that arrives before any byte went out is no failure: the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? std::strerror(errno) : "the file takes no more bytes";
            return false;
        }
        // write may take fewer bytes than it was given, so the loop goes on with the rest.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool TAtomicFile::Commit(std::string& error) {
    const bool synced = ::fsync(FHandle) == 0;
    // Saved because close may overwrite errno before the message is made.
    const int syncError = errno;
    // FHandle is emptied even when close fails, so Remove can't close a number that another thread
    // may have been given since.
    const bool closed = ::close(std::exchange(FHandle, -1)) == 0;
    if (!synced || !closed) {
        error = std::strerror(synced ? errno : syncError);
        return false;
    }
    if (std::rename(FPath.c_str(), FFinalPath.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // The temporary name is gone after the rename; an empty FPath tells Remove that nothing is
    // left to unlink.
    FPath.clear();
    ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
    return SyncFolder(FFinalPath, error);
}

void TAtomicFile::Remove() {
    if (FHandle >= 0) ::close(std::exchange(FHandle, -1));
    if (!FPath.empty()) ::unlink(FPath.c_str());
    FPath.clear();
    // Given up only after the unlink, so the file stays marked for the signal cleanup as long as
    // it exists.
    ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
}
