#include <string>

#include "content/hub/HubTemplates.h"
#include "content/restaurant/RestaurantRoom.h"
#include "content/shell/Shell.h"
#include "content/shop/ShopTemplates.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "foundation/tween/Timeline.h"
#include "input/drag/UIDraggedActiveArea.h"
#include "restaurant/loop/CustomerScreen.h"

namespace julienne::content {

void RegisterOrderScreen() {
    // Replaces the shell's stand-in of the same name.
    Template::Register("Screen.Customer", [](Node& root) {
        ui::Root(root);
        auto& screen = root.Add<CustomerScreen>();
        // The touch area lies under the captions and buttons.
        const auto area = ui::Layer(root, "ActiveArea");
        area.Add<HitArea>();
        screen.activeArea = &area.GetNode().Add<UIDraggedActiveArea>();

        // "Order" over the order's number, in from above and gone again before the tap caption.
        const auto order = ui::Box(root, "Order", {620, 300}).At(Align::kTop, 0, -330);
        ui::Ribbon(order, "Order", 560).At(0, 70);
        const auto number = ui::Title(order, "1", 120, 400).At(0, -60);
        screen.orderLabel = &*number;
        screen.showOrderAnimation =
            &Timeline(order).On(order).Fade(0.25f, 0, 1).Scale(0.4f, 0.5f, 1, Ease::OutBack).Get();
        screen.hideOrderAnimation = &Timeline(order).On(order).Fade(0.25f, 1, 0).Scale(0.25f, 1, 0.8f).Get();

        // Low, over the customer's middle: on a wider screen the customer stands larger, and higher up it lay over
        // the face.
        const auto tap = ui::Title(root, "Tap to play", 80, 900).At(Align::kBottom, 0, 420);
        screen.showTapToPlayAnimation =
            &Timeline(tap).On(tap).Fade(0.3f, 0, 1).Scale(0.35f, 0.6f, 1, Ease::OutBack).Get();
        screen.hideTapToPlayAnimation = &Timeline(tap).On(tap).Fade(0.2f, 1, 0).Get();
        AddHubButtonPanel(root, screen);

        BuildShopButtonPanel(root);
        BuildSettingsButtonPanel(root);
    });
}

}  // namespace julienne::content
