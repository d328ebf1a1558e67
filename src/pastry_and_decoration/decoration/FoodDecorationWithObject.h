#pragma once

#include "engine/scene/Template.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/DecorationFlight.h"

namespace julienne {

class FoodDecorationObject;

/// Puts one prepared piece on the dish: it flies from the plate to the dish's decoration point, and the decoration is
/// used and complete when it lands. Its state never changes, so it may fly again.
class FoodDecorationWithObject : public BaseDecoration {
public:
    Template decorationObjectTemplate;
    DecorationFlyAnimation flyAnimation{{}, 0.75f, Curve::Linear()};
    /// Seconds from the start of the flight to the feedback.
    float decorationFeedbackDelay = 0;

    FoodDecorationObject* Piece() const { return _foodDecorationObject; }
    IDecorationPlateObject* DecorationPlateObject() const override;
    void StartDecoration(Callback onFinish) override;

    void OnCreate() override;

private:
    Ref<FoodDecorationObject> _foodDecorationObject;
    Subscription _flight, _feedback;
};

}  // namespace julienne
