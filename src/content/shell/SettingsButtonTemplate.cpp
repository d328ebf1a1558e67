/*
 * Adds the settings button to a screen and gives its panel component the button and the timelines
 * that show and hide it.
 */
#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Button.h"
#include "foundation/tween/Timeline.h"
#include "ui/settings/SettingsButtonPanel.h"

namespace julienne::content {

void BuildSettingsButtonPanel(Node& screenRoot) {
    // Under the gems counter, clear of the order caption.
    const auto box = ui::Box(screenRoot, "SettingsPanel", {170, 170}).At(Align::kTopRight, -110, -270);
    const auto button = ui::IconButton(box, "Settings", "icons/gear", ui::Style::Cream, 140);
    auto& panel = box.Add<SettingsButtonPanel>();
    panel.button = &*button;
    // The timelines animate the box, not the button, so the button's own scale stays free.
    panel.showAnimation = &Timeline(box).On(box).Scale(0.35f, 0.0f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    panel.hideAnimation = &Timeline(box).On(box).Scale(0.25f, 1, 0.0f, Ease::InBack).Fade(0.25f, 1, 0).Get();
}

}  // namespace julienne::content
