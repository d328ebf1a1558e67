/*
 * Keeps listeners in order of addition and delivers raises to them. Disposal and an owner's death
 * only make a listener dead; it leaves the list at the next Append at the latest, while the Remove
 * functions take their matches out at once.
 */
#include "engine/reactive/Event.h"

#include <algorithm>

namespace julienne {

template class Event<>;

ListenerList::ListenerList() = default;
ListenerList::ListenerList(const ListenerList&) {}
ListenerList::ListenerList(ListenerList&&) noexcept = default;
ListenerList& ListenerList::operator=(ListenerList&&) noexcept = default;
ListenerList::~ListenerList() = default;

void ListenerList::RemoveAll() {
    std::erase_if(_listeners, [](const auto& listener) { return !listener->authored; });
}

void ListenerList::Remove(Owner owner) {
    std::erase_if(_listeners, [&](const auto& listener) { return !listener->authored && listener->owner == owner; });
}

void ListenerList::RemoveMethod(Owner owner, MethodId method) {
    std::erase_if(_listeners,
                  [&](const auto& listener) { return listener->owner == owner && listener->method == method; });
}

bool ListenerList::HasListeners() const {
    return std::ranges::any_of(_listeners, [](const auto& listener) { return listener->IsLive(); });
}

Subscription ListenerList::Append(std::unique_ptr<Listener> listener, bool authored, MethodId method) {
    std::erase_if(_listeners, [](const auto& other) { return !other->IsLive(); });
    listener->authored = authored;
    listener->method = method;
    return Subscription(_listeners.emplace_back(std::move(listener)));
}

void ListenerList::Dispatch(void (*deliver)(Listener&, void*), void* context) const {
    // The copied pointers keep each listener alive and the loop off _listeners, so a callback may
    // change or destroy the list. IsLive is asked just before each call, so one disposed by an
    // earlier listener is skipped.
    const std::vector<std::shared_ptr<Listener>> snapshot = _listeners;
    for (const auto& listener : snapshot) {
        if (listener->IsLive()) deliver(*listener, context);
    }
}

}  // namespace julienne
