#include "platform/AtomicFile.h"

#include <random>
#include <utility>

#include "platform/SignalCleanup.h"

namespace {

constexpr int NameAttempts = 100;
// A file name's length on the usual file systems, and what ".NAME.XXXXXX" adds to NAME.
constexpr std::size_t MaxNameBytes = 255;
constexpr std::size_t TemporaryNameExtra = 8;

std::string RandomSuffix() {
    static constexpr char letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread: the window's PNG save and an export thread name files at once.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof letters - 2);
    std::string suffix(6, ' ');
    for (char& letter : suffix) letter = letters[pick(generator)];
    return suffix;
}

}  // namespace

std::string TemporaryPathBeside(const std::string& finalPath) {
#ifdef _WIN32
    const std::size_t slash = finalPath.find_last_of("/\\");
#else
    const std::size_t slash = finalPath.rfind('/');
#endif
    const std::string folder = slash == std::string::npos ? "" : finalPath.substr(0, slash + 1);
    const std::string name = (slash == std::string::npos ? finalPath : finalPath.substr(slash + 1))
                                 .substr(0, MaxNameBytes - TemporaryNameExtra);
    return folder + "." + name + "." + RandomSuffix();
}

TAtomicFile::~TAtomicFile() {
    Remove();
}

bool TAtomicFile::CreateAs(const std::string& finalPath, const std::string& temporaryPath,
                           std::string& error) {
    Remove();
    FFinalPath = finalPath;
    // Marked for the signal cleanup before it exists, so no moment leaves it unmarked.
    FCleanupSlot = ClaimCleanupSlot(temporaryPath);
    if (!OpenExclusive(temporaryPath, error)) {
        ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
        return false;
    }
    FPath = temporaryPath;
    return true;
}

bool TAtomicFile::Create(const std::string& finalPath, std::string& error) {
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        if (CreateAs(finalPath, TemporaryPathBeside(finalPath), error)) return true;
        if (!FNameTaken) return false;
    }
    error = "no free temporary name";
    return false;
}

bool WriteWholeFile(const std::string& path, const char* bytes, std::size_t size,
                    std::string& reason) {
    TAtomicFile file;
    return file.Create(path, reason) &&
           file.Put(reinterpret_cast<const std::uint8_t*>(bytes), size, reason) &&
           file.Commit(reason);
}
