/*
 * Animates the two shader values of a food piece, browning and burning, with routines that add up
 * frame time and write overrides on the renderer. Creation picks up the power already reached, and
 * browning runs go on from there. Only a run begun by StartGrill is kept in the subscription that
 * StopGrill disposes; the other entry points drop the handle.
 */
#include "stations/grill/Grillable.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace julienne {

const PropertyId& Grillable::GrillPowerId() {
    static const PropertyId id("_GrillPower");
    return id;
}

const PropertyId& Grillable::OverfriedPowerId() {
    static const PropertyId id("_OverfriedPower");
    return id;
}

void Grillable::OnCreate() {
    _renderer = Get<Renderer>();
    if (!_renderer || !_renderer->material || !_renderer->material->HasProperty(GrillPowerId())) {
        // Food that cannot show browning simply stays as it is.
        DestroyComponent();
        // Everything below reads the renderer and its material, so a piece without them must leave
        // here.
        return;
    }
    // A copy's renderer already carries the source's browning.
    _currentGrillPower = _renderer->properties.HasProperty(GrillPowerId())
                             ? _renderer->properties.GetFloat(GrillPowerId())
                             : _renderer->material->GetFloat(GrillPowerId());
}

void Grillable::CopyFrom(const Component& source, const CopyMap&) {
    const auto& other = static_cast<const Grillable&>(source);
    overfriedDuration = other.overfriedDuration;
    overfriedCurve = other.overfriedCurve;
}

void Grillable::StartGrill(float grillDuration, Curve grillCurve) {
    RestartRoutine(_grillRoutine, GrillRoutine(grillDuration, std::move(grillCurve)));
}

void Grillable::StopGrill() { _grillRoutine.Dispose(); }

void Grillable::SetGrill(float power) {
    // Stored even without a renderer, because the next browning run starts from this value.
    _currentGrillPower = power;
    if (_renderer) _renderer->properties.SetFloat(GrillPowerId(), power);
}

void Grillable::SetOverfried(float power) {
    if (_renderer) _renderer->properties.SetFloat(OverfriedPowerId(), power);
}

void Grillable::PlayOverfried() { StartOverfried(overfriedDuration, overfriedCurve); }

void Grillable::PlayGrill() { (void)StartRoutine(GrillRoutine(overfriedDuration, overfriedCurve)); }

void Grillable::StartOverfried(float duration, Curve curve) {
    (void)StartRoutine(OverfriedRoutine(duration, std::move(curve)));
}

Routine Grillable::GrillRoutine(float duration, Curve curve) {
    const float start = _currentGrillPower;
    // Only the missing share of the duration is run: a piece at 0.4 with a duration of 5 takes 3
    // seconds, and one already at 1 goes straight to the last write.
    const float run = (1 - start) * duration;
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        if (!(elapsed < run)) break;
        // A zero duration finishes at once: the loop above never gets here.
        SetGrill(start + (1 - start) * Clamp01(curve.Evaluate(elapsed / duration)));
        co_await NextFrame{};
    }
    // The loop stops short of the end at any frame rate, so the final value is written here.
    SetGrill(start + (1 - start) * Clamp01(curve.Evaluate(1)));
}

// No burnt power is remembered, so each run begins at the curve's start, unlike browning.
Routine Grillable::OverfriedRoutine(float duration, Curve curve) {
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        if (!(elapsed < duration)) break;
        SetOverfried(Clamp01(curve.Evaluate(elapsed / duration)));
        co_await NextFrame{};
    }
    SetOverfried(Clamp01(curve.Evaluate(1)));
}

}  // namespace julienne
