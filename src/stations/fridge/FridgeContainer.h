#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "foundation/util/TransformData.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne {

class Cuttable;
class MTweenAnimation;

/// One box on the fridge's shelves. It holds a fixed set of pieces, authored under it, hands them out one by one and
/// takes each back to the very place it was taken from. Pieces are never destroyed by the box.
class FridgeContainer : public Component {
public:
    struct CuttableData {
        Ref<Cuttable> ingredient;
        Ref<Node> initialParent;
        /// Its local pose under `initialParent` as the box was made.
        TransformData initialLocalTransformData;
        bool isAvailable = true;
    };

    FridgeContainerType type = FridgeContainerType::None;
    /// Footprint in cells; from the pivot the box extends toward +x and -z.
    int sizeByX = 1;
    int sizeByZ = 1;
    julienne::IngredientType ingredientType = julienne::IngredientType::None;
    /// Euler degrees; the target rotation of a handed-out piece lies within base ± this offset.
    Vector3 ingredientTargetRotationOffset;
    bool overrideTargetRotation = false;
    Vector3 ingredientTargetRotation;
    std::vector<Ref<Cuttable>> ingredients;
    /// Decoration for the offer screen; all optional.
    Ref<Node> premiumRoot;
    Ref<Node> premiumEffect;
    /// Begin state uncovered, end state covered.
    Ref<MTweenAnimation> coverAnimation;

    FridgeContainerType Type() const { return type; }
    julienne::IngredientType IngredientType() const { return ingredientType; }
    int SizeByX() const { return sizeByX; }
    int SizeByZ() const { return sizeByZ; }
    const std::vector<Ref<Cuttable>>& Ingredients() const { return ingredients; }
    float TotalMass() const { return _totalMass; }
    float AvgMass() const { return _avgMass; }
    const std::vector<CuttableData>& CuttableDatas() const { return _cuttableDatas; }

    /// The first available piece, re-parented under `parent`; false (and null) when every piece is out.
    bool TrySpawnIngredient(Node* parent, Cuttable*& outCuttable, Vector3& outTargetRotation);
    /// Hands out this very piece: marks it out, re-parents it keeping its world pose, and draws its target rotation.
    void ProcessCuttableSpawn(Cuttable& cuttable, Node* parent, Vector3& outTargetRotation);
    /// Puts a piece of this box back where it was; nothing for a piece the box does not know.
    void ReturnIngredient(Cuttable& cuttable);
    void PlayCoverAnimation(bool isForward, bool immediately);
    void SwitchPremium(bool value);
    void DisablePremiumEffect();
    bool IsParentFor(const Cuttable& cuttable) const;
    /// Null for a piece the box does not know.
    const TransformData* GetInitialLocalTransformData(const Cuttable& cuttable) const;

    void OnCreate() override;

private:
    CuttableData* FindData(const Cuttable& cuttable);
    const CuttableData* FindData(const Cuttable& cuttable) const;

    std::vector<CuttableData> _cuttableDatas;
    float _totalMass = 0;
    float _avgMass = 0;
};

}  // namespace julienne
