#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

class CostValue;
class ShopItemBase;

/// Buys one item (a coins pack) at one price, and shows whether that price can be paid now.
class ShopItemButton final : public UIAnimatedButtonWrapper {
public:
    NESTED_NAMED_ENUM(ButtonState, Open = 0, Close = 1);

    struct ButtonStateObject {
        ButtonState state = ButtonState::Open;
        Ref<Node> stateObject;
    };

    std::string labelTextFormat = "+{0}";
    std::shared_ptr<ShopItemBase> coinsShopItem;
    std::shared_ptr<CostValue> costValue;
    /// One entry for each state.
    std::vector<ButtonStateObject> buttonStates;

    void CheckState();
    void SetState(ButtonState state);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Button_OnClick();

    Subscriptions _listeners;
};

}  // namespace julienne
