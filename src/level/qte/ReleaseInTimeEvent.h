#pragma once

#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Observable.h"
#include "engine/serialization/Assets.h"
#include "foundation/util/MinMax.h"

namespace julienne {

class Archive;

/// A timing bar with one correct and one perfect window. Times are seconds.
struct ReleaseInTimeEventDesc {
    /// The least linear progress at which owners accept an action (compared strictly).
    float minThreshold = 0;
    float correctTimeDelay = 0;
    float correctTimeDuration = 0;
    /// From 0 to 1; must be positive.
    float generalDuration = 0;
    float perfectTimeDelay = 1;
    float perfectTimeDuration = 0.4f;
    /// The blender's fill bands; the event does not read them.
    MinMaxFloat correctSpaceFactor;
    MinMaxFloat perfectSpaceFactor;
    /// Maps the linear progress to the cursor.
    Curve timerCurve;

    void Fields(Archive& archive);
};

/// Presets of timing bars, one picked at random per use.
class ReleaseInTimeEvents : public Asset {
public:
    std::vector<std::shared_ptr<ReleaseInTimeEventDesc>> releaseInTimeEventsPresets;

    const std::vector<std::shared_ptr<ReleaseInTimeEventDesc>>& ReleaseInTimeEventsPresets() const {
        return releaseInTimeEventsPresets;
    }
    void Fields(Archive& archive) override;
};

/// Keeps time for one run of a timing bar and tells where the cursor is and which window it lies in. Single use.
class ReleaseInTimeEvent {
public:
    NESTED_NAMED_ENUM(State, None = 0, InCorrectTime = 1, OutCorrectTime = 2, CompleteFilling = 3, PerfectTime = 4);

    static constexpr float MIN_THRESHOLD = 0.1f;

    /// Shared with the preset, never changed here.
    void Initialize(std::shared_ptr<const ReleaseInTimeEventDesc> desc) { _releaseInTimeEventDesc = std::move(desc); }
    const ReleaseInTimeEventDesc& GetReleaseInTimeEventDesc() const { return *_releaseInTimeEventDesc; }
    float Timer() const { return _timer; }

    /// A one-way run. It completes when the timer reaches the duration, and then freezes; a duration of 0 or less
    /// completes in the first call, with the cursor at the end.
    void Update(float deltaTime);
    /// A back-and-forth run that never completes.
    void UpdatePingPong(float deltaTime);

    // Window bounds as shares of the duration; the "Duration" ones are the windows' ends.
    float RelativeCorrectTimeDelay() const;
    float RelativeCorrectTimeDuration() const;
    float RelativePerfectTimeDelay() const;
    float RelativePerfectTimeDuration() const;
    // The same through the curve: where the cursor stands when the time reaches them.
    float RelativeCurvedCorrectTimeDelay() const;
    float RelativeCurvedCorrectTimeDuration() const;
    float RelativeCurvedPerfectTimeDelay() const;
    float RelativeCurvedPerfectTimeDuration() const;

    Observable<float> RelativeProgress{0};
    Observable<float> RelativeCurvedProgress{0};
    Observable<State> CurrentState{State::None};

private:
    float Share(float seconds) const;
    float Curved(float share) const { return _releaseInTimeEventDesc->timerCurve.Evaluate(share); }

    std::shared_ptr<const ReleaseInTimeEventDesc> _releaseInTimeEventDesc = std::make_shared<ReleaseInTimeEventDesc>();
    float _timer = 0;
};

}  // namespace julienne
