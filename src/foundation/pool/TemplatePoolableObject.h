#pragma once

#include "engine/scene/Component.h"
#include "foundation/pool/IPoolable.h"
#include "foundation/pool/TemplatePool.h"

namespace julienne {

/// The marker on every node that a template pool made: it knows the pool to go back to.
class TemplatePoolableObject final : public Component,
                                     public IConcretePoolableComponent<TemplatePool>,
                                     public IPoolableComponent,
                                     public IPoolable {
public:
    void Initialize(TemplatePool& pool) override { _cachedPool = &pool; }
    /// Back into its pool; nothing when the pool is gone, and the node stays where it is.
    void ReturnToPool() override;
    void OnBeforePush() override {}
    void OnAfterPop() override {}

    TemplatePool* Pool() const { return _cachedPool.Get(); }
    /// A copy of a pooled node goes back to the same pool.
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    Ref<TemplatePool> _cachedPool;
};

}  // namespace julienne
