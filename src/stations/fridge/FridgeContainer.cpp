/*
 * Keeps a record of where each piece of a box started, so that a piece handed out can later go
 * back to its exact pose. OnCreate builds the records; handing out, returning and the lookups then
 * go through them, matching pieces by object identity. Handing out only flips a record's
 * availability and moves the node, so a piece still belongs to its box while it is out.
 */
#include "stations/fridge/FridgeContainer.h"

#include "cutting/Cuttable.h"
#include "engine/math/Random.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {

// Must run before a piece has moved, since the poses read here are the ones ReturnIngredient
// restores. Null entries in the list get no record and count toward neither the total nor the
// average mass.
void FridgeContainer::OnCreate() {
    _cuttableDatas.clear();
    _totalMass = 0;
    for (const Ref<Cuttable>& ref : ingredients) {
        Cuttable* cuttable = ref;
        if (!cuttable) continue;
        Node& node = cuttable->GetNode();
        _cuttableDatas.push_back(
            {cuttable, node.Parent(), {node.LocalPosition(), node.LocalRotation(), node.LocalScale()}, true});
        _totalMass += cuttable->KitchenScalesMass();
    }
    // An empty box has no average; 0 rather than a NaN.
    _avgMass = _cuttableDatas.empty() ? 0 : _totalMass / static_cast<float>(_cuttableDatas.size());
    PlayCoverAnimation(false, true);
}

bool FridgeContainer::TrySpawnIngredient(Node* parent, Cuttable*& outCuttable, Vector3& outTargetRotation) {
    outTargetRotation = Vector3::Zero();
    outCuttable = nullptr;
    // List order decides which piece goes out, so a returned piece is again chosen before those
    // listed after it.
    for (CuttableData& data : _cuttableDatas) {
        Cuttable* cuttable = data.ingredient;
        if (!data.isAvailable || !cuttable) continue;
        ProcessCuttableSpawn(*cuttable, parent, outTargetRotation);
        outCuttable = cuttable;
        return true;
    }
    return false;
}

void FridgeContainer::ProcessCuttableSpawn(Cuttable& cuttable, Node* parent, Vector3& outTargetRotation) {
    if (CuttableData* data = FindData(cuttable)) data->isAvailable = false;
    Node& node = cuttable.GetNode();
    // Re-parenting comes first because the local Euler angles read below are relative to the new
    // parent.
    node.SetParent(parent, true);
    const Vector3 base = overrideTargetRotation ? ingredientTargetRotation : node.LocalEulerAngles();
    const float t = Random::Value();
    // One random t serves all three axes, so they swing together: a base y of 90 with an offset y
    // of 15 gives 75 at t = 0 and 105 at t = 1.
    outTargetRotation = LerpUnclamped(base - ingredientTargetRotationOffset, base + ingredientTargetRotationOffset, t);
}

void FridgeContainer::ReturnIngredient(Cuttable& cuttable) {
    CuttableData* data = FindData(cuttable);
    if (!data) return;
    data->isAvailable = true;
    Node& node = cuttable.GetNode();
    // The recorded pose is local to the initial parent, so it is right only once the piece hangs
    // there again.
    node.SetParent(data->initialParent, false);
    const TransformData& initial = data->initialLocalTransformData;
    node.SetLocalPosition(initial.position).SetLocalRotation(initial.rotation).SetLocalScale(initial.scale);
}

void FridgeContainer::PlayCoverAnimation(bool isForward, bool immediately) {
    MTweenAnimation* cover = coverAnimation;
    if (!cover) return;
    if (isForward) {
        if (immediately) {
            cover->SetEndState();
        } else {
            cover->PlayForward();
        }
    } else {
        if (immediately) {
            cover->SetBeginState();
        } else {
            cover->PlayBackward();
        }
    }
}

void FridgeContainer::SwitchPremium(bool value) {
    Node* root = premiumRoot;
    if (root && root->ActiveSelf() != value) root->SetActive(value);
}

void FridgeContainer::DisablePremiumEffect() {
    if (Node* effect = premiumEffect) effect->SetActive(false);
}

bool FridgeContainer::IsParentFor(const Cuttable& cuttable) const { return FindData(cuttable) != nullptr; }

const TransformData* FridgeContainer::GetInitialLocalTransformData(const Cuttable& cuttable) const {
    const CuttableData* data = FindData(cuttable);
    return data ? &data->initialLocalTransformData : nullptr;
}

const FridgeContainer::CuttableData* FridgeContainer::FindData(const Cuttable& cuttable) const {
    for (const CuttableData& data : _cuttableDatas)
        if (data.ingredient.Get() == &cuttable) return &data;
    return nullptr;
}

FridgeContainer::CuttableData* FridgeContainer::FindData(const Cuttable& cuttable) {
    for (CuttableData& data : _cuttableDatas)
        if (data.ingredient.Get() == &cuttable) return &data;
    return nullptr;
}

}  // namespace julienne
