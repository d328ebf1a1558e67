/*
 * Draws the heat bar from a timer. SetTimer lays out the segments and markers once from the
 * timer's relative bounds, then subscribes so that the cursor, lever and effects follow the heat.
 * Changed bounds therefore show only after another SetTimer call.
 */
#include "stations/frying_pan/PanControllerStrategy5ProgressBar.h"

#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "level/bars/IFillBar.h"

namespace julienne {

namespace {

void Fill(IFillBar* bar, float value) {
    if (bar) bar->UpdateFill(value, true);
}

// Moves the marker sideways only: its local y is kept and its z becomes 0.
void PlaceX(Node* marker, float x) {
    if (!marker) return;
    const Vector3 local = marker->LocalPosition();
    marker->SetLocalPosition({x, local.y, 0});
}

}  // namespace

void PanControllerStrategy5ProgressBar::SetTimer(std::shared_ptr<PanControllerStrategy5Timer> timer) {
    // Dropped first so that the former timer stops moving the cursor. With a null timer the last
    // layout stays on screen.
    _subscriptions.Clear();
    _timer = std::move(timer);
    if (!_timer) return;
    const float correctFrom = _timer->RelativeCorrectSpaceDelay();
    const float perfectFrom = _timer->RelativePerfectSpaceDelay();
    const float perfectTo = _timer->RelativePerfectSpace();
    // Each fill takes a bound measured from the start of the bar, not a zone's own length. The
    // default timings give 0.6, 0.4, 0.67 and 0.33, in this order.
    Fill(perfectSpace, perfectTo);
    Fill(beforePerfectSpace, perfectFrom);
    Fill(correctSpace, _timer->RelativeCorrectSpace());
    Fill(beforeCorrectSpace, correctFrom);

    // Markers in the middles of the too-cold, correct-before-perfect, perfect and after-perfect parts.
    const float w = parentWidth;
    const float h = w * 0.5f;
    // Relative bounds become positions around the bar's centre. With a width of 10 and the default
    // timings, c0 is -1.67, p0 is -1 and p1 is 1, which puts the markers at -3.33, -1.33, 0 and 3.
    const float c0 = w * correctFrom - h;
    const float p0 = w * perfectFrom - h;
    const float p1 = w * perfectTo - h;
    PlaceX(offImage, w * correctFrom * 0.5f - h);
    PlaceX(yellowImage, c0 + (p0 - c0) * 0.5f);
    PlaceX(greenImage, p0 + (p1 - p0) * 0.5f);
    const float xAt = p1 + (h - p1) * 0.5f;
    PlaceX(xImage, xAt);
    // Hides the marker when the last part is too narrow for it: at width 10 that is from x 3.95
    // on, when the perfect zone ends at about 0.79 or later.
    if (xImage && xAt >= h - 1.05f) xImage->SetActive(false);

    PlaceCursor(_timer->RelativeCurvedProgress().Value());
    // Both effects start from a stopped state, and State::None leaves them so.
    if (defaultGrillEffect) defaultGrillEffect->Stop();
    if (higherGrillEffect) higherGrillEffect->Stop();
    using State = PanControllerStrategy5Timer::State;
    _subscriptions.Add(_timer->CurrentState().Subscribe(this, [this](const State& state) {
        auto play = [](ParticleSystem* effect, bool on) {
            if (!effect) return;
            on ? effect->Play() : effect->Stop();
        };
        switch (state) {
            case State::Idle:
                play(defaultGrillEffect, false);
                play(higherGrillEffect, false);
                break;
            case State::InCorrectSpace:
            case State::InPerfectSpace:
                play(defaultGrillEffect, true);
                play(higherGrillEffect, false);
                break;
            case State::OutCorrectSpace:
                play(defaultGrillEffect, false);
                play(higherGrillEffect, true);
                break;
            default: break;
        }
    }));
    _subscriptions.Add(
        _timer->RelativeCurvedProgress().Subscribe(this, [this](const float& progress) { PlaceCursor(progress); }));
}

void PanControllerStrategy5ProgressBar::PlaceCursor(float progress) {
    const float w = progressBarWidth;
    // Progress 0 to 1 spans the bar from its left to its right edge: at width 10, progress 0.25
    // gives x -2.5. The lever turns in proportion, 22.5 of 90 degrees.
    if (cursor) cursor->SetLocalPosition({w * progress - w / 2, 0, 0});
    if (leverTransform) leverTransform->SetLocalRotation(Quaternion::Euler(0, leverMaxAngle * progress, 0));
}

void PanControllerStrategy5ProgressBar::Show(bool /*immediately*/) {
    _shown = true;
    GetNode().SetActive(true);
}

// Both arguments are ignored. The subscriptions stay, so the cursor is still placed while the bar
// is hidden.
void PanControllerStrategy5ProgressBar::Hide(bool /*immediately*/, bool /*fromStart*/) {
    _shown = false;
    GetNode().SetActive(false);
}

}  // namespace julienne
