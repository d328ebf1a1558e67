#pragma once

#include "engine/scene/Component.h"
#include "foundation/singleton/ISingletonComponent.h"
#include "foundation/singleton/SingletonLocator.h"

namespace julienne {

/// A manager of which the game has one, reached from anywhere through `T::Instance()`:
///
///     class PoolManager final : public SingletonComponent<PoolManager> { ... };
///     if (PoolManager* pools = PoolManager::Instance()) pools->...;
///
/// A placed one (built by a scene with its authored data) registers when its node wakes, before any creation hook of
/// its tree runs, so place managers in the first scene. `Instance` makes a bare one under "AutoSingletons" when none
/// lives. Both lookups give null once every instance has been destroyed (at shutdown, say): check the result, and
/// never keep it across frames; hold a `Ref<T>` instead. Subclasses that override `OnAttach` or `OnDestroy` call the
/// base first or last respectively.
template <class T>
class SingletonComponent : public Component, public ISingletonComponent {
public:
    /// Makes one when none lives (see `SingletonLocator::GetSingleton`).
    static T* Instance() { return SingletonLocator<T>::GetSingleton(true); }
    /// Never makes one.
    static T* InstanceIfExist() { return SingletonLocator<T>::GetSingleton(false); }

    bool IsSingletonObject() const override { return true; }

    void OnAttach() override {
        if (!IsSingletonObject()) return;
        _isCounted = true;
        SingletonLocator<T>::InternalAwake(static_cast<T&>(*this));
    }
    void OnDestroy() override {
        if (std::exchange(_isCounted, false)) SingletonLocator<T>::InternalDestroy();
    }

private:
    bool _isCounted = false;
};

}  // namespace julienne
