#include "platform/SignalCleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

// The renderer's GIF, CSV and PNG frame being written, or the window's export, with room to
// spare.
constexpr int SlotCount = 8;

// A slot is free, taken while its path is copied in, or live: only a live one is removed.
enum TSlotState : int { Free, Taken, Live };

char SlotPaths[SlotCount][PATH_MAX];
std::atomic<int> SlotState[SlotCount];
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

extern "C" void RemoveUnfinishedFiles(int signalNumber) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (SlotState[slot].load() == Live) unlink(SlotPaths[slot]);
    }
    // The default action, once the handler returns: the process ends by the signal itself.
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

#ifdef _WIN32
// Windows has no sigaction; its handlers run on a thread of their own and go back to the
// default before they are called.
void InstallFor(int signalNumber) {
    const auto previous = signal(signalNumber, RemoveUnfinishedFiles);
    if (previous == SIG_IGN) signal(signalNumber, SIG_IGN);
}
#else
void InstallFor(int signalNumber) {
    struct sigaction current {};
    if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = RemoveUnfinishedFiles;
    sigemptyset(&action.sa_mask);
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaction(signalNumber, &action, nullptr);
}
#endif

}  // namespace

void InstallSignalCleanup() {
    InstallFor(SIGINT);
    InstallFor(SIGTERM);
}

int ClaimCleanupSlot(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int slot = 0; slot < SlotCount; ++slot) {
        int free = Free;
        if (!SlotState[slot].compare_exchange_strong(free, Taken)) continue;
        std::memcpy(SlotPaths[slot], path.c_str(), path.size() + 1);
        SlotState[slot].store(Live);
        return slot;
    }
    return -1;
}

void ReleaseCleanupSlot(int slot) {
    if (slot >= 0) SlotState[slot].store(Free);
}
