#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace julienne {

class Collider;
class Grillable;
class ParticleSystem;
class TriggerHandler;

/// A browning zone on a cooking tool. While it is on, every browning piece that enters its trigger starts to brown;
/// it remembers every piece it has browned so that the tool can set or animate them all at once.
class Grill : public Component {
public:
    /// Its node is active only while the grill is on.
    Ref<TriggerHandler> grillTrigger;
    /// Seconds a fresh piece takes to brown fully.
    float grillDuration = 5;
    Curve grillCurve = Curve::EaseInOut();
    /// Stopped when the grill is made; the grill never plays it.
    Ref<ParticleSystem> grillEffect;

    void StartGrill();
    void StopGrill();
    bool IsOn() const;
    void AddGrillable(Grillable* grillable);
    void SetGrillProgress(float progress);
    void SetOverfriedProgress(float progress);
    void PlayOverfried();
    void PlayGrill();
    /// Pieces destroyed meanwhile read as null.
    const std::vector<Ref<Grillable>>& CurrentGrillables() const { return _currentGrillables; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnEnter(Collider& other);
    void OnExit(Collider& other);

    std::vector<Ref<Grillable>> _currentGrillables;
};

}  // namespace julienne
