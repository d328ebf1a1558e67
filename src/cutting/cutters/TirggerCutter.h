#pragma once

#include <functional>

#include "cutting/Cuttable.h"
#include "engine/math/Geometry.h"
#include "engine/reactive/Event.h"
#include "foundation/audio/Feedback.h"

namespace julienne {

class BoxCollider;
class Level;

/// The cutting edge of a knife: a trigger on the blade that is switched on for one stroke, gathers the food it
/// touches and slices it, one ingredient a frame, along the blade's plane, pushing the pieces apart.
class TirggerCutter : public Component {
public:
    /// Told whether anything was cut, and all pieces of the stroke in the order they were made.
    using CutFinishCallback = std::function<void(bool cutAny, const CuttableList& pieces)>;

    /// Raised after each stroke that cut at least one ingredient, by whichever cutter made it.
    static inline Event<TirggerCutter*> OnCut;

    /// The blade volume; off except while a stroke gathers food. On this component's node, so that it gets the
    /// trigger's reports.
    Ref<BoxCollider> collider;
    int maxTargets = 10;
    /// The knife striking the board.
    Feedback boardCollisionFeedback;
    Feedback cutFeedback;

    /// Raised together with `OnCut`.
    Event<>& OnCutObject() { return _onCutObject; }

    /// Starts a stroke: switches the blade on and keeps the force and the callback for the pieces. `maxDistance` is
    /// not used.
    void Cut(float force, float maxDistance, CutFinishCallback onCutFinishCallback);
    /// Switches the blade off and forgets the food it gathered but has not cut, so that a knife leaving its cutting
    /// mode cuts nothing more. A stroke already under way ends without the forgotten food.
    void Disarm();

    /// Whether no stroke is being carried out.
    bool CanCut() const { return _canCut; }
    /// Whether the blade is on, gathering food.
    bool IsArmed() const;

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    Routine Stroke(Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation);
    bool CutOne(Cuttable& cuttable, Vector3 planePosition, Vector3 planeNormal, Quaternion planeRotation,
                CuttableList& pieces);
    void PushWhole(Cuttable& cuttable) const;
    void SetBladeOn(bool on);
    Node* LevelNode();

    Event<> _onCutObject;
    int _targetCounter = 0;
    Ref<Level> _cachedLevel;
    Plane _cutPlane;
    float _cutForce = 0;
    bool _isCut = false;
    CutFinishCallback _onCutFinishCallback;
    /// In order of entry; the same food may be listed twice.
    CuttableList _cuttableList;
    bool _canCut = true;
    bool _cut = false;
};

}  // namespace julienne
