#pragma once

#include <memory>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "foundation/audio/Feedback.h"
#include "foundation/audio/GameFeedbacks.h"

namespace julienne {

class Button;
class Image;
class MTweenAnimation;
class ParticleSystem;
class ShopItemBase;
class ShopScreenTab;

/// One shop item on a page: its open or closed look, the selection highlight of the equipped item and the roulette's
/// light. Tapping an open item selects it; the popup then equips it.
class ShopScreenCell final : public Component {
public:
    /// Raised when a cell becomes selected.
    static Event<ShopScreenCell&>& OnSelected();

    Ref<Button> selectButton;
    GameFeedbacks::ButtonType selectButtonType = GameFeedbacks::ButtonType::Positive;
    /// End state: the selected look.
    Ref<MTweenAnimation> showAnimation;
    /// The open and the closed look; exactly one is active.
    Ref<Node> iconImageEnable;
    Ref<Node> iconImageDisable;
    Ref<Image> openIconImage;
    /// The closed look's picture of the same item. Optional.
    Ref<Image> closeIconImage;
    /// The pictures' scale for an item without a model, whose flat art fills its square where a model's picture
    /// leaves a margin round it.
    float artIconScale = 1;
    /// Optional: the look of a freshly bought item.
    Ref<MTweenAnimation> skinOpenAnimation;
    Ref<ParticleSystem> skinOpenEffect;
    /// End state: lit by the roulette.
    Ref<MTweenAnimation> rouletteSelectAnimation;
    Feedback rouletteSelectFeedback;
    Feedback rouletteOpenFeedback;

    void Initialize(std::shared_ptr<ShopItemBase> item, ShopScreenTab* tab);
    void SetIsOpened(bool opened);
    void SetIsInteractable(bool interactable);
    void Select(bool immediately);
    void Unselect(bool immediately);
    void SelectRoulette();
    void UnselectRoulette();
    void PlaySkinOpen();

    bool IsSelected() const { return _isSelected; }
    bool IsOpened() const { return _isOpened; }
    const std::shared_ptr<ShopItemBase>& ShopItem() const { return _shopItem; }
    void SetShopItem(std::shared_ptr<ShopItemBase> item) { _shopItem = std::move(item); }
    ShopScreenTab* Tab() const;
    void SetTab(ShopScreenTab* tab);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SelectButton_OnClick();

    std::shared_ptr<ShopItemBase> _shopItem;
    Ref<ShopScreenTab> _tab;
    bool _isSelected = false;
    bool _isOpened = false;
    Subscription _click;
};

}  // namespace julienne
