#pragma once

#include <optional>

#include "engine/math/Curve.h"

namespace julienne {

/// One request to move the game's time scale.
struct TimeScaleDesc {
    /// Replaces the request in force whatever the priorities.
    bool isForced = false;
    /// Unless forced, it must be strictly higher than the priority in force.
    int priority = 0;
    float resultTimeScale = 1;
    /// Unscaled seconds.
    float duration = 0;
    /// Maps the share of the duration to the share of the way; linear when absent.
    std::optional<Curve> curve;
};

/// Moves the engine's time scale to a requested value over a requested time, by priority. The priority in force stays
/// that of the last accepted request after its transition ends; only a forced request can lower it.
class TimeScaleController {
public:
    /// Starts with a forced request of priority 0 for `currentTimeScale` and no duration, done on the first step.
    explicit TimeScaleController(float currentTimeScale);

    void SetTimeScaleDesc(TimeScaleDesc desc);
    /// One frame of `deltaTime` unscaled seconds.
    void Step(float deltaTime);

    const TimeScaleDesc& CurrentTimeScaleDesc() const { return _currentTimeScaleDesc; }
    bool IsDirty() const { return _isDirty; }

private:
    TimeScaleDesc _currentTimeScaleDesc;
    float _startTimeScale = 0;
    float _timer = 0;
    bool _isDirty = true;
};

}  // namespace julienne
