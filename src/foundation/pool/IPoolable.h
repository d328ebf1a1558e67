#pragma once

namespace julienne {

template <class T>
class Pool;

/// Told when it goes into a pool and when it comes out. On a node, every component that offers it is told.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnBeforePush() = 0;
    virtual void OnAfterPop() = 0;
};

/// A component that knows how to give its node back to its pool.
class IPoolableComponent {
public:
    virtual ~IPoolableComponent() = default;
    virtual void ReturnToPool() = 0;
};

/// The marker that a pool of kind `T` puts on what it makes.
template <class T>
class IConcretePoolableComponent {
public:
    virtual ~IConcretePoolableComponent() = default;
    virtual void Initialize(T& pool) = 0;
};

/// A plain object that a type pool makes and takes back.
template <class T>
class ITypePoolable {
public:
    virtual ~ITypePoolable() = default;
    /// Null for one made outside a pool, or once its pool is gone.
    virtual Pool<T>* CurrentPool() const = 0;
    virtual void Initialize(Pool<T>& pool) = 0;
    virtual void ReturnToPool() = 0;
};

}  // namespace julienne
