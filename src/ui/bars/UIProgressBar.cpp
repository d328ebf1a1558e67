/*
 * Drives the image's fill amount. UpdateFill clamps the request and either writes it at once or
 * stores a start and a target, which OnUpdate then approaches frame by frame until it signals the
 * end.
 */
#include "ui/bars/UIProgressBar.h"

#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"

namespace julienne {
namespace {

bool NearlyEqual(float a, float b) { return std::abs(a - b) <= 1e-5f; }

}  // namespace

float UIProgressBar::FillAmount() const { return progressBar ? progressBar->FillAmount() : 0.0f; }

void UIProgressBar::SetFillAmount(float amount) {
    if (progressBar) progressBar->SetFillAmount(amount);
}

float UIProgressBar::ActualFill() const {
    const float range = maxFill - minFill;
    // With limits 0.1 and 0.9, a fill of 0.5 gives 0.4 / 0.8 = 0.5; equal limits give 0 instead of
    // a division by zero.
    return range != 0 ? (FillAmount() - minFill) / range : 0.0f;
}

float UIProgressBar::FillSpeed() const {
    return fillTime > 0 ? std::max(0.01f, (maxFill - minFill) / fillTime) : 0.01f;
}

void UIProgressBar::OnCreate() { SetFillAmount(minFill); }

void UIProgressBar::UpdateFill(float factor, bool immediately) {
    // A NaN or infinite factor falls back to the lower limit.
    const float target = Clamp(std::isfinite(factor) ? factor : minFill, minFill, maxFill);
    if (immediately) {
        SetFillAmount(target);
        onFillEndEvent.Raise(*this);
        return;
    }
    _isFilling = true;
    _resultFill = target;
    _startFill = FillAmount();
}

void UIProgressBar::OnUpdate() {
    if (!_isFilling) return;
    const float step = FillSpeed() * Time::Delta();
    // Start and target bound the step in both directions, so a long frame cannot overshoot.
    const float low = std::min(_startFill, _resultFill), high = std::max(_startFill, _resultFill);
    const float moved = _resultFill > _startFill ? FillAmount() + step : FillAmount() - step;
    SetFillAmount(Clamp(moved, low, high));
    const float amount = FillAmount();
    if (NearlyEqual(amount, _resultFill)) {
        _isFilling = false;
        if (OnFillEnd) OnFillEnd(*this);
        onFillEndEvent.Raise(*this);
    }
    // A fill that ends at the upper limit calls both callbacks, OnFillEnd first.
    if (NearlyEqual(amount, maxFill)) {
        _isFilling = false;
        if (OnFillMaxEnd) OnFillMaxEnd(*this);
    }
}

}  // namespace julienne
