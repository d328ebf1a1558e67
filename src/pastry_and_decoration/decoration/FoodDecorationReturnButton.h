#pragma once

#include "engine/reactive/Event.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {

class Button;

/// Puts the decoration in use back on the plate.
class FoodDecorationReturnButton : public BasePanel {
public:
    Ref<julienne::Button> button;

    /// Raised by any return button when pressed.
    static Event<FoodDecorationReturnButton&>& OnClick();

    /// Empty once the decoration is gone.
    IFoodDecoration* Decoration() const { return _decoration.Get(); }
    void Initialize(BaseDecoration* decoration) { _decoration = decoration; }
    void SetIsEnabled(bool enabled);

    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<BaseDecoration> _decoration;
};

}  // namespace julienne
