// TAtomicFile on Windows: paths are UTF-8, handed to the wide-character calls.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/AtomicFile.h"
#include "platform/SignalCleanup.h"

namespace {

// Converts in two calls: the first, without a buffer, returns the length, the second fills a
// string of that length. As the size is passed explicitly, no terminating zero is counted; the
// wstring adds its own.
std::wstring Wide(const std::string& path) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                        length);
    return wide;
}

// Reads the thread's last error, so it must run before any other system call that could replace
// that code. Where the system has no text for code 5, the result is "error 5".
std::string LastErrorText() {
    const DWORD code = GetLastError();
    char* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // `text`, hence the cast; LocalFree below gives it back, and accepts the null left by a
    // failure.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(code);
    LocalFree(text);
    // System messages end in a full stop and a line break, which would look odd inside a longer
    // message.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    return message;
}

}  // namespace

bool TAtomicFile::OpenExclusive(const std::string& path, std::string& error) {
    // CREATE_NEW fails on any existing name, a link included; sharing deletion lets the signal
    // cleanup remove the file while it is still open.
    const HANDLE handle = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                      CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    // CreateFileW signals failure with INVALID_HANDLE_VALUE, not null. Only a good handle is
    // stored, so null keeps meaning "not open" for Remove.
    if (handle != INVALID_HANDLE_VALUE) {
        FHandle = handle;
        return true;
    }
    const DWORD code = GetLastError();
    FNameTaken = code == ERROR_FILE_EXISTS || code == ERROR_ALREADY_EXISTS;
    error = LastErrorText();
    return false;
}

bool TAtomicFile::Put(const std::uint8_t* bytes, std::size_t size, std::string& error) {
    while (size > 0) {
        // WriteFile counts in 32 bits, so a larger block goes out in pieces of at most 1 GiB: 2.5
        // GiB takes at least three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
        DWORD written = 0;
        if (!WriteFile(FHandle, bytes, chunk, &written, nullptr) || written == 0) {
            error = written == 0 && GetLastError() == ERROR_SUCCESS ? "the file takes no more bytes"
                                                                    : LastErrorText();
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

bool TAtomicFile::Commit(std::string& error) {
    const bool flushed = FlushFileBuffers(FHandle) != 0;
    // The text is taken before CloseHandle, which may change the last error.
    if (!flushed) error = LastErrorText();
    CloseHandle(std::exchange(FHandle, nullptr));
    // FPath is still set here and after a failed rename, so Remove deletes the unfinished file.
    if (!flushed) return false;
    // Write-through: the rename is on disk, the folder's entry included, when the call returns.
    if (!MoveFileExW(Wide(FPath).c_str(), Wide(FFinalPath).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = LastErrorText();
        return false;
    }
    FPath.clear();
    ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
    return true;
}

void TAtomicFile::Remove() {
    // Closed first, because a deleted file lingers on Windows until its last handle is closed.
    if (FHandle != nullptr) CloseHandle(std::exchange(FHandle, nullptr));
    if (!FPath.empty()) DeleteFileW(Wide(FPath).c_str());
    FPath.clear();
    ReleaseCleanupSlot(std::exchange(FCleanupSlot, -1));
}
