#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

namespace julienne {

/// Plays the clips of a controller on its node and the nodes below it. It samples in the late hooks, after the game's
/// per-frame hooks, so a state played there shows in the same frame. Enabling it starts every layer at its first state.
class Animator : public Component {
public:
    AnimatorControllerPtr controller;
    /// Multiplies every state's speed; at 0 the animator holds its pose, and `Play` at a time scrubs.
    float speed = 1;

    /// Binds a new controller and starts it.
    void SetController(AnimatorControllerPtr next);
    /// Finds the animated nodes again, takes their present pose as the rest pose and starts every layer afresh.
    void Rebind();

    /// Stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool GetTrigger(std::string_view trigger) const;
    void SetBool(std::string_view name, bool value);
    /// False when it has not been set.
    bool GetBool(std::string_view name) const;

    /// Switches at once to the start of `state`, unless it is playing already.
    void Play(std::string_view state, int layer = 0);
    /// Jumps to a share of `state`'s clip. Within the same state this is a move, forwards or backwards, and the
    /// events it passes fire at the next sampling.
    void Play(std::string_view state, int layer, float normalisedTime);

    /// Empty when the layer does not exist.
    std::string CurrentState(int layer = 0) const;
    /// 1 is once through; it keeps growing while a looping clip plays.
    float NormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    /// Advances by `seconds` (times `speed`), applies the pose and delivers the events passed. It runs by itself.
    void Update(float seconds);

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    /// A node that some clip animates, and its pose at the last rebind.
    struct Binding {
        Ref<Node> node;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool active = true;
    };
    struct Playing {
        int state = -1;
        /// Seconds into the clip, counted on through loops.
        float time = 0;
        /// An event at `time` itself still fires on the next move.
        bool includeStart = true;
    };
    struct LayerState {
        Playing current;
        Playing previous;
        /// Seconds into the blend from `previous`; no blend while `blendSeconds` is 0.
        float blendTime = 0;
        float blendSeconds = 0;
    };
    /// Which properties of which bindings a sample sets.
    struct PartPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        bool active = true;
        unsigned mask = 0;
    };

    const AnimatorState* StateOf(int layer, const Playing& playing) const;
    void Restart();
    /// Moves a playing state on, collecting the events it passes.
    void Advance(int layer, Playing& playing, float seconds);
    void Move(const AnimatorState& state, Playing& playing, float to);
    void TakeTransition(int layer);
    bool Holds(const AnimatorTransition& transition, const LayerState& state) const;
    void Sample(const AnimatorState& state, float time, std::vector<PartPose>& pose) const;
    void Apply();
    int FindBinding(const std::string& path) const;

    std::vector<Binding> _bindings;
    std::unordered_map<std::string, int> _bindingByPath;
    std::vector<LayerState> _layers;
    std::unordered_map<std::string, bool> _triggers;
    std::unordered_map<std::string, bool> _bools;
    std::vector<ClipEvent> _pending;
};

}  // namespace julienne
