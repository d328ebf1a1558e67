#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/reactive/Subscription.h"

namespace julienne {

/// The part of an `Event` that does not depend on its arguments. A copy starts without listeners.
class ListenerList {
public:
    ListenerList();
    ListenerList(const ListenerList&);
    ListenerList(ListenerList&&) noexcept;
    ListenerList& operator=(const ListenerList&) { return *this; }
    ListenerList& operator=(ListenerList&&) noexcept;
    ~ListenerList();

    /// Removes every run-time listener and keeps the authored ones.
    void RemoveAll();
    /// Removes the run-time listeners of one owner.
    void Remove(Owner owner);
    bool HasListeners() const;

protected:
    /// The bytes of a pointer to a method, by which a listener can be found again.
    using MethodId = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener : Cancellable {
        using Cancellable::Cancellable;
        bool authored = false;
        MethodId method{};
    };

    template <class Method>
    static MethodId IdOf(Method method) {
        static_assert(sizeof method == sizeof(MethodId));
        MethodId id;
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    Subscription Append(std::unique_ptr<Listener> listener, bool authored, MethodId method);
    void RemoveMethod(Owner owner, MethodId method);
    /// Calls `deliver` for each listener of a snapshot; a listener may change or destroy the list meanwhile.
    void Dispatch(void (*deliver)(Listener&, void* context), void* context) const;

private:
    std::vector<std::shared_ptr<Listener>> _listeners;
};

/// Calls its listeners in order of addition. A raise walks a snapshot: a listener added meanwhile waits for the next
/// raise, and one removed meanwhile still runs, unless it was disposed or its owner is dead.
template <class... Arguments>
class Event : public ListenerList {
public:
    using Handler = std::function<void(Arguments...)>;
    using ListenerList::Remove;

    Subscription Add(Owner owner, Handler handler) { return Listen(owner, std::move(handler), false, {}); }
    /// For templates: the listener survives `RemoveAll`.
    Subscription AddAuthored(Owner owner, Handler handler) { return Listen(owner, std::move(handler), true, {}); }

    /// Adds a method of its owner, which `Remove` can take out again.
    template <class T, class Method, class = std::enable_if_t<std::is_member_function_pointer_v<Method>>>
    Subscription Add(T* owner, Method method) {
        return Listen(
            owner, [=](Arguments... arguments) { (owner->*method)(arguments...); }, false, IdOf(method));
    }
    template <class Method>
    void Remove(Owner owner, Method method) {
        RemoveMethod(owner, IdOf(method));
    }

    void Raise(Arguments... arguments) const {
        auto deliver = [&](Listener& listener) { static_cast<Bound&>(listener).handler(arguments...); };
        Dispatch([](Listener& listener, void* call) { (*static_cast<decltype(deliver)*>(call))(listener); }, &deliver);
    }

private:
    struct Bound : Listener {
        Bound(Owner owner, Handler handler) : Listener(owner), handler(std::move(handler)) {}
        Handler handler;
    };

    Subscription Listen(Owner owner, Handler handler, bool authored, MethodId method) {
        if (!handler) return {};
        return Append(std::unique_ptr<Listener>(new Bound(owner, std::move(handler))), authored, method);
    }
};

extern template class Event<>;

}  // namespace julienne
