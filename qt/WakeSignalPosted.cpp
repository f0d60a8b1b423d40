// Any system: a Qt event posted to an object of the owner's thread. At most one event is queued
// at a time, so a busy worker cannot flood the queue.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <atomic>
#include <memory>

#include "qt/WakeSignal.h"

namespace {

const QEvent::Type WakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

struct TWakeSignal::TImpl : QObject {
    explicit TImpl(std::function<void()> onWake) : OnWake(std::move(onWake)) {}

    bool event(QEvent* event) override {
        // The acquire pairs with Notify's exchange: the worker built the event before this reads
        // it. While nothing is posted, the event is not ours.
        if (!Posted.load(std::memory_order_acquire) || event->type() != WakeEvent)
            return QObject::event(event);
        // Cleared first: a Notify() from now on posts again, so no wake-up is lost.
        Posted.store(false, std::memory_order_release);
        OnWake();
        return true;
    }

    const std::function<void()> OnWake;
    std::atomic<bool> Posted{false};
};

TWakeSignal::TWakeSignal(std::function<void()> onWake)
    : FImpl(std::make_unique<TImpl>(std::move(onWake))) {}

// Deleting the object drops an event still queued for it.
TWakeSignal::~TWakeSignal() = default;

void TWakeSignal::Notify() {
    if (FImpl->Posted.load(std::memory_order_relaxed)) return;
    auto event = std::make_unique<QEvent>(WakeEvent);
    // Published by the release half of the exchange, before the event reaches Qt's queue.
    if (FImpl->Posted.exchange(true, std::memory_order_acq_rel)) return;
    QCoreApplication::postEvent(FImpl.get(), event.release());
}
