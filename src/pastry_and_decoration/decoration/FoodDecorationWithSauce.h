#pragma once

#include "engine/scene/Template.h"
#include "pastry_and_decoration/decoration/BaseFoodDecorationWithContainer.h"

namespace julienne {

class SauceContainer;
class Spline;

/// A sauce drawn with a squeeze bottle. Lines over the food move with the dish; lines elsewhere stay with the stage.
class FoodDecorationWithSauce : public BaseFoodDecorationWithContainer {
public:
    Template sauceContainerTemplate;
    /// The template line, part of this decoration's tree and switched off.
    Ref<Spline> sauceSpline;

    SauceContainer* Bottle() const { return _sauceContainer; }

protected:
    BaseFoodDecorationContainer* CreateContainer() override;
    Vector3 PrepareForDecorationStart(TablewareContainer& dishContainer) override;

private:
    Ref<SauceContainer> _sauceContainer;
};

}  // namespace julienne
