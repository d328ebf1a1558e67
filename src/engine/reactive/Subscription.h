#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace julienne {

/// What a listener, a timer and a routine have in common: each ends when it is cancelled or its owner dies.
struct Cancellable {
    explicit Cancellable(Owner owner) : owner(owner) {}
    virtual ~Cancellable() = default;

    bool IsLive() const { return !cancelled && owner.IsAlive(); }

    Owner owner;
    bool cancelled = false;
};

/// A way to end a listener, timer or routine early. Dropping it ends nothing: the owner's death does that.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Cancellable> target) : _target(std::move(target)) {}

    /// It never runs again, not even later in a raise that is under way. Safe to repeat, and from its own callback.
    void Dispose();
    /// Disposes what this holds, then holds `next`.
    void Replace(Subscription next);
    /// False once it is disposed, finished or without its owner.
    bool IsActive() const;

private:
    std::weak_ptr<Cancellable> _target;
};

/// Subscriptions that end together, at the latest with the group.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    void Add(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> _members;
};

}  // namespace julienne
