#pragma once

#include <functional>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace julienne {

class Image;
class UIProgressBar;

using UIProgressBarEvent = Event<UIProgressBar&>;

/// A fill bar: an image whose fill amount moves towards a target at a constant speed, or jumps there, between two
/// limits. The factor is clamped to the limits, not scaled into them.
class UIProgressBar : public Component {
public:
    std::function<void(UIProgressBar&)> OnFillEnd;
    std::function<void(UIProgressBar&)> OnFillMaxEnd;
    UIProgressBarEvent onFillEndEvent;
    Ref<Image> progressBar;
    /// Seconds to cross from the lower limit to the upper.
    float fillTime = 1;
    float minFill = 0.1f;
    float maxFill = 0.9f;

    UIProgressBarEvent& OnFillEndEvent() { return onFillEndEvent; }
    Image* ProgressBarImage() const { return progressBar.Get(); }
    float FillAmount() const;
    /// Without clamping or events.
    void SetFillAmount(float amount);
    /// The fill on a 0..1 scale between the limits.
    float ActualFill() const;
    /// Fill units per second, at least 0.01.
    float FillSpeed() const;
    float MinFill() const { return minFill; }
    void SetMinFill(float value) { minFill = value; }
    float MaxFill() const { return maxFill; }
    void SetMaxFill(float value) { maxFill = value; }
    float FillTime() const { return fillTime; }
    void SetFillTime(float value) { fillTime = value; }
    bool IsFilling() const { return _isFilling; }

    /// An immediate fill raises `onFillEndEvent` only, and leaves a running fill going from the new amount.
    virtual void UpdateFill(float factor, bool immediately);

    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _isFilling = false;
    float _resultFill = 0;
    float _startFill = 0;
};

}  // namespace julienne
