#include "foundation/app/TimeScaleController.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

namespace julienne {

TimeScaleController::TimeScaleController(float currentTimeScale)
    : _currentTimeScaleDesc{.isForced = true, .priority = 0, .resultTimeScale = currentTimeScale, .duration = 0} {}

void TimeScaleController::SetTimeScaleDesc(TimeScaleDesc desc) {
    if (!desc.isForced && _currentTimeScaleDesc.priority >= desc.priority) return;
    _isDirty = true;
    _startTimeScale = Time::Scale();
    _timer = 0;
    _currentTimeScaleDesc = std::move(desc);
}

void TimeScaleController::Step(float deltaTime) {
    if (!_isDirty) return;
    const TimeScaleDesc& desc = _currentTimeScaleDesc;
    // A negative or NaN duration leaves the request pending.
    if (!(desc.duration >= 0)) return;
    _timer += deltaTime;
    // A transition of no length is at its end at once, even in a frame of no length.
    float t = desc.duration > 0 ? _timer / desc.duration : 1.0f;
    if (desc.curve) t = desc.curve->Evaluate(t);
    t = Clamp01(t);
    Time::SetScale(_startTimeScale + (desc.resultTimeScale - _startTimeScale) * t);
    if (desc.duration <= _timer) _isDirty = false;
}

}  // namespace julienne
