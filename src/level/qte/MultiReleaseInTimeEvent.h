#pragma once

#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Observable.h"
#include "engine/serialization/Assets.h"

namespace julienne {

class Archive;

/// A timing bar with several correct windows, each naming the pan animations that a hit in it may play.
struct MultiReleaseInTimeEventDesc {
    NESTED_NAMED_ENUM(AnimationType, Toss = 0, SwipeRight = 1, SwipeLeft = 2);

    struct Event {
        /// Seconds.
        float correctTimeDelay = 0;
        float correctTimeDuration = 0;
        std::vector<AnimationType> quickTimeEventType;

        void Fields(Archive& archive);
    };

    /// Seconds; must be positive.
    float generalDuration = 0;
    Curve timerCurve;
    std::vector<Event> events;

    void Fields(Archive& archive);
};

class MultiReleaseInTimeEvents : public Asset {
public:
    std::vector<std::shared_ptr<MultiReleaseInTimeEventDesc>> multiReleaseInTimeEventsPresets;

    const std::vector<std::shared_ptr<MultiReleaseInTimeEventDesc>>& MultiReleaseInTimeEventsPresets() const {
        return multiReleaseInTimeEventsPresets;
    }
    void Fields(Archive& archive) override;
};

/// Keeps time for one run of a multi-window bar. The windows are plain shares of the duration; the curve moves only
/// the cursor. Single use.
class MultiReleaseInTimeEvent {
public:
    NESTED_NAMED_ENUM(State, None = 0, InCorrectTime = 1, OutCorrectTime = 2, CompleteFilling = 3);

    /// One window, made on demand.
    struct EventTime {
        int id = -1;
        MultiReleaseInTimeEventDesc::AnimationType quickTimeEventType =
            MultiReleaseInTimeEventDesc::AnimationType::Toss;
        /// Start and end of the window as shares of the duration.
        float relativeCurvedCorrectTimeDelay = 0;
        float relativeCurvedCorrectTimeDuration = 0;
    };

    static constexpr float MIN_THRESHOLD = 0;

    void Initialize(std::shared_ptr<const MultiReleaseInTimeEventDesc> desc) { _desc = std::move(desc); }
    const MultiReleaseInTimeEventDesc& GetMultiReleaseInTimeEventDesc() const { return *_desc; }
    float Timer() const { return _timer; }

    /// Completes when the timer reaches the duration, at once for a duration of 0 or less, and then freezes.
    void Update(float deltaTime);
    /// A new list on every call; each window's animation is drawn anew from the shared random generator.
    std::vector<EventTime> EventsTimes() const;
    /// The first window holding `relativeTime`, bounds included.
    bool TryGetQuickTimeEventDesc(float relativeTime, EventTime& eventTime, bool& isLast) const;

    Observable<float> RelativeProgress{0};
    Observable<float> RelativeCurvedProgress{0};
    Observable<State> CurrentState{State::None};

private:
    float Share(float seconds) const;

    std::shared_ptr<const MultiReleaseInTimeEventDesc> _desc = std::make_shared<MultiReleaseInTimeEventDesc>();
    float _timer = 0;
};

}  // namespace julienne
