#include "foundation/pool/PoolExtension.h"

#include "engine/scene/Node.h"
#include "foundation/pool/IPoolable.h"

namespace julienne {

void PoolExtension::ReturnToPoolOrDestroy(Node& node) {
    if (IPoolableComponent* poolable = node.Get<IPoolableComponent>()) return poolable->ReturnToPool();
    node.Destroy();
}

}  // namespace julienne
