#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace julienne {

/// Names one object for as long as it lives. The slot is reused afterwards, under another generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static inline const std::uint32_t* generations = nullptr;
};

/// Anything that a `Ref` can point to and that can own timers and listeners: nodes, components, assets, and plain
/// classes that derive from it for that purpose. A copy is a new object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return _handle; }

protected:
    /// Makes every `Ref` to this object read as empty from now on.
    void Expire();

private:
    Handle _handle;
};

[[noreturn]] void FailOnEmptyRef();
[[noreturn]] void FailOnForeignRef();

/// A checked pointer that reads as null once its object is destroyed; using it then is a fatal error, never undefined
/// behaviour. `T` may be an interface of an `Object`, and may be incomplete where the `Ref` is only stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : _target(target), _handle(HandleOf(target)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

    T* Get() const { return _handle.IsAlive() ? _target : nullptr; }
    /// Also serves tests for emptiness and comparisons.
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!_handle.IsAlive()) FailOnEmptyRef();
        return _target;
    }
    T& operator*() const { return *operator->(); }

    Handle GetHandle() const { return _handle; }

private:
    template <class U>
    static Handle HandleOf(U* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(target)->GetHandle();
        } else {
            const auto* object = dynamic_cast<const Object*>(target);
            if (!object) FailOnForeignRef();
            return object->GetHandle();
        }
    }

    T* _target = nullptr;
    Handle _handle;
};

/// The object whose death cancels a timer or a listener.
class Owner {
public:
    Owner(const Object* object) : _handle(object ? object->GetHandle() : Handle{}) {}
    Owner(const Object& object) : _handle(object.GetHandle()) {}
    template <class T>
    Owner(const Ref<T>& object) : _handle(object.GetHandle()) {}

    static constexpr Owner Nobody() { return {}; }

    bool IsAlive() const { return _isUnowned || _handle.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    constexpr Owner() : _isUnowned(true) {}

    Handle _handle;
    bool _isUnowned = false;
};

/// For the rare callback that must outlive its maker. It may capture only values and `Ref`s.
inline constexpr Owner kUnowned = Owner::Nobody();

}  // namespace julienne
