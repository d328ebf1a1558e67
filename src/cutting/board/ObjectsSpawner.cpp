/*
 * Turns a list of ingredients into timed drops of pooled food. SpawnAll sets one timer for each
 * unit and a last one for the report, and all of them share one result list. Each drop looks up
 * the template of its type, pops an object from that type's pool and gives it a random pose. The
 * templates and the spawn box are read once at creation, and the pools used are remembered so that
 * they can be cleared on destruction.
 */
#include "cutting/board/ObjectsSpawner.h"

#include <memory>

#include "engine/core/Enum.h"
#include "engine/math/Random.h"
#include "engine/reactive/Timer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "foundation/settings/ResourceManager.h"
#include "foundation/util/UniqueIDCreater.h"

namespace julienne {

void ObjectsSpawner::OnCreate() {
    // Without a mesh the box stays a unit cube around the node's origin.
    if (const MeshRenderer* renderer = Get<MeshRenderer>(); renderer && renderer->mesh)
        _spawnBounds = renderer->mesh->GetBounds();
    _cachedIngredients = ResourceManager::Instance().Ingredients();
}

void ObjectsSpawner::OnDestroy() {
    for (auto& [type, pool] : _poolsSet)
        if (pool) pool->Clear();
    _poolsSet.clear();
}

// Returns the first template whose prototype has this type, or null. The pointer leads into
// _cachedIngredients, so it holds only while that list is unchanged.
const Template* ObjectsSpawner::FindTemplate(IngredientType type) const {
    for (const Template& ingredient : _cachedIngredients) {
        const Cuttable* prototype = ingredient.Peek<Cuttable>();
        if (prototype && prototype->ingredientType == type) return &ingredient;
    }
    return nullptr;
}

void ObjectsSpawner::SpawnAll(const std::vector<IngredientInfo>& ingredientsInfos, int maxIngredientsCount,
                              Node* parent, SpawnCallback callback) {
    // Shared with the timers, which fire after this function has returned.
    auto result = std::make_shared<CuttableList>();
    const Ref<Node> parentRef(parent);
    float t = 0;
    for (const IngredientInfo& info : ingredientsInfos) {
        for (int unit = 0; unit < info.count; ++unit) {
            Timer::After(this, t, [this, result, info, parentRef, maxIngredientsCount] {
                // The limit counts food that did spawn, so a failed drop leaves its place to a
                // later unit.
                if (static_cast<int>(result->size()) >= maxIngredientsCount) return;
                Cuttable* spawned = nullptr;
                if (TrySpawnIngredientInRandomPosition(info, parentRef, spawned)) result->emplace_back(spawned);
            });
            t += spawnDelay;
        }
    }
    // Two units with a delay of 0.5 drop at 0 and 0.5 and leave t at 1, so with a wait of 1 the
    // report comes at 2 seconds.
    Timer::After(this, t + waitDuration, [result, callback = std::move(callback)] {
        if (!callback) return;
        // Food destroyed meanwhile is left out of the report.
        CuttableList spawned;
        for (const Ref<Cuttable>& cuttable : *result)
            if (cuttable) spawned.push_back(cuttable);
        callback(spawned);
    });
}

bool ObjectsSpawner::TrySpawnIngredientInRandomPosition(const IngredientInfo& info, Node* parent, Cuttable*& spawned) {
    spawned = nullptr;
    const Template* ingredient = FindTemplate(info.ingredientType);
    if (!ingredient) return false;
    const float r1 = Random::Range(0.0f, 1.0f), r2 = Random::Range(0.0f, 1.0f), r3 = Random::Range(0.0f, 1.0f);
    const Quaternion rotation = Quaternion::Euler({360 * r1, 360 * r2, 360 * r3});
    PoolManager* pools = PoolManager::Instance();
    TemplatePool* pool = pools ? pools->GetTemplatePool(EnumName(info.ingredientType), {*ingredient}) : nullptr;
    if (!pool) return false;
    // Only the first drop of a type adds an entry; later ones leave it as it is.
    _poolsSet.try_emplace(info.ingredientType, pool);
    Node* node = pool->Pop(parent);
    Cuttable* cuttable = node ? node->Get<Cuttable>() : nullptr;
    if (!cuttable) return false;
    node->SetPose(GetRandomSpawnPosition(), rotation);
    cuttable->SetIngredientID(UniqueIDCreater::GetNewID());
    spawned = cuttable;
    return true;
}

Vector3 ObjectsSpawner::GetRandomSpawnPosition() const {
    // Drawn in turn for x, y and z: the arguments of one call would be drawn in no fixed order.
    const float r4 = Random::Range(0.0f, 1.0f), r5 = Random::Range(0.0f, 1.0f), r6 = Random::Range(0.0f, 1.0f);
    const Vector3 r(r4, r5, r6);
    // The draws are shifted to -0.5..0.5 and scaled by the size. With a centre of 1 and a size of
    // 4, a draw of 0.75 gives 1 + 0.25 * 4 = 2, inside the box's -1..3.
    const Vector3 local = _spawnBounds.center + (r - Vector3(0.5f, 0.5f, 0.5f)) * _spawnBounds.size;
    return GetNode().TransformPoint(local);
}

bool ObjectsSpawner::TrySpawnIngredient(IngredientType type, Vector3 position, Quaternion rotation, Node* parent,
                                        Cuttable*& spawned) const {
    spawned = nullptr;
    const Template* ingredient = FindTemplate(type);
    if (!ingredient) return false;
    // Unlike a pooled drop, this object gets no ingredient id here and is not covered by the
    // clearing in OnDestroy.
    spawned = Instantiate<Cuttable>(*ingredient, position, rotation, parent);
    return spawned != nullptr;
}

}  // namespace julienne
