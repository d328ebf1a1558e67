#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/ShopInfo.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace julienne {

class CostValue;
class MTweenAnimation;
class PageView;
class ShopItemBase;
class ShopScreenGroup;
class ShopScreenPage;
class Text;
class UIAnimatedButtonWrapper;

/// The shop's pages of one item type, side by side in a swiped view: the title of the group in view, the buttons of
/// its kind of price, paging buttons where there is a page to go to, and the roulette button priced for the page in
/// view, drawn active when the player can pay.
class ShopScreenTab final : public Component {
public:
    struct ButtonGroupInfo {
        ButtonsGroupType groupType = ButtonsGroupType::Coins;
        Ref<Node> groupRoot;
        std::vector<Ref<MTweenAnimation>> animations;
    };
    /// The title shown for a group's key; a key without one is shown as it is.
    struct GroupTitle {
        std::string groupKey;
        std::string title;
    };

    /// The price of a page that no coins can pay.
    static constexpr int kNoPrice = std::numeric_limits<int>::max();

    Template groupTemplate;
    Ref<Node> groupParent;
    Ref<PageView> pageView;
    Ref<UIAnimatedButtonWrapper> previousPageButton;
    Ref<UIAnimatedButtonWrapper> nextPageButton;
    Ref<Node> paginationToggleParent;
    Template paginationToggleTemplate;
    Ref<Text> groupNameLabel;
    std::vector<ButtonGroupInfo> buttonGroupInfos;
    Ref<UIAnimatedButtonWrapper> activeRouletteButton;
    Ref<UIAnimatedButtonWrapper> inactiveRouletteButton;
    std::vector<Ref<Text>> rouletteCostLabels;
    /// What the price labels read on a page that no coins can buy, in place of a number.
    std::string noPriceText;
    std::vector<GroupTitle> groupTitles;

    void Initialize(const ShopInfo::ShopItemsTypesGroupInfo& info);
    /// Brings the item's page into view and selects its cell; a locked item shows the first page, nothing selected.
    void ShowPage(const ShopItemBase& item);
    void Show();
    void Hide();
    void SetIsInteractable(bool interactable);

    ShopScreenPage* FindPage(int index) const;
    ShopScreenGroup* FindGroup(const ShopScreenPage& page) const;
    void CheckPageButtonsAvailability(int index);
    void ShowButtonsGroup(ButtonsGroupType kind);
    void CheckRouletteButtonGroup();
    void RemoveRouletteButtonsListeners();
    /// `kNoPrice` with no cost when the page's group has no coins price.
    int GetRouletteCost(const ShopScreenPage& page, std::shared_ptr<CostValue>& costValue) const;
    static bool TryGetCoinsCostValue(const ShopInfo::ShopItemsGroupInfo& group, std::shared_ptr<CostValue>& costValue,
                                     int& price);
    static bool TryGetCoinsUpgradableCostValue(const ShopInfo::ShopItemsGroupInfo& group,
                                               std::shared_ptr<CostValue>& costValue, int& price);
    void CreatePaginationToggles(int count);

    const ShopInfo::ShopItemsTypesGroupInfo& Info() const { return _info; }
    const std::vector<Ref<ShopScreenGroup>>& Groups() const { return _groups; }
    julienne::ItemType ItemType() const { return _info.type; }
    int PagesCount() const;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void PageView_OnPageChanged(int index);
    void PageView_OnChangeEnded(int index);
    void PageView_OnChangeStarted();
    void ActiveRouletteButton_OnClick();
    void ShopEquippedItems_OnItemEquipped(julienne::ItemType type, const std::string& itemKey);
    /// The page change without the paging buttons.
    void ShowPageInView(int index);
    void SetRouletteLabels(const std::string& text);
    void ResetButtonGroups();

    ShopInfo::ShopItemsTypesGroupInfo _info;
    std::vector<Ref<ShopScreenGroup>> _groups;
    Subscriptions _listeners;
    Subscription _coins;
    Subscription _nextFrame;
};

}  // namespace julienne
