#pragma once

#include <string>
#include <vector>

#include "economy/shop/ItemType.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "foundation/audio/GameFeedbacks.h"

namespace julienne {

class Button;
class MTweenAnimation;
class Text;

/// The button of one shop tab, with its label and a badge that shows when something of its type can be bought.
class ShopScreenTabButton final : public Component {
public:
    struct ButtonInfo {
        julienne::ItemType itemType = julienne::ItemType::Knife;
        std::string labelText;
    };

    /// With the button's item type.
    static Event<julienne::ItemType>& OnClick();

    Ref<Button> button;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;
    Ref<Text> label;
    /// Optional; its end state shows the badge.
    Ref<MTweenAnimation> badgeShowAnimation;
    /// The look of the selected and of an unselected button.
    Ref<Node> activeRoot;
    Ref<Node> inactiveRoot;
    std::vector<ButtonInfo> buttonInfos;

    void Initialize(julienne::ItemType type);
    void SetActive(bool active);
    void CheckBadgeAvailability();
    julienne::ItemType ItemType() const { return _itemType; }
    void SetItemType(julienne::ItemType type) { _itemType = type; }

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Button_OnClick();

    julienne::ItemType _itemType = julienne::ItemType::Knife;
    Subscription _click;
};

}  // namespace julienne
