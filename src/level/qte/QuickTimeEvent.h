#pragma once

#include <memory>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/math/Vector.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/serialization/Assets.h"
#include "level/qte/ReleaseInTimeEvent.h"

namespace julienne {

class Archive;

NAMED_ENUM(QuickTimeEventType, None = 0, SwipeUp = 1, SwipeRight = 2, SwipeLeft = 3, SwipeDown = 4, Tap = 5);

/// A gesture prompt: within its time limit the player must make its gesture. It times itself out and judges the
/// gesture; the pan's strategies start it, hand it the pointer and listen to the outcome.
///
/// It takes the pointer the way the player controller's receivers do (`PointerDown`, `Drag`, `PointerUp` with a
/// screen position in pixels, y up).
class QuickTimeEvent : public Component {
public:
    Event<> onStartEvent;
    Event<> onCompleteEvent;
    Event<> onFailEvent;

    Event<>& OnStartEvent() { return onStartEvent; }
    Event<>& OnCompleteEvent() { return onCompleteEvent; }
    Event<>& OnFailEvent() { return onFailEvent; }

    /// Seconds since the run started; may pass the limit by up to a frame.
    const Observable<float>& EventTimer() const { return _eventTimer; }
    /// The timer over the limit.
    const Observable<float>& EventRelativeTimer() const { return _eventRelativeTimer; }

    virtual QuickTimeEventType EventType() const = 0;
    /// Where the gesture began, when a press is already held at the start.
    virtual void SetStartInput(Vector3 position) = 0;
    virtual void PointerDown(Vector3 position) = 0;
    virtual void Drag(Vector3 position) = 0;
    virtual void PointerUp(Vector3 position) = 0;

    /// Starts a run of that many seconds. A run still going is stopped first, without an outcome.
    void StartEvent(float eventDuration);
    /// Each reports its outcome once to the listeners, clears both outcome events and ends the run.
    void CompleteEvent();
    void FailEvent();
    /// Ends the run and clears all three events, reporting nothing.
    void StopEvent();
    bool IsRunning() const { return _updateDisposable.IsActive(); }

    void OnDestroy() override { StopEvent(); }

private:
    void SetTimer(float value);

    Subscription _updateDisposable;
    float _eventDuration = 1;
    Observable<float> _eventTimer{0};
    Observable<float> _eventRelativeTimer{0};
};

/// A swipe in one direction, longer than a share of the screen.
class SwipeQuickTimeEvent : public QuickTimeEvent {
public:
    /// Percent of the screen's height, or of its width for the right swipe.
    float swipeDistancePercent = 15;

    void SetStartInput(Vector3 position) override { _verticalOffset = position; }
    void PointerDown(Vector3 position) override { _verticalOffset = position; }
    void Drag(Vector3 position) override { _horizontalOffset = position; }
    void PointerUp(Vector3 position) override;
    /// Pixels, fixed at creation.
    float SwipeDistance() const { return _swipeDistance; }

    void OnCreate() override;

private:
    Vector3 _verticalOffset;
    Vector3 _horizontalOffset;
    float _swipeDistance = 0;
};

class SwipeUpQuickTimeEvent final : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeUp; }
};
class SwipeRightQuickTimeEvent final : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeRight; }
};
class SwipeLeftQuickTimeEvent final : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeLeft; }
};
class SwipeDownQuickTimeEvent final : public SwipeQuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::SwipeDown; }
};

/// Completes on any press, running or not.
class TapQuickTimeEvent final : public QuickTimeEvent {
public:
    QuickTimeEventType EventType() const override { return QuickTimeEventType::Tap; }
    void SetStartInput(Vector3) override {}
    void PointerDown(Vector3) override { CompleteEvent(); }
    void Drag(Vector3) override {}
    void PointerUp(Vector3) override {}
};

struct QuickTimeEventDesc {
    QuickTimeEventType quickTimeEventType = QuickTimeEventType::None;
    /// Seconds before the prompt starts, and its time limit.
    float delay = 0;
    float duration = 0;

    void Fields(Archive& archive);
};

struct QuickTimeEventsPreset {
    /// In play order.
    std::vector<QuickTimeEventDesc> quickTimeEventDescs;

    void Fields(Archive& archive);
};

class QuickTimeEvents : public Asset {
public:
    std::vector<QuickTimeEventsPreset> quickTimeEventsPresets;

    const std::vector<QuickTimeEventsPreset>& QuickTimeEventsPresets() const { return quickTimeEventsPresets; }
    void Fields(Archive& archive) override;
};

struct QuickTimeEventsPairDesc {
    QuickTimeEventDesc quickTimeEvent;
    ReleaseInTimeEventDesc releaseInTimeEventDesc;

    void Fields(Archive& archive);
};

struct QuickTimeEventsPairsPresets {
    std::vector<QuickTimeEventsPairDesc> quickTimeEventsPairsPresets;

    void Fields(Archive& archive);
};

class QuickTimeEventsPairs : public Asset {
public:
    std::vector<julienne::QuickTimeEventsPairsPresets> quickTimeEventsPairsPresets;

    const std::vector<julienne::QuickTimeEventsPairsPresets>& QuickTimeEventsPairsPresets() const {
        return quickTimeEventsPairsPresets;
    }
    void Fields(Archive& archive) override;
};

/// A description bound to the prompt that plays it.
struct QuickTimeEventInfo {
    Ref<QuickTimeEvent> quickTimeEvent;
    float delay = 0;
    float duration = 0;
};

struct QuickTimeEventsPair {
    QuickTimeEventInfo quickTimeEvent;
    std::shared_ptr<ReleaseInTimeEvent> releaseInTimeEvent;
};

/// Raised by a pan strategy when it picks the next prompt.
using QuickTimeEventInfoEvent = Event<const QuickTimeEventInfo&>;

}  // namespace julienne
