#pragma once

#include "engine/core/Object.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace julienne {

class Button;
class Image;
class MTweenAnimation;

/// A button that picks a decoration by its icon. The stages pick by touching the offer plate instead, so no screen
/// makes these; the class is kept for screens that want a row of buttons.
class DecorationSelectionButton final : public Component {
public:
    Ref<Image> iconImage;
    Ref<julienne::Button> button;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    /// Raised by any of these buttons when it is clicked while enabled.
    static Event<DecorationSelectionButton&>& OnClick();

    /// Sets the icon when one is given.
    void Initialize(SpritePtr icon);
    /// Stops the hide; the button takes clicks once shown.
    void Show(bool immediately);
    /// Takes no more clicks at once, and stops the show.
    void Hide(bool immediately);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetClickable(bool clickable);

    Subscription _shown;
};

}  // namespace julienne
