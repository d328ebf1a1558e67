#pragma once

#include <functional>
#include <map>
#include <vector>

#include "cutting/Cuttable.h"
#include "engine/math/Geometry.h"

namespace julienne {

class TemplatePool;

/// Drops the food of a cutting stage onto the board, one at a time at a steady pace, at random points of a box and
/// in random orientations, and reports what it spawned after a last wait. The box is the bounds of the mesh on the
/// spawner's node, placed by its transform; the mesh need not be drawn.
class ObjectsSpawner : public Component {
public:
    /// One kind of food and how many of it.
    struct IngredientInfo {
        IngredientType ingredientType{};
        int count = 1;
    };
    using SpawnCallback = std::function<void(const CuttableList& spawned)>;

    /// Seconds between two drops.
    float spawnDelay = 0.5f;
    /// Seconds after the last drop before the report.
    float waitDuration = 1;

    /// Schedules a drop for every unit of every entry, in order, and reports once. Drops beyond
    /// `maxIngredientsCount` do nothing.
    void SpawnAll(const std::vector<IngredientInfo>& ingredientsInfos, int maxIngredientsCount, Node* parent,
                  SpawnCallback callback);
    /// One pooled ingredient at a random pose under the parent, with a fresh ingredient id.
    bool TrySpawnIngredientInRandomPosition(const IngredientInfo& info, Node* parent, Cuttable*& spawned);
    /// A world point, uniform in the spawn box.
    Vector3 GetRandomSpawnPosition() const;
    /// A new object, not pooled, from the first template of that food.
    bool TrySpawnIngredient(IngredientType type, Vector3 position, Quaternion rotation, Node* parent,
                            Cuttable*& spawned) const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    const Template* FindTemplate(IngredientType type) const;

    Bounds _spawnBounds{{}, Vector3::One()};
    std::vector<Template> _cachedIngredients;
    std::map<IngredientType, Ref<TemplatePool>> _poolsSet;
};

}  // namespace julienne
