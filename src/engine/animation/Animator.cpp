/*
 * Plays the states of a controller's layers and writes the resulting poses to nodes at or below
 * the animator's own. Rebind ties curve paths to nodes and records their rest poses, and must run
 * again when the controller changes, since layers and bindings are built from it. Each Update
 * advances the layers, takes transitions and then applies the poses. Events passed on the way
 * collect in `_pending` and go out only after the poses are written, so receivers find the nodes
 * already moved. Restart resets the layers but keeps triggers and bools.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/ClipEventReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

// Distinct bits let one mask record which properties of a part were driven, so that Apply leaves
// the others alone.
enum PropertyBit : unsigned { kPosition = 1, kRotation = 2, kScale = 4, kActive = 8 };

/// A loop of many turns in one step fires its events at most this often.
constexpr int kMostEventsAStep = 256;

unsigned BitOf(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position: return kPosition;
        case AnimatedProperty::Rotation: return kRotation;
        case AnimatedProperty::LocalScale: return kScale;
        case AnimatedProperty::Active: return kActive;
    }
    return 0;
}

/// A child by its path of names; the node itself for an empty path.
Node* Resolve(Node& root, std::string_view path) {
    // For "Body/Lid" the walk finds the child "Body", then "Lid" among its children. Where
    // siblings share a name the first is taken, and a missing name ends the walk with null.
    Node* node = &root;
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Node* next = nullptr;
        for (Node* child : node->Children()) {
            if (child->Name() == name) {
                next = child;
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

/// The events of `clip` whose times lie between `from` and `to`, in the order of passing. The end moved to is
/// included, the end moved from only with `includeStart`, so that an event fires once however the time is cut up.
void Passed(const AnimationClip& clip, float from, float to, bool includeStart, std::vector<ClipEvent>& out) {
    if (from == to || clip.events.empty()) return;
    const bool forward = to > from;
    const float low = forward ? from : to;
    const float high = forward ? to : from;
    auto inside = [&](float t) {
        // Leaving out the starting time prevents double firing: with steps from 0 to 0.4 and from
        // 0.4 to 0.8, an event at 0.4 belongs to the first step alone.
        const bool atFrom = t == from;
        return t >= low && t <= high && (!atFrom || includeStart);
    };
    std::vector<std::pair<float, const ClipEvent*>> passed;
    if (clip.loop && clip.length > 0) {
        const float length = clip.length;
        for (const ClipEvent& event : clip.events) {
            // Looping time is not wrapped, so an event recurs at its time plus k lengths, and k
            // starts at the first turn not before `low`. With length 2, an event at 0.5 and a move
            // from 3 to 7, k starts at ceil(1.25) = 2, giving 4.5 and 6.5; 8.5 is past the end.
            for (float k = std::ceil((low - event.time) / length); static_cast<int>(passed.size()) < kMostEventsAStep;
                 ++k) {
                const float t = event.time + k * length;
                if (t > high) break;
                if (inside(t)) passed.emplace_back(t, &event);
            }
        }
    } else {
        for (const ClipEvent& event : clip.events) {
            if (inside(event.time)) passed.emplace_back(event.time, &event);
        }
    }
    // Looped events were gathered event by event, not turn by turn, so they must be sorted by
    // time, downwards when playing backwards. The stable sort keeps clip order for equal times.
    std::ranges::stable_sort(
        passed, [&](const auto& a, const auto& b) { return forward ? a.first < b.first : a.first > b.first; });
    for (const auto& [time, event] : passed) out.push_back(*event);
}

float Length(const AnimatorState& state) { return state.clip ? state.clip->length : 0.0f; }
bool Loops(const AnimatorState& state) { return state.clip && state.clip->loop; }

}  // namespace

void Animator::SetController(AnimatorControllerPtr next) {
    controller = std::move(next);
    Rebind();
}

void Animator::Rebind() {
    _bindings.clear();
    _bindingByPath.clear();
    if (controller) {
        for (const AnimatorLayer& layer : controller->layers) {
            for (const AnimatorState& state : layer.states) {
                if (!state.clip) continue;
                for (const TransformCurve& curve : state.clip->curves) {
                    // A path is bound once however many clips use it, so all states share one
                    // index for that node.
                    if (_bindingByPath.contains(curve.path)) continue;
                    Node* node = Resolve(GetNode(), curve.path);
                    if (!node) {
                        Log::Warning("animator on \"{}\": clip \"{}\" animates \"{}\", which is missing",
                                     GetNode().Name(), state.clip->name, curve.path);
                    }
                    // A missing node is bound as well, with a null node. The warning thus comes
                    // once per path, and Apply passes over the entry.
                    _bindingByPath.emplace(curve.path, static_cast<int>(_bindings.size()));
                    Binding binding{node};
                    if (node) {
                        // The rest pose is whatever the node holds at this moment, including any
                        // pose that has already been written to it.
                        binding.position = node->LocalPosition();
                        binding.rotation = node->LocalRotation();
                        binding.scale = node->LocalScale();
                        binding.active = node->ActiveSelf();
                    }
                    _bindings.push_back(binding);
                }
            }
        }
    }
    // Layer progress holds state indices into the controller, so it is started afresh along with
    // the bindings.
    Restart();
}

void Animator::SetTrigger(std::string_view trigger) { _triggers[std::string(trigger)] = true; }
void Animator::ResetTrigger(std::string_view trigger) { _triggers[std::string(trigger)] = false; }

bool Animator::GetTrigger(std::string_view trigger) const {
    const auto found = _triggers.find(std::string(trigger));
    return found != _triggers.end() && found->second;
}

void Animator::SetBool(std::string_view name, bool value) { _bools[std::string(name)] = value; }

bool Animator::GetBool(std::string_view name) const {
    const auto found = _bools.find(std::string(name));
    return found != _bools.end() && found->second;
}

void Animator::Play(std::string_view state, int layer) {
    if (!controller || layer < 0 || layer >= static_cast<int>(_layers.size())) return;
    // Asking for the state already playing leaves its time alone, so this can be called every
    // frame. During a blend the call goes through, which cuts the blend short and starts the state
    // from 0.
    if (CurrentState(layer) == state && !IsInTransition(layer)) return;
    Play(state, layer, 0);
}

void Animator::Play(std::string_view state, int layer, float normalisedTime) {
    if (!controller || layer < 0 || layer >= static_cast<int>(_layers.size())) {
        Log::Error("animator on \"{}\" has no layer {}", GetNode().Name(), layer);
        return;
    }
    const int index = controller->layers[layer].FindState(state);
    if (index < 0) {
        Log::Error("animator on \"{}\" has no state \"{}\"", GetNode().Name(), state);
        return;
    }
    LayerState& playing = _layers[layer];
    const AnimatorState& target = controller->layers[layer].states[index];
    // The normalised time is a share of the clip: 0.5 of a 2-second clip is 1 second.
    const float time = normalisedTime * Length(target);
    // Moving within the current state goes through Move and so fires the events in between.
    // Jumping to another state, or out of a blend, fires none of the events skipped.
    if (playing.current.state == index && playing.blendSeconds == 0) {
        Move(target, playing.current, time);
        return;
    }
    playing = {};
    // The last field is includeStart: an event lying exactly at the starting time still fires with
    // the first move.
    playing.current = {index, Loops(target) ? time : Clamp(time, 0, Length(target)), true};
}

std::string Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return {};
    const AnimatorState* state = StateOf(layer, _layers[layer].current);
    return state ? state->name : std::string();
}

float Animator::NormalizedTime(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) return 0;
    const Playing& current = _layers[layer].current;
    const AnimatorState* state = StateOf(layer, current);
    if (!state) return 0;
    const float length = Length(*state);
    // The time of a loop keeps growing, so 2.5 means halfway through the third turn. A state
    // without length counts as fully played.
    return length > 0 ? current.time / length : 1.0f;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[layer].blendSeconds > 0;
}

void Animator::Update(float seconds) {
    if (!controller) return;
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) {
        LayerState& state = _layers[layer];
        Advance(layer, state.current, seconds);
        if (state.blendSeconds > 0) {
            // The outgoing state keeps running while it fades, so its events still fire during the
            // blend.
            Advance(layer, state.previous, seconds);
            state.blendTime += seconds;
            // A blendSeconds of zero is the mark for "no blend" that Play, IsInTransition and
            // Apply test.
            if (state.blendTime >= state.blendSeconds) state.blendSeconds = state.blendTime = 0;
        }
        // No transition is considered during a blend, but one may follow in the very update that
        // ends it. The state it enters stays at time 0 until the next update.
        if (state.blendSeconds == 0) TakeTransition(layer);
    }
    Apply();

    // Receivers may play other states or set triggers; what they cause waits for the next sampling.
    const std::vector<ClipEvent> events = std::exchange(_pending, {});
    if (events.empty()) return;
    const std::vector<ClipEventReceiver*> receivers = GetNode().GetAll<ClipEventReceiver>();
    for (const ClipEvent& event : events) {
        for (ClipEventReceiver* receiver : receivers) receiver->OnClipEvent(event);
    }
}

void Animator::OnCreate() { Rebind(); }

// Enabling the animator again returns each layer to its first state at time 0 and drops
// undelivered events.
void Animator::OnEnable() { Restart(); }

// Engine::Step runs late updates after the ordinary ones, so a trigger set in an update can act in
// the same frame.
void Animator::OnLateUpdate() { Update(Time::Delta()); }

void Animator::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Animator&>(source);
    // Bindings and layer progress are not copied: the bindings refer to the source's nodes, and
    // the copy gets its own through Rebind.
    controller = other.controller;
    speed = other.speed;
    _triggers = other._triggers;
    _bools = other._bools;
}

// Gives null for no controller or a state index out of range. The layer itself is not checked, so
// callers must pass one that exists in `_layers`.
const AnimatorState* Animator::StateOf(int layer, const Playing& playing) const {
    if (!controller || playing.state < 0) return nullptr;
    const std::vector<AnimatorState>& states = controller->layers[layer].states;
    return playing.state < static_cast<int>(states.size()) ? &states[playing.state] : nullptr;
}

void Animator::Restart() {
    _layers.assign(controller ? controller->layers.size() : 0, {});
    for (size_t layer = 0; layer < _layers.size(); ++layer) {
        // The first authored state is the starting one. A layer without states has nothing for
        // StateOf to return and takes no part in the pose.
        if (!controller->layers[layer].states.empty()) _layers[layer].current = {0, 0, true};
    }
    _pending.clear();
}

void Animator::Advance(int layer, Playing& playing, float seconds) {
    const AnimatorState* state = StateOf(layer, playing);
    if (!state) return;
    // A negative speed gives a negative delta and plays backwards. A delta of zero skips Move, so
    // an event at the start still waits for the first real movement.
    const float delta = seconds * speed * state->speed;
    if (delta != 0) Move(*state, playing, playing.time + delta);
}

void Animator::Move(const AnimatorState& state, Playing& playing, float to) {
    // A clip that does not loop stops at either end, and once there the equality test below keeps
    // its events from firing again. A looping time is left unwrapped so that whole turns can be
    // counted; Sample wraps it.
    if (!Loops(state)) to = Clamp(to, 0, Length(state));
    if (to == playing.time) return;
    if (state.clip) Passed(*state.clip, playing.time, to, playing.includeStart, _pending);
    playing.time = to;
    playing.includeStart = false;
}

void Animator::TakeTransition(int layer) {
    const AnimatorLayer& authored = controller->layers[layer];
    LayerState& state = _layers[layer];
    for (const AnimatorTransition& transition : authored.transitions) {
        // The first transition that holds wins, so their authored order is their priority. Only
        // the winner's triggers are used up; the rest stay set for later updates.
        if (!Holds(transition, state)) continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            if (condition.isTrigger) _triggers[condition.parameter] = false;
        }
        const int target = authored.FindState(transition.to);
        if (target < 0) return;
        // The outgoing state is saved with its current time, so the fade continues from the pose
        // on show. With blendSeconds of 0 it is ignored and the change is a cut.
        state.previous = state.current;
        state.current = {target, 0, true};
        state.blendSeconds = transition.blendSeconds;
        state.blendTime = 0;
        return;
    }
}

bool Animator::Holds(const AnimatorTransition& transition, const LayerState& state) const {
    // The layer index comes from the address of `state`, which must therefore be an element of
    // `_layers` and not a copy.
    const AnimatorLayer& authored = controller->layers[&state - _layers.data()];
    const int target = authored.FindState(transition.to);
    if (target < 0) return false;
    // An empty `from` stands for any state except the target itself, which keeps such a transition
    // from re-entering its own state over and over. A named `from` may lead back to itself.
    if (transition.from.empty() ? target == state.current.state
                                : authored.FindState(transition.from) != state.current.state) {
        return false;
    }
    if (transition.exitTime) {
        const AnimatorState& current = authored.states[state.current.state];
        const float length = Length(current);
        const float played = length > 0 ? state.current.time / length : 1.0f;
        // A clip that stops at its end can never pass more than once through.
        const float needed = Loops(current) ? *transition.exitTime : std::min(*transition.exitTime, 1.0f);
        // Exit times count turns: 1.5 on a looping 2-second clip is reached at 3 seconds, while on
        // a clip that does not loop it is lowered to 1 and reached at the end.
        if (played < needed) return false;
    }
    // With no conditions this is true, leaving the state and exit time to decide. A bool that was
    // never set reads as false, so a condition asking for false holds for it.
    return std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) {
        return condition.isTrigger ? GetTrigger(condition.parameter) : GetBool(condition.parameter) == condition.value;
    });
}

void Animator::Sample(const AnimatorState& state, float time, std::vector<PartPose>& pose) const {
    if (!state.clip) return;
    const AnimationClip& clip = *state.clip;
    const float t = clip.loop ? Repeat(time, clip.length) : Clamp(time, 0, clip.length);
    // Only driven properties are overwritten and marked in the mask; the rest of `pose` keeps what
    // the caller put there, which is the rest pose.
    for (const TransformCurve& curve : clip.curves) {
        const int index = FindBinding(curve.path);
        if (index < 0) continue;
        PartPose& part = pose[index];
        switch (curve.property) {
            case AnimatedProperty::Position: part.position = curve.Evaluate(t); break;
            case AnimatedProperty::Rotation: part.rotation = Quaternion::Euler(curve.Evaluate(t)); break;
            case AnimatedProperty::LocalScale: part.scale = curve.Evaluate(t); break;
            case AnimatedProperty::Active: part.active = curve.IsActiveAt(t); break;
        }
        part.mask |= BitOf(curve.property);
    }
}

void Animator::Apply() {
    const size_t count = _bindings.size();
    // Both sides of a blend start from the rest pose, so a part driven by only one of the two
    // states fades to or from its rest values.
    std::vector<PartPose> rest(count);
    for (size_t i = 0; i < count; ++i) {
        rest[i] = {_bindings[i].position, _bindings[i].rotation, _bindings[i].scale, _bindings[i].active, 0};
    }
    std::vector<PartPose> result(count);
    for (int layer = 0; layer < static_cast<int>(_layers.size()); ++layer) {
        const LayerState& state = _layers[layer];
        const AnimatorState* current = StateOf(layer, state.current);
        if (!current) continue;
        std::vector<PartPose> to = rest;
        Sample(*current, state.current.time, to);
        const AnimatorState* previous = state.blendSeconds > 0 ? StateOf(layer, state.previous) : nullptr;
        if (previous) {
            std::vector<PartPose> from = rest;
            Sample(*previous, state.previous.time, from);
            // The weight is the share of the incoming state: 0.1 seconds into a 0.4-second blend
            // gives 0.25.
            const float weight = Clamp01(state.blendTime / state.blendSeconds);
            for (size_t i = 0; i < count; ++i) {
                to[i].position = Lerp(from[i].position, to[i].position, weight);
                to[i].rotation = Slerp(from[i].rotation, to[i].rotation, weight);
                to[i].scale = Lerp(from[i].scale, to[i].scale, weight);
                // An active flag cannot be blended, so the incoming state decides and the outgoing
                // one counts only where the incoming does not drive it. This must come before the
                // masks are merged, which would hide the difference.
                if (!(to[i].mask & kActive)) to[i].active = from[i].active;
                to[i].mask |= from[i].mask;
            }
        }
        // Layers are combined property by property, a later layer replacing what earlier ones
        // drove. The replacement is complete, with no weighting between layers.
        for (size_t i = 0; i < count; ++i) {
            const unsigned mask = to[i].mask;
            if (mask & kPosition) result[i].position = to[i].position;
            if (mask & kRotation) result[i].rotation = to[i].rotation;
            if (mask & kScale) result[i].scale = to[i].scale;
            if (mask & kActive) result[i].active = to[i].active;
            result[i].mask |= mask;
        }
    }
    for (size_t i = 0; i < count; ++i) {
        Node* node = _bindings[i].node.Get();
        const PartPose& part = result[i];
        // Nodes that were never found or are gone are skipped, as are parts that no current state
        // drives; those keep their present values.
        if (!node || part.mask == 0) continue;
        if (part.mask & kPosition) node->SetLocalPosition(part.position);
        if (part.mask & kRotation) node->SetLocalRotation(part.rotation);
        if (part.mask & kScale) node->SetLocalScale(part.scale);
        // The animator's own node is left active: switching it off would stop the animator itself.
        if ((part.mask & kActive) && node != &GetNode() && node->ActiveSelf() != part.active)
            node->SetActive(part.active);
    }
}

// The -1 for an unbound path tells Sample to skip that curve.
int Animator::FindBinding(const std::string& path) const {
    const auto found = _bindingByPath.find(path);
    return found == _bindingByPath.end() ? -1 : found->second;
}

}  // namespace julienne
