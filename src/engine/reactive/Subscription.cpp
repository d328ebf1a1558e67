/*
 * Ends listeners and timers through weak pointers: disposing marks the target cancelled, and the
 * list that holds it skips and later erases it.
 */
#include "engine/reactive/Subscription.h"

namespace julienne {

void Subscription::Dispose() {
    if (const auto target = _target.lock()) target->cancelled = true;
    _target.reset();
}

void Subscription::Replace(Subscription next) {
    Dispose();
    *this = std::move(next);
}

bool Subscription::IsActive() const {
    const auto target = _target.lock();
    return target && target->IsLive();
}

void Subscriptions::Add(Subscription subscription) {
    // Ended members are dropped here, so a long-lived group does not pile them up.
    std::erase_if(_members, [](const Subscription& member) { return !member.IsActive(); });
    _members.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    for (Subscription& member : _members) member.Dispose();
    _members.clear();
}

}  // namespace julienne
