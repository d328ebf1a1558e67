#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace julienne {

/// A clip as a layer plays it.
struct AnimatorState {
    std::string name;
    AnimationClipPtr clip;
    /// Multiplies the animator's speed; negative plays backwards.
    float speed = 1;
};

/// What a transition waits for: a trigger, which it consumes, or a bool with a value.
struct AnimatorCondition {
    std::string parameter;
    bool isTrigger = true;
    bool value = true;
};

struct AnimatorTransition {
    /// Empty: from any state but `to` itself.
    std::string from;
    std::string to;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// When set, it waits until the source has played this much of its clip: 1 is once through.
    std::optional<float> exitTime;
    /// Seconds over which the two states are blended.
    float blendSeconds = 0.1f;
};

/// States and the transitions between them. Layers are applied in order; a later one overrides what it animates.
struct AnimatorLayer {
    std::string name;
    /// The first is where the layer starts.
    std::vector<AnimatorState> states;
    /// Tried in order; the first that holds is taken.
    std::vector<AnimatorTransition> transitions;

    /// -1 when there is no such state.
    int FindState(std::string_view state) const;
};

/// The authored graph that animators share.
class AnimatorController {
public:
    std::vector<AnimatorLayer> layers;

    class Builder;
    static Builder Build();
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// Authoring in code. State and transition calls go to the last layer; condition and blend calls to the last
/// transition:
/// `AnimatorController::Build().Layer("Base").State("Idle", idle).State("Toss", toss)
///      .Transition("Idle", "Toss").OnTrigger("PlayToss").Transition("Toss", "Idle").AtExit(1).Blend(0.2f)`.
class AnimatorController::Builder {
public:
    Builder();

    Builder& Layer(std::string name);
    Builder& State(std::string name, AnimationClipPtr clip, float speed = 1);
    Builder& Transition(std::string from, std::string to);
    /// A transition from any state.
    Builder& FromAny(std::string to);
    Builder& OnTrigger(std::string trigger);
    Builder& When(std::string boolean, bool value = true);
    Builder& AtExit(float normalisedTime = 1);
    Builder& Blend(float seconds);

    AnimatorControllerPtr Done();
    operator AnimatorControllerPtr() { return Done(); }

private:
    AnimatorLayer& LastLayer();
    AnimatorTransition& LastTransition();

    std::shared_ptr<AnimatorController> _controller;
};

}  // namespace julienne
