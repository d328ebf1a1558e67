/*
 * Plays tweens and nested timelines as one, each at its own delay, toward the end or back.
 * Starting a run snaps the entries to the state it departs from, passes them their delays and
 * enables this component. `OnUpdate` then only watches: once no entry is busy, it raises the event
 * of the state reached and loops, turns round or rests. The immediate setters jump there instead,
 * ending the run without raising this timeline's own events.
 */
#include "foundation/tween/MBTweenAnimation.h"

#include <algorithm>

#include "engine/scene/Copy.h"

namespace julienne {

float MBTweenAnimation::TotalDuration() {
    // A negative value means not computed yet, or nothing to measure. The result is the latest end
    // among the entries: a tween of 1 s at 0.5 and a nested timeline of 2 s at 1 give 3. Changing
    // a duration or extending a nested timeline does not reset this cache, so do that before the
    // length is first asked for.
    if (_totalDuration >= 0) return _totalDuration;
    float total = _totalDuration;
    for (const TweenEntry& entry : tweens) {
        if (const MBTweenBase* tween = entry.tween) total = std::max(total, entry.delay + tween->duration);
    }
    for (const AnimationEntry& entry : animations) {
        if (MBTweenAnimation* animation = entry.animation) {
            total = std::max(total, entry.delay + animation->TotalDuration());
        }
    }
    _totalDuration = total;
    return _totalDuration;
}

// Reaches the entries present now, through all nested levels; `Add` does not pass the scale on to
// later ones.
void MBTweenAnimation::SetDurationScale(float scale) {
    _durationScale = scale;
    for (const TweenEntry& entry : tweens) {
        if (MBTweenBase* tween = entry.tween) tween->durationScale = scale;
    }
    for (const AnimationEntry& entry : animations) {
        if (MBTweenAnimation* animation = entry.animation) animation->SetDurationScale(scale);
    }
}

void MBTweenAnimation::Add(MBTweenBase& tween, float delay, bool isForwardOnlyTween) {
    tweens.push_back({&tween, delay, isForwardOnlyTween});
    // The new entry may end later than the others, so the length has to be worked out afresh.
    _totalDuration = kUnknownDuration;
}

void MBTweenAnimation::Add(MBTweenAnimation& animation, float delay) {
    animations.push_back({&animation, delay});
    _totalDuration = kUnknownDuration;
}

// With no entries, this and `IsInEndState` both hold.
bool MBTweenAnimation::IsInBeginState() const {
    // Missing entries are skipped here and everywhere else.
    return std::ranges::all_of(tweens, [](const TweenEntry& e) { return !e.tween || e.tween->IsInBeginState(); }) &&
           std::ranges::all_of(animations,
                               [](const AnimationEntry& e) { return !e.animation || e.animation->IsInBeginState(); });
}

bool MBTweenAnimation::IsInEndState() const {
    return std::ranges::all_of(tweens, [](const TweenEntry& e) { return !e.tween || e.tween->IsInEndState(); }) &&
           std::ranges::all_of(animations,
                               [](const AnimationEntry& e) { return !e.animation || e.animation->IsInEndState(); });
}

void MBTweenAnimation::ShowObjects(bool visible) {
    if (Node* root = rootToDeactivate) root->SetActive(visible);
    for (const Ref<Renderer>& renderer : renderersToDeactivate) {
        if (Renderer* live = renderer) live->SetEnabled(visible);
    }
    for (const Ref<Node>& node : additionalsToDeactivate) {
        if (Node* live = node) live->SetActive(visible);
    }
}

void MBTweenAnimation::SetEndState(float delay) {
    ShowObjects(true);
    // The entries' listeners may change the lists: walk them as they were.
    const std::vector<TweenEntry> tweenEntries = tweens;
    for (const TweenEntry& entry : tweenEntries) {
        MBTweenBase* tween = entry.tween;
        if (!tween) continue;
        // Rewinding first makes a replay start from the begin even when the tween is midway or
        // already at its end.
        tween->SetBeginStateImmediately();
        tween->SetEndState(entry.delay + delay, tween->duration);
    }
    const std::vector<AnimationEntry> nested = animations;
    for (const AnimationEntry& entry : nested) {
        MBTweenAnimation* animation = entry.animation;
        if (!animation) continue;
        animation->SetBeginStateImmediately();
        // Delays add up through the levels: a tween at 0.5 inside a timeline nested at 1 starts
        // after 1.5 s. The rewind above has hidden the nested timeline's objects; this call shows
        // them again.
        animation->SetEndState(entry.delay + delay);
    }
    _currentState = AnimationState::AnimationRunningToEndState;
    _isAnimationRunning = true;
    SetEnabled(true);
}

void MBTweenAnimation::SetBeginState(float delay) {
    const float total = TotalDuration();
    const std::vector<TweenEntry> tweenEntries = tweens;
    for (const TweenEntry& entry : tweenEntries) {
        MBTweenBase* tween = entry.tween;
        if (!tween) continue;
        if (entry.isForwardOnlyTween) {
            // Snaps at once, without waiting for `delay` or for its place in the reversed order.
            tween->SetBeginStateImmediately();
            continue;
        }
        tween->SetEndStateImmediately();
        // Mirrors the schedule in time. In a timeline of 3 s, a tween that ran from 0.5 to 1.5 now
        // waits 3 - (0.5 + 1) = 1.5 s and ends at 2.5, as far from the end as it once was from the
        // start.
        tween->SetBeginState(total - (entry.delay + tween->duration) + delay, tween->duration);
    }
    const std::vector<AnimationEntry> nested = animations;
    for (const AnimationEntry& entry : nested) {
        MBTweenAnimation* animation = entry.animation;
        if (!animation) continue;
        animation->SetEndStateImmediately();
        // A nested timeline is mirrored as one block, by its whole length, and reverses its own
        // entries inside that block.
        animation->SetBeginState(total - (animation->TotalDuration() + entry.delay) + delay);
    }
    _currentState = AnimationState::AnimationRunningToBeginState;
    _isAnimationRunning = true;
    SetEnabled(true);
}

void MBTweenAnimation::SetBeginStateImmediately() {
    for (const TweenEntry& entry : std::vector<TweenEntry>(tweens)) {
        if (MBTweenBase* tween = entry.tween) tween->SetBeginStateImmediately();
    }
    for (const AnimationEntry& entry : std::vector<AnimationEntry>(animations)) {
        if (MBTweenAnimation* animation = entry.animation) animation->SetBeginStateImmediately();
    }
    // Hiding comes after the entries have jumped, while `SetEndStateImmediately` shows the objects
    // before.
    ShowObjects(false);
    _currentState = AnimationState::None;
    // It no longer plays, so a timeline that holds this one must not wait for it.
    _isAnimationRunning = false;
    SetEnabled(false);
}

void MBTweenAnimation::SetEndStateImmediately() {
    ShowObjects(true);
    for (const TweenEntry& entry : std::vector<TweenEntry>(tweens)) {
        if (MBTweenBase* tween = entry.tween) tween->SetEndStateImmediately();
    }
    for (const AnimationEntry& entry : std::vector<AnimationEntry>(animations)) {
        if (MBTweenAnimation* animation = entry.animation) animation->SetEndStateImmediately();
    }
    _currentState = AnimationState::None;
    _isAnimationRunning = false;
    SetEnabled(false);
}

void MBTweenAnimation::OnUpdate() {
    if (!_isAnimationRunning) {
        // After a run that is not restarted, the component switches itself off here, one update
        // after the events.
        SetEnabled(false);
        return;
    }
    for (const TweenEntry& entry : tweens) {
        // An enabled tween counts as still playing, which includes one that is waiting out its
        // delay.
        if (entry.tween && entry.tween->Enabled()) return;
    }
    for (const AnimationEntry& entry : animations) {
        if (entry.animation && entry.animation->IsAnimationRunning()) return;
    }
    // Cleared before the events, because a listener may start a new run, whose flag and state
    // would otherwise be overwritten.
    _isAnimationRunning = false;
    _currentState = AnimationState::None;
    if (IsInBeginState()) {
        _onBeginStateSet.Raise();
        if (looping == MBTweenLoopType::Loop) {
            // Loop repeats the same direction: the call snaps to the end and plays back again.
            // PingPong turns round instead.
            SetBeginState(0);
        } else if (looping == MBTweenLoopType::PingPong) {
            SetEndState(0);
        } else {
            // Objects are hidden only when the timeline comes to rest at its begin, not between
            // loops.
            ShowObjects(false);
        }
    } else if (IsInEndState()) {
        _onEndStateSet.Raise();
        if (looping == MBTweenLoopType::Loop) {
            SetEndState(0);
        } else if (looping == MBTweenLoopType::PingPong) {
            SetBeginState(0);
        }
    }
}

// `source` must be an `MBTweenAnimation`, as the cast is unchecked. The run in progress and the
// cached length are not copied.
void MBTweenAnimation::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MBTweenAnimation&>(source);
    rootToDeactivate = map(other.rootToDeactivate);
    renderersToDeactivate = map(other.renderersToDeactivate);
    animations = other.animations;
    // Copying the list brings the delays along but leaves the references on the source's objects;
    // each is then translated through the map, or the copy would drive the source's timelines.
    for (AnimationEntry& entry : animations) entry.animation = map(entry.animation);
    tweens = other.tweens;
    for (TweenEntry& entry : tweens) entry.tween = map(entry.tween);
    looping = other.looping;
    additionalsToDeactivate = map(other.additionalsToDeactivate);
    _durationScale = other._durationScale;
}

}  // namespace julienne
