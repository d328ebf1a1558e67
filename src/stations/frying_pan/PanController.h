#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "foundation/util/MinMax.h"
#include "input/IInteractable.h"
#include "level/qte/QuickTimeEvent.h"
#include "level/tableware/TablewareTypes.h"
#include "stations/frying_pan/IPanControllerStrategy.h"

namespace julienne {

class Animator;
class AnimationEventController;
class Pan;
class PanMotion;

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
    /// Rebuilds the gesture game's events from `descs` when that game is current; otherwise nothing.
    void SetQuickTimeEvents(const std::vector<QuickTimeEventDesc>& descs);
    /// Moves the controller's own object to the target's pose over the settings' duration, eased by their curve, and
    /// then calls back. Stops the controller's running routines first.
    void TranslateTo(const Node& target, const TranslateSettings& settings, Callback onFinishCallback);
    /// The same along a curve from the current position through the targets' positions (quadratic for two targets,
    /// else cubic through the first three), turning towards the last target's rotation.
    void TranslateTo(const std::vector<Node*>& targets, const TranslateSettings& settings, Callback onFinishCallback);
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
    Routine TranslateRoutine(std::vector<Vector3> points, Quaternion endRotation, TranslateSettings settings,
                             Callback onFinishCallback);

    IPanControllerStrategy* _currentStrategy = nullptr;
    Event<> _noCompletion;
    std::string _lastAnimation;
    bool _idle = false;
};

}  // namespace julienne
