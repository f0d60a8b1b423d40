// Linux: an eventfd watched by a QSocketNotifier. A write never allocates, and the counter
// merges wake-ups that arrive before the owner reads it.

#include <sys/eventfd.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "qt/WakeSignal.h"

struct TWakeSignal::TImpl {
    int Fd;
    std::unique_ptr<QSocketNotifier> Notifier;
};

TWakeSignal::TWakeSignal(std::function<void()> onWake) : FImpl(std::make_unique<TImpl>()) {
    FImpl->Fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (FImpl->Fd < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    FImpl->Notifier = std::make_unique<QSocketNotifier>(FImpl->Fd, QSocketNotifier::Read);
    QObject::connect(FImpl->Notifier.get(), &QSocketNotifier::activated,
                     [fd = FImpl->Fd, onWake = std::move(onWake)] {
                         std::uint64_t count;
                         [[maybe_unused]] const ssize_t got = read(fd, &count, sizeof count);
                         onWake();
                     });
}

TWakeSignal::~TWakeSignal() {
    FImpl->Notifier.reset();
    close(FImpl->Fd);
}

void TWakeSignal::Notify() {
    const std::uint64_t one = 1;
    // Cannot fail short of a counter overflow, which the owner's reads rule out.
    [[maybe_unused]] const ssize_t written = write(FImpl->Fd, &one, sizeof one);
}
