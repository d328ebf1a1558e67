#include "foundation/pool/ObjectCreator.h"

#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"

namespace julienne {

Node* ObjectCreator::CreateObject(const Template& source, Node* anchor, bool shouldUsePool, bool shouldReset) {
    Node* node = nullptr;
    if (shouldUsePool) {
        PoolManager* manager = PoolManager::Instance();
        TemplatePool* pool = manager ? manager->GetTemplatePool(source.Name(), {source}) : nullptr;
        node = pool ? pool->Pop(nullptr) : nullptr;
        if (node) node->SetParent(anchor, true);
    } else {
        node = Instantiate(source, anchor);
    }
    if (node && shouldReset) {
        node->SetLocalPosition(Vector3::Zero());
        node->SetLocalScale(Vector3::One());
        node->SetRotation(Quaternion::Identity());
    }
    return node;
}

}  // namespace julienne
