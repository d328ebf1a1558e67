/*
 * Writes numbers to a label, either at once or through the Count routine, which steps once per
 * frame. Both ways go through ShowValue, which also records the number, so the plain SetValue
 * compares with, and AddValue adds to, what is shown at that moment.
 */
#include "ui/counters/UIValueCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "foundation/tween/MTweenAnimation.h"

namespace julienne {
namespace {

Routine Count(Ref<UIValueCounter> counter, int from, int to, float duration, float delay, Callback onFinish) {
    if (delay > 0) co_await WaitSeconds{delay};
    float timer = 0;
    for (;;) {
        if (!counter) co_return;
        timer += Time::Delta();
        // Negated so that a NaN duration ends the counting too; a zero one leaves before the
        // division.
        if (!(timer < duration)) break;
        const float factor = Clamp01(counter->changeValueCurve.Evaluate(timer / duration));
        const float shown = LerpUnclamped(static_cast<float>(from), static_cast<float>(to), factor);
        // From 0 to 10, a factor of 0.55 gives 5.5 and shows 5.
        counter->ShowValue(static_cast<int>(std::floor(shown)));
        co_await NextFrame{};
    }
    // Writes the target itself, as the curve or float rounding could stop short of it.
    counter->ShowValue(to);
    Call(onFinish);
}

void PlayOrJump(MTweenAnimation* animation, bool immediately) {
    if (!animation) return;
    if (immediately) {
        animation->SetBeginState();
        animation->SetEndState();
    } else {
        animation->PlayForwardFromStart();
    }
}

}  // namespace

void UIValueCounter::ShowValue(int value) {
    _prevValue = value;
    if (valueLabel) valueLabel->SetText(std::to_string(value));
}

// The event is raised before the new number is stored, so a listener that reads PrevValue gets the
// old one.
void UIValueCounter::SetValue(int value) {
    (value < _prevValue ? onValueRecession : onValueGrow).Raise();
    ShowValue(value);
}

// The event is raised at the call, before the delay, and is chosen by `from` and `to`, not by the
// number shown.
void UIValueCounter::SetValue(int from, int to, float duration, float delay, Callback onFinishCallback) {
    (to < from ? onValueRecession : onValueGrow).Raise();
    StartRoutine(Count(this, from, to, duration, delay, std::move(onFinishCallback)));
}

void UIValueCounter::AddValue(int value) {
    if (value <= 0) return;
    onValueGrow.Raise();
    // A balance at the int's end (the profile stops there) is shown there, not wrapped round.
    ShowValue(
        static_cast<int>(std::min<std::int64_t>(std::int64_t{_prevValue} + value, std::numeric_limits<int>::max())));
}

void UIValueCounter::Show(bool immediately) { PlayOrJump(showAnimation.Get(), immediately); }

void UIValueCounter::Hide(bool immediately) { PlayOrJump(hideAnimation.Get(), immediately); }

void UIValueCounter::PlayCollectAnimation() {
    if (collectAnimation) collectAnimation->PlayForwardFromStart();
}

}  // namespace julienne
