#pragma once

#include "engine/math/Curve.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace julienne {

class Renderer;

/// The browning of one food piece: "_GrillPower" (golden, 0..1) and "_OverfriedPower" (burnt, 0..1) of its own
/// renderer, written as per-renderer overrides so that the shared material never changes. A piece whose material
/// cannot brown removes this component when it is created.
class Grillable : public Component {
public:
    /// Seconds of the burnt animation.
    float overfriedDuration = 1.5f;
    Curve overfriedCurve = Curve::EaseInOut();

    static const PropertyId& GrillPowerId();
    static const PropertyId& OverfriedPowerId();

    float CurrentGrillPower() const { return _currentGrillPower; }
    /// Replaces the running browning, if any, by one from the current power to 1.
    void StartGrill(float grillDuration, Curve grillCurve);
    void StopGrill();
    bool IsGrilling() const { return _grillRoutine.IsActive(); }
    virtual void SetGrill(float power);
    virtual void SetOverfried(float power);
    /// The burnt look over `overfriedDuration`; not tracked, so it runs to its end.
    void PlayOverfried();
    void PlayGrill();
    /// A routine that runs to its end, with the piece's own burnt timing.
    void StartOverfried(float duration, Curve curve);

    void OnCreate() override;
    /// A cut piece keeps its timing and how golden it already is.
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    Routine GrillRoutine(float duration, Curve curve);
    Routine OverfriedRoutine(float duration, Curve curve);

private:
    Ref<Renderer> _renderer;
    float _currentGrillPower = 0;
    Subscription _grillRoutine;
};

}  // namespace julienne
