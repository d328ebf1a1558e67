/*
 * Turns a held finger into rising liquid. A press starts the jug and a timer that runs each frame;
 * a frame advances the timing event, plays the band animations for the present fill and then
 * writes the new fill from the curve. A blend ends when the finger lifts or the timing event
 * reaches its end, and both ways dispose the frame timer before completion is raised.
 */
#include "stations/blender/BlenderController.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "level/bars/IngameProgressBars.h"
#include "stations/blender/Blender.h"
#include "stations/liquid/LiquidController.h"

namespace julienne {

void BlenderController::OnCreate() { _blender = GetNode().Get<Blender>(); }

void BlenderController::OnDestroy() {
    _pressed.Dispose();
    _state.Dispose();
    onBlendComplete.RemoveAll();
}

void BlenderController::SetProgressBar(IngameProgressBar* progressBar) { _progressBar = progressBar; }

// A null preset is replaced by a default-made one, so the rest of the class reads _preset without
// a test.
void BlenderController::SetReleaseInTimeEvent(float /*unused*/, std::shared_ptr<const ReleaseInTimeEventDesc> preset) {
    if (!preset) preset = std::make_shared<ReleaseInTimeEventDesc>();
    _preset = preset;
    _releaseInTimeEvent->Initialize(preset);
    if (Blender* blender = _blender.Get()) {
        blender->SetPerfectSpaceFactor(preset->perfectSpaceFactor);
        blender->SetCorrectSpaceFactor(preset->correctSpaceFactor);
    }
    if (IngameProgressBar* bar = _progressBar.Get()) bar->SetReleaseInTimeEvent(_releaseInTimeEvent);
    // The listener of an earlier preset goes first, or the end of one blend would be handled
    // twice.
    _state.Dispose();
    _state = _releaseInTimeEvent->CurrentState.OnChange(this, [this](const julienne::ReleaseInTimeEvent::State& state) {
        if (state != julienne::ReleaseInTimeEvent::State::CompleteFilling || !_pressed.IsActive()) return;
        // Disposed before the listeners run, so the later lift of the finger finds no active press
        // in PointerUp and does not complete the blend again.
        _pressed.Dispose();
        if (Blender* blender = _blender.Get()) blender->StopBlend();
        Complete();
    });
}

void BlenderController::StartInteract() {
    if (Blender* blender = _blender.Get(); blender && blender->shopMarkersAnimation) {
        blender->shopMarkersAnimation->PlayForwardFromStart();
    }
}

void BlenderController::PointerDown(Vector3 /*position*/) {
    Blender* blender = _blender.Get();
    // A second finger, or a press after the bar has run out, starts nothing more.
    if (!blender || !blender->LiquidController() || _pressed.IsActive()) return;
    if (_releaseInTimeEvent->CurrentState.Value() == julienne::ReleaseInTimeEvent::State::CompleteFilling) return;
    blender->StartBlend();
    const float maxFill = blender->LiquidController()->MaxFillAmount().max;
    std::shared_ptr<const ReleaseInTimeEventDesc> preset = _preset;
    _pressed = Timer::EveryFrame(this, [this, maxFill, preset] { Frame(maxFill, *preset); });
}

void BlenderController::Frame(float maxFill, const ReleaseInTimeEventDesc& preset) {
    Blender* blender = _blender.Get();
    if (!blender || !blender->LiquidController()) return;
    // May complete the blend by time, which scores the fill of the frame before; the rest of this frame still runs.
    _releaseInTimeEvent->Update(Time::Delta());
    // With a duration of 3 and a timer at 1.5 the share is 0.5; a straight curve and a maxFill of
    // 0.8 then give a fill of 0.4. A duration of zero counts as run out, which also avoids the
    // division.
    const float share = preset.generalDuration > 0 ? _releaseInTimeEvent->Timer() / preset.generalDuration : 1.0f;
    // A preset without a curve rises straight.
    float a = preset.timerCurve.IsEmpty() ? share : preset.timerCurve.Evaluate(share);
    if (!std::isfinite(a)) a = 1;
    LiquidController& liquid = *blender->LiquidController();
    // Read before the new fill is written below, so the band animations follow the fill set in the
    // previous frame.
    const float fill = liquid.FillAmount();
    if (blender->PerfectSpaceFactor().ContainsValue(fill)) {
        blender->PlayInPerfectSpaceAnimation();
    } else if (blender->CorrectSpaceFactor().ContainsValue(fill)) {
        blender->PlayOutCPerfectSpaceAnimation();
        blender->PlayInCorrectSpaceAnimation();
    } else {
        blender->PlayOutCorrectSpaceAnimation();
        blender->PlayOutCPerfectSpaceAnimation();
    }
    liquid.SetFillAmount(Clamp01(a) * maxFill);
    liquid.SetParticleColor(blender->BlendEffect(), liquid.LiquidColor(), liquid.LiquidTransparency());
}

void BlenderController::PointerUp(Vector3 /*position*/) {
    if (!_pressed.IsActive()) return;
    _pressed.Dispose();
    if (Blender* blender = _blender.Get()) blender->StopBlend();
    // A lift at or below the threshold stops the jug but keeps the completion listeners, so the
    // player can press again; PointerDown does not reset the timing event.
    if (_releaseInTimeEvent->RelativeProgress.Value() > _preset->minThreshold) Complete();
}

void BlenderController::Complete() {
    // Listeners serve one blend only: they are removed after the raise and have to be added again
    // for the next one.
    onBlendComplete.Raise();
    onBlendComplete.RemoveAll();
}

}  // namespace julienne
