#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "cutting/hull/HullType.h"
#include "cutting/hull/IHull.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Template.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class Collider;
class Cuttable;
class Rigidbody;

using CuttableList = std::vector<Ref<Cuttable>>;
using CuttableEvent = Event<Cuttable*>;
using CuttablesEvent = Event<const CuttableList&>;

/// An ingredient or a piece of one: what the stations need to know of it, and the cut that replaces it by two pieces.
/// Its node needs a `MeshRenderer`; a body, a mesh collider and the two cap mappers are optional.
class Cuttable : public Component {
public:
    /// Raised at the end of every cuttable's creation and destruction.
    static inline CuttableEvent OnCreateEvent;
    static inline CuttableEvent OnDestroyEvent;

    /// Scales every ingredient's `MaxCuts`; 1 until the game manager sets it.
    static float& CutCoefficient();

    julienne::IngredientType ingredientType{};
    float kitchenScalesMass = 0;
    /// The scale that it grows to on its way out of the fridge.
    Vector3 targetLocalScale;
    int generation = 1;
    int generationLimit = 3;
    /// How many cuts it counts for in the cutting board's progress.
    int maxCuts = 2;
    bool fillCut = true;
    bool sendPreSplitMessage = false;
    bool sendPostSplitMessage = false;
    Cleavix::HullType internalHullType = Cleavix::HullType::FastHull;
    /// How far each piece must reach from the cut, in world units.
    float minSize = 0.1f;
    float minMass = 1;
    float progressCutGrowCoefficient = 1;
    /// A particle effect; its name is that of its pool, so no other pool may have it.
    Template cutEffect;
    Color liquidColor = Color::Clear();
    float liquidTransparency = 0;
    float liquidWeight = 1;

    /// Replaces this object by its two halves, the one that the plane's normal points to first. A refused cut leaves
    /// `outCuttables` empty. `plane` is in world space; the other three arguments describe the same cut.
    virtual bool TryCut(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation, const Plane& plane,
                        CuttableList& outCuttables);
    /// The same, however new the object is and however thin the pieces are.
    virtual bool CutForced(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation, const Plane& plane,
                           CuttableList& outCuttables);

    julienne::IngredientType IngredientType() const { return ingredientType; }
    float KitchenScalesMass() const { return kitchenScalesMass; }
    Vector3 TargetLocalScale() const { return targetLocalScale; }
    Color LiquidColor() const { return liquidColor; }
    float LiquidTransparency() const { return liquidTransparency; }
    float LiquidWeight() const { return liquidWeight; }
    float ProgressCutGrowCoefficient() const { return progressCutGrowCoefficient; }
    int MaxCuts() const;

    void SetGeneration(int value) { generation = std::max(value, 1); }
    void SetGenerationLimit(int value) { generationLimit = std::max(value, 1); }
    bool IsFirstGeneration() const { return generation == 1; }
    bool IsLastGeneration() const { return generation >= generationLimit; }

    /// Shared by all pieces of one ingredient.
    int IngredientID() const { return _ingredientID; }
    void SetIngredientID(int newId) { _ingredientID = newId; }
    /// True from the frame after its start.
    bool CanBeCutted() const { return _canBeCutted; }
    /// False once it has been cut: a cut object is never cut again.
    bool IsIntact() const { return _isIntact; }
    bool IsPart() const { return _isPart; }
    void SetIsPart(bool isPart) { _isPart = isPart; }
    /// Whether the volume has yet to be measured.
    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool isDirty) { _isDirty = isDirty; }

    /// Either may be null.
    Rigidbody* CachedRigidbody() const { return _cachedRigidbody; }
    Collider* CachedCollider() const { return _cachedCollider; }
    /// A physical object falls and is pushed about; any other is kinematic.
    void SetIsPhysical(bool isPhysical);

    /// Of its mesh's bounding box, measured once.
    float Volume();
    /// In world space. It is the node's origin until `CalculateCenter` runs, as it does for every cut and piece.
    Vector3 Center() const;
    void CalculateCenter();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    /// Chooses or builds the hull and says whether a cut may go ahead: a forced one needs only a hull that is not
    /// empty, any other also an intact object past its first frame.
    bool PrepareCut(bool forced);
    /// Makes the pieces and plays the effect. After a success the caller must `Retire` this object, now or later.
    bool Split(const Plane& plane, bool forced, CuttableList& outCuttables);
    void Retire();
    /// Clears the intact flag at once, so that nothing cuts this object again while its removal waits.
    void MarkCut() { _isIntact = false; }

private:
    using Hulls = std::vector<std::unique_ptr<Cleavix::IHull>>;

    void ChooseHull();
    /// Each world plane in the object's own space, its normal scaled by the object's scale.
    std::vector<Plane> ConvertPlanesToLocalspace(std::span<const Plane> planes) const;
    Hulls CreateNewHulls(const Plane& localPlane, Vector3& cutCenter);
    bool CreateNewPieces(bool forced, Hulls hulls, const Plane& localPlane, CuttableList& pieces);
    Cuttable& CreatePiece(std::unique_ptr<Cleavix::IHull> hull, const MeshPtr& mesh, float massShare);
    bool CheckMesh(const Cleavix::IHull& hull, const Plane& localPlane) const;
    void PlayCutEffect(Vector3 localPoint) const;
    MeshPtr OwnMesh() const;

    int _ingredientID = -1;
    bool _canBeCutted = false;
    bool _isIntact = true;
    bool _isPart = false;
    bool _isDirty = true;
    Ref<Rigidbody> _cachedRigidbody;
    Ref<Collider> _cachedCollider;
    /// Built at the first attempt, or handed over by the cut that made this piece.
    std::unique_ptr<Cleavix::IHull> _hull;
    Vector3 _center;
    std::optional<float> _currentVolume;
};

}  // namespace julienne
