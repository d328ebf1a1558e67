#pragma once

#include "engine/reactive/Event.h"

namespace julienne {

/// A value that tells its subscribers about changes. Setting an equal value does nothing, and a subscriber may set it
/// again while being told. Hand out a const reference to let others watch but not write.
template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;

    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void Set(T value) {
        if (!(value == _value)) SetAndNotify(std::move(value));
    }
    /// Notifies even when the value is equal.
    void SetAndNotify(T value) {
        _value = value;
        _changed.Raise(value);
    }

    /// Delivers the current value inside this call, then every change.
    Subscription Subscribe(Owner owner, Handler handler) const {
        Subscription subscription = OnChange(owner, handler);
        if (owner.IsAlive()) handler(T(_value));
        return subscription;
    }
    /// Delivers changes only.
    Subscription OnChange(Owner owner, Handler handler) const { return _changed.Add(owner, std::move(handler)); }
    /// Delivers each change as (previous, new).
    Subscription SubscribePairs(Owner owner, std::function<void(const T&, const T&)> handler) const {
        return OnChange(owner, [handler, last = _value](const T& value) mutable {
            const T previous = last;
            last = value;
            handler(previous, value);
        });
    }

private:
    T _value{};
    mutable Event<const T&> _changed;
};

}  // namespace julienne
