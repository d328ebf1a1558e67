/*
 * Builds an animator's graph of layers, states and transitions through chained calls that write
 * into one shared controller. Calls act on what was added last: states and transitions go to the
 * newest layer; conditions, exit time and blend go to that layer's newest transition. Order
 * therefore matters: a layer's states come before the transitions that name them.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace julienne {

// Searches from the front, so of two states with the same name the first is found.
int AnimatorLayer::FindState(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

AnimatorController::Builder AnimatorController::Build() { return {}; }

AnimatorController::Builder::Builder() : _controller(std::make_shared<AnimatorController>()) {}

AnimatorController::Builder& AnimatorController::Builder::Layer(std::string name) {
    _controller->layers.push_back({std::move(name)});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::State(std::string name, AnimationClipPtr clip, float speed) {
    LastLayer().states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Transition(std::string from, std::string to) {
    AnimatorLayer& layer = LastLayer();
    // The braces copy both names, so the originals are still whole for the moves below. An empty
    // name is skipped, which lets `FromAny` through; an unknown one is logged, but the transition
    // is added all the same.
    for (const std::string& state : {from, to}) {
        if (!state.empty() && layer.FindState(state) < 0) {
            Log::Error("animator layer \"{}\" has no state \"{}\" for a transition", layer.name, state);
        }
    }
    layer.transitions.push_back({std::move(from), std::move(to)});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::FromAny(std::string to) {
    return Transition({}, std::move(to));
}

AnimatorController::Builder& AnimatorController::Builder::OnTrigger(std::string trigger) {
    LastTransition().conditions.push_back({std::move(trigger), true, true});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::When(std::string boolean, bool value) {
    LastTransition().conditions.push_back({std::move(boolean), false, value});
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::AtExit(float normalisedTime) {
    LastTransition().exitTime = normalisedTime;
    return *this;
}

AnimatorController::Builder& AnimatorController::Builder::Blend(float seconds) {
    LastTransition().blendSeconds = std::max(seconds, 0.0f);
    return *this;
}

// Shares the graph instead of copying it, so later calls on this builder still change the
// controller handed out.
AnimatorControllerPtr AnimatorController::Builder::Done() { return _controller; }

AnimatorLayer& AnimatorController::Builder::LastLayer() {
    if (_controller->layers.empty()) _controller->layers.push_back({"Base Layer"});
    return _controller->layers.back();
}

AnimatorTransition& AnimatorController::Builder::LastTransition() {
    AnimatorLayer& layer = LastLayer();
    // Looks at the newest layer alone: right after `Layer`, a condition needs a new transition
    // even when earlier layers have some.
    if (layer.transitions.empty()) Fatal("an animator condition or blend needs a transition before it");
    return layer.transitions.back();
}

}  // namespace julienne
