#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "foundation/pool/IPoolable.h"
#include "foundation/pool/Pool.h"

namespace julienne {

/// A working list that lives in a type pool, so that frequent work reuses its capacity instead of allocating:
///
///     Pool<PoolableVector3List>* lists = PoolManager::Instance()->GetTypePool<PoolableVector3List>();
///     std::shared_ptr<PoolableVector3List> points = lists->Pop();
///     ... use it as a std::vector ...
///     points->ReturnToPool();
///
/// Going back empties it; a popped list is always empty and keeps the capacity it had grown to.
template <class E>
class PoolableList : public std::vector<E>,
                     public ITypePoolable<PoolableList<E>>,
                     public IPoolable,
                     public std::enable_shared_from_this<PoolableList<E>> {
public:
    Pool<PoolableList>* CurrentPool() const override { return _cachedPool.Get(); }
    void Initialize(Pool<PoolableList>& pool) override { _cachedPool = &pool; }
    /// Nothing for a list made outside a pool, or whose pool is gone.
    void ReturnToPool() override {
        Pool<PoolableList>* pool = _cachedPool.Get();
        std::shared_ptr<PoolableList> self = this->weak_from_this().lock();
        if (pool && self) pool->Push(std::move(self));
    }
    void OnBeforePush() override { this->clear(); }
    void OnAfterPop() override {}

private:
    Ref<Pool<PoolableList>> _cachedPool;
};

using PoolableBoolList = PoolableList<bool>;
using PoolableIntList = PoolableList<int>;
using PoolableFloatList = PoolableList<float>;
using PoolableColor32List = PoolableList<Color32>;
using PoolableColorList = PoolableList<Color>;
using PoolableVector2List = PoolableList<Vector2>;
using PoolableVector3List = PoolableList<Vector3>;
using PoolableVector4List = PoolableList<Vector4>;

}  // namespace julienne
