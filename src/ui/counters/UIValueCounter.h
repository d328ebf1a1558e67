#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Curve.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace julienne {

class Image;
class MTweenAnimation;
class Text;

/// A currency icon with a number that can count from one value to another over time, add amounts as they come and
/// play show, hide and collect animations. It shows only what it was last given, not the player's balance.
class UIValueCounter final : public Component {
public:
    /// Flights aim at it.
    Ref<Image> valueImage;
    Ref<Text> valueLabel;
    /// Shapes the counting over [0, 1].
    Curve changeValueCurve;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;
    Ref<MTweenAnimation> collectAnimation;
    Event<> onValueGrow;
    Event<> onValueRecession;

    Image* ValueImage() const { return valueImage.Get(); }
    Text* ValueLabel() const { return valueLabel.Get(); }
    int PrevValue() const { return _prevValue; }

    void Show(bool immediately);
    void Hide(bool immediately);
    /// At once; an equal value counts as growth.
    void SetValue(int value);
    /// Counts after `delay` seconds over `duration`, and ends on exactly `to`. Several countings run side by side;
    /// they stop with the counter's object.
    void SetValue(int from, int to, float duration, float delay, Callback onFinishCallback);
    /// Only positive amounts count.
    void AddValue(int value);
    void PlayCollectAnimation();

    /// For the counting routine.
    void ShowValue(int value);

private:
    int _prevValue = 0;
};

}  // namespace julienne
