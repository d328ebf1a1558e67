#include <string>

#include "content/restaurant/RestaurantRoom.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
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
        const auto order = ui::Title(root, "1", 96, 600).At(Align::kTop, 0, -360);
        screen.orderLabel = &*order;
        ui::Title(root, "Tap to play", 72, 900).At(Align::kBottom, 0, 520);
    });
}

}  // namespace julienne::content
