#pragma once

#include <memory>

#include "foundation/pool/PoolManager.h"
#include "foundation/pool/PoolableList.h"

namespace julienne::Cleavix {

/// A working list lent by the type pool of its class.
template <class E>
using PooledList = std::shared_ptr<PoolableList<E>>;

/// The scene's type pool of lists of `E`; null when there is no pool manager.
template <class E>
Pool<PoolableList<E>>* ListPoolOf() {
    PoolManager* manager = PoolManager::Instance();
    return manager ? manager->GetTypePool<PoolableList<E>>() : nullptr;
}

/// An empty list from `pool`, or a new one that belongs to no pool when the pool is missing or hands out nothing.
template <class E>
PooledList<E> PopList(Pool<PoolableList<E>>* pool) {
    PooledList<E> list = pool ? pool->Pop() : nullptr;
    if (!list) return std::make_shared<PoolableList<E>>();
    list->clear();
    return list;
}

}  // namespace julienne::Cleavix
