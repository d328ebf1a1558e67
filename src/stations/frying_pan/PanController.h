#pragma once

#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "foundation/util/MinMax.h"
#include "input/IInteractable.h"
#include "stations/frying_pan/IPanControllerStrategy.h"

namespace julienne {

class Animator;
class AnimationEventController;
class Pan;
class PanMotion;
class QuickTimeEvent;

/// Stands between the frying-pan stage and the pan's strategies: holds the current strategy, forwards input and the
/// stage's start and stop to it, plays the pan's animations and turns the animations' toss events into impulses.
class PanController : public Component, public IInteractable {
public:
    static constexpr const char* kPlayIdle = "PlayIdle";
    static constexpr const char* kPlayToss = "PlayToss";
    static constexpr const char* kPlaySwipeRight = "PlaySwipeRight";
    static constexpr const char* kPlaySwipeLeft = "PlaySwipeLeft";
    static constexpr const char* kPlayError = "PlayError";

    Ref<Pan> pan;
    /// May be null: then the animations are only the tosses' impulses, which no event carries.
    Ref<julienne::Animator> animator;
    Ref<julienne::AnimationEventController> animationEventController;
    /// Plays the clips in code where no animator is set.
    Ref<PanMotion> motion;
    /// One template per gesture type.
    std::vector<Ref<QuickTimeEvent>> quickTimeEvents;

    Pan* CurrentPan() const { return pan; }
    IPanControllerStrategy* CurrentPanControllerStrategy() const { return _currentStrategy; }
    void SetPanControllerStrategy(IPanControllerStrategy* strategy) { _currentStrategy = strategy; }
    const std::vector<Ref<QuickTimeEvent>>& QuickTimeEvents() const { return quickTimeEvents; }
    /// The current strategy's; an event nobody raises when there is none.
    Event<>& OnQuickTimeEventsCompleted();

    void StartInteract();
    void StopInteract();

    void PointerDown(Vector3 position) override;
    void Drag(Vector3 position) override;
    void PointerUp(Vector3 position) override;

    void PlayIdleAnimation();
    void StopAnimate();
    void PlayTossAnimation();
    void PlaySwipeRightAnimation();
    void PlaySwipeLeftAnimation();
    void PlayErrorAnimation();
    void Toss(MinMaxFloat pushForce, MinMaxFloat pushTilt);
    /// Reads a toss record from an animation event's text; other texts are ignored.
    void OnAnimationEvent(const std::string& text);
    /// The last animation asked for, for tests and the debug view.
    const std::string& LastAnimation() const { return _lastAnimation; }
    bool IsIdlePlaying() const { return _idle; }

    void OnCreate() override;

private:
    void Trigger(const char* name);

    IPanControllerStrategy* _currentStrategy = nullptr;
    Event<> _noCompletion;
    std::string _lastAnimation;
    bool _idle = false;
};

}  // namespace julienne
