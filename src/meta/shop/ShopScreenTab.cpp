/*
 * Builds the groups of pages for one item type and keeps the controls around them in step with the
 * page in view. Initialize creates the groups and has to run before ShowPage, which looks for the
 * item in their cells. After that the page view drives the tab: the start of a change locks the
 * pages, and a page reached goes through ShowPageInView to ShowButtonsGroup and on to
 * CheckRouletteButtonGroup. That last check also runs when the coin count changes and when a
 * roulette ends, so the roulette button follows both price and purse. Page numbers run across the
 * groups in the order of `_groups`.
 */
#include "meta/shop/ShopScreenTab.h"

#include "economy/costs/CostValues.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "engine/canvas/PageView.h"
#include "engine/canvas/Text.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "meta/shop/ShopScreenCell.h"
#include "meta/shop/ShopScreenGroup.h"
#include "meta/shop/ShopScreenPage.h"
#include "ui/screens/GUIManager.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

void ShopScreenTab::OnCreate() {
    if (PageView* view = pageView.Get()) {
        // These three work as a sequence: the start makes every group uninteractable, and both the
        // change and its end make the page in view interactable again.
        _listeners.Add(view->onChangeStarted.Add(this, &ShopScreenTab::PageView_OnChangeStarted));
        _listeners.Add(view->onPageChanged.Add(this, &ShopScreenTab::PageView_OnPageChanged));
        _listeners.Add(view->onChangeEnded.Add(this, &ShopScreenTab::PageView_OnChangeEnded));
    }
    if (UIAnimatedButtonWrapper* roulette = activeRouletteButton.Get())
        _listeners.Add(roulette->OnClick().Add(this, &ShopScreenTab::ActiveRouletteButton_OnClick));
    _listeners.Add(ShopEquippedItems::OnItemEquipped().Add(this, &ShopScreenTab::ShopEquippedItems_OnItemEquipped));
    ResetButtonGroups();
}

void ShopScreenTab::OnStart() {
    // For the tab's whole life: the count now, and every change.
    if (StatisticsManager* profile = StatisticsManager::Instance())
        _coins = profile->CoinsCount().Subscribe(this, [this](const int&) { CheckRouletteButtonGroup(); });
}

// The input lock taken for a roulette is released here too: once the tab is gone, the roulette's
// callback finds no tab and returns before its own InputEnable.
void ShopScreenTab::OnDestroy() {
    _listeners.Clear();
    _coins.Dispose();
    _nextFrame.Dispose();
    RemoveRouletteButtonsListeners();
    GUIManager::InputEnable(this);
}

void ShopScreenTab::ResetButtonGroups() {
    for (const ButtonGroupInfo& group : buttonGroupInfos) {
        for (const Ref<MTweenAnimation>& animation : group.animations) {
            if (animation) animation->SetBeginState();
        }
        if (group.groupRoot) group.groupRoot->SetActive(false);
    }
}

void ShopScreenTab::Initialize(const ShopInfo::ShopItemsTypesGroupInfo& info) {
    _info = info;
    // The former groups go first, so that page numbers and PagesCount cover only what is built
    // from `info`.
    for (const Ref<ShopScreenGroup>& group : _groups) {
        if (group) group->GetNode().Destroy();
    }
    _groups.clear();
    Node* parent = groupParent ? groupParent.Get() : &GetNode();
    for (const ShopInfo::ShopItemsGroupInfo& costs : _info.costsGroups) {
        auto* group = Instantiate<ShopScreenGroup>(groupTemplate, &GetNode());
        // All groups come from the same template, so the first failure ends the loop; groups
        // already made stay in use.
        if (!group) {
            Log::Error("The shop's group template holds no group");
            break;
        }
        group->Initialize(costs, parent, this);
        _groups.emplace_back(group);
    }
    // Both roulette buttons start hidden, since no page has been priced yet;
    // CheckRouletteButtonGroup later brings in at most one of them.
    if (UIAnimatedButtonWrapper* active = activeRouletteButton.Get()) active->Hide(true);
    if (UIAnimatedButtonWrapper* inactive = inactiveRouletteButton.Get()) inactive->Hide(true);
    CreatePaginationToggles(PagesCount());
    if (PagesCount() == 1) {
        if (UIAnimatedButtonWrapper* previous = previousPageButton.Get()) previous->Hide(true);
        if (UIAnimatedButtonWrapper* next = nextPageButton.Get()) next->Hide(true);
    }
}

int ShopScreenTab::PagesCount() const {
    int count = 0;
    for (const Ref<ShopScreenGroup>& group : _groups) {
        if (group) count += static_cast<int>(group->Pages().size());
    }
    return count;
}

// Takes each group's page count off `index` until the rest falls inside a group. With groups of 2
// and 3 pages, index 3 becomes 1 in the second group, its second page; index 5 runs past the end
// and gives null. Missing groups are skipped, as in PagesCount, so both agree on the numbering.
ShopScreenPage* ShopScreenTab::FindPage(int index) const {
    if (index < 0) return nullptr;
    for (const Ref<ShopScreenGroup>& group : _groups) {
        if (!group) continue;
        const int count = static_cast<int>(group->Pages().size());
        if (index < count) return group->Pages()[static_cast<size_t>(index)].Get();
        index -= count;
    }
    return nullptr;
}

// Compares addresses, so the page must be one held by this tab's groups.
ShopScreenGroup* ShopScreenTab::FindGroup(const ShopScreenPage& page) const {
    for (const Ref<ShopScreenGroup>& group : _groups) {
        if (!group) continue;
        for (const Ref<ShopScreenPage>& candidate : group->Pages()) {
            if (candidate.Get() == &page) return group.Get();
        }
    }
    return nullptr;
}

// Shared by the change and its end; running it twice for one page is harmless to the title and
// interactability, which are simply set again. An index without a page changes nothing.
void ShopScreenTab::ShowPageInView(int index) {
    ShopScreenPage* page = FindPage(index);
    if (!page) return;
    page->SetIsInteractable(true);
    if (ShopScreenGroup* group = FindGroup(*page)) {
        if (Text* label = groupNameLabel.Get()) {
            // The key itself is the fallback; the first entry of `groupTitles` with that key
            // replaces it.
            std::string title = group->Info().groupKey;
            for (const GroupTitle& named : groupTitles) {
                if (named.groupKey == title) {
                    title = named.title;
                    break;
                }
            }
            label->SetText(title);
        }
        ShowButtonsGroup(group->Info().buttonsGroupType);
    }
}

void ShopScreenTab::PageView_OnPageChanged(int index) {
    // Checked before anything else, so that an index without a page leaves the paging buttons as
    // they are too.
    if (!FindPage(index)) return;
    ShowPageInView(index);
    CheckPageButtonsAvailability(index);
}

void ShopScreenTab::PageView_OnChangeEnded(int index) { ShowPageInView(index); }

void ShopScreenTab::PageView_OnChangeStarted() { SetIsInteractable(false); }

void ShopScreenTab::SetIsInteractable(bool interactable) {
    for (const Ref<ShopScreenGroup>& group : _groups) {
        if (group) group->SetIsInteractable(interactable);
    }
}

void ShopScreenTab::ShowPage(const ShopItemBase& item) {
    PageView* view = pageView.Get();
    if (view) {
        view->SetCurrentPage(1);
        view->SetCurrentPage(0);
    }
    // A locked item is never shown as chosen (a cell cannot be chosen before it is bought): the tab opens on its
    // first page with nothing selected, as for an item that no cell shows. Consumable packs are always locked.
    if (!item.IsOpen()) {
        // The tab is tested again when the timer fires, as it may have been destroyed by then.
        const Ref<ShopScreenTab> self = this;
        _nextFrame = Timer::NextFrame(this, [self] {
            if (self) self->ShowPageInView(0);
        });
    }
    // Counts pages the way FindPage does, so that the number can go to the view. For an item on
    // the second page of the second group, with groups of 2 and 3 pages, it passes 0, 1 and 2 and
    // stands at 3 when the cell is found.
    int index = 0;
    for (const Ref<ShopScreenGroup>& group : _groups) {
        if (!group || !item.IsOpen()) continue;
        const std::vector<Ref<ShopScreenPage>>& pages = group->Pages();
        for (size_t p = 0; p < pages.size(); ++p) {
            ShopScreenCell* found = nullptr;
            if (pages[p]) {
                for (const Ref<ShopScreenCell>& cell : pages[p]->Cells()) {
                    // Matches the very same item object, not an equal key: `item` has to come from
                    // the data the groups were built from.
                    if (cell && cell->ShopItem().get() == &item) {
                        found = cell.Get();
                        break;
                    }
                }
            }
            if (!found) {
                ++index;
                continue;
            }
            found->Select(true);
            if (view) view->GoToPage(index, true);
            const Ref<ShopScreenTab> self = this;
            const Ref<ShopScreenPage> shown = pages[p];
            const ButtonsGroupType kind = group->Info().buttonsGroupType;
            // The page's own price kind is captured now, so the later call does not depend on
            // which page the view reports. It shares `_nextFrame` with the locked case; only one
            // of the two is scheduled per call.
            _nextFrame = Timer::NextFrame(this, [self, shown, kind] {
                if (!self) return;
                self->ShowButtonsGroup(kind);
                if (shown) shown->SetIsInteractable(true);
            });
            // An item belongs to one group: the rest of this one is skipped.
            index += static_cast<int>(pages.size() - p);
            break;
        }
    }
    if (view) {
        CheckPageButtonsAvailability(view->CurrentPage());
        view->SnapToClosestPage();
    }
}

// With 3 pages, index 0 offers only next, index 1 both and index 2 only previous.
void ShopScreenTab::CheckPageButtonsAvailability(int index) {
    if (UIAnimatedButtonWrapper* previous = previousPageButton.Get()) {
        if (index != 0) {
            previous->Show(false);
        } else {
            previous->Hide(false);
        }
    }
    if (UIAnimatedButtonWrapper* next = nextPageButton.Get()) {
        if (index + 1 < PagesCount()) {
            next->Show(false);
        } else {
            next->Hide(false);
        }
    }
}

// Groups of another kind are set back to their begin state, so that their animation starts from
// there when they are shown again. The roulette check comes last because the page in view may have
// changed along with the buttons.
void ShopScreenTab::ShowButtonsGroup(ButtonsGroupType kind) {
    for (const ButtonGroupInfo& group : buttonGroupInfos) {
        const bool shown = group.groupType == kind;
        for (const Ref<MTweenAnimation>& animation : group.animations) {
            if (!animation) continue;
            if (shown) {
                animation->PlayForward();
            } else {
                animation->SetBeginState();
            }
        }
        if (group.groupRoot) group.groupRoot->SetActive(shown);
    }
    CheckRouletteButtonGroup();
}

// Drops a handover still waiting from an earlier check; otherwise it could show a button that the
// newer check has ruled out. RemoveAll takes every handler off these two events, so other code
// cannot keep its own there.
void ShopScreenTab::RemoveRouletteButtonsListeners() {
    for (const Ref<UIAnimatedButtonWrapper>& button : {activeRouletteButton, inactiveRouletteButton}) {
        if (!button || !button->ShowAnimation()) continue;
        button->ShowAnimation()->OnSetBeginState().RemoveAll();
        button->ShowAnimation()->OnSetEndState().RemoveAll();
    }
}

void ShopScreenTab::SetRouletteLabels(const std::string& text) {
    for (const Ref<Text>& label : rouletteCostLabels) {
        if (label) label->SetText(text);
    }
}

// Can be called at any time: it starts by cancelling the pending handover and works everything out
// again from the page in view, its price and the coins.
void ShopScreenTab::CheckRouletteButtonGroup() {
    RemoveRouletteButtonsListeners();
    PageView* view = pageView.Get();
    ShopScreenPage* page = view ? FindPage(view->CurrentPage()) : nullptr;
    UIAnimatedButtonWrapper* active = activeRouletteButton.Get();
    UIAnimatedButtonWrapper* inactive = inactiveRouletteButton.Get();
    // With every item of the page open there is nothing left for the roulette to buy, so neither
    // button stays.
    if (!page || !page->ContainsClosedItems()) {
        if (active) active->Hide(false);
        if (inactive) inactive->Hide(false);
        return;
    }
    std::shared_ptr<CostValue> cost;
    const int price = GetRouletteCost(*page, cost);
    // A page that no coins can buy shows no number, only the unpayable button.
    SetRouletteLabels(price == kNoPrice ? noPriceText : std::to_string(price));
    StatisticsManager* profile = StatisticsManager::Instance();
    const int coins = profile ? profile->CoinsCount().Value() : 0;
    // Without a cost the page is unpayable whatever the coin count. The exact price is enough: 500
    // coins pay for 500, 499 do not.
    const bool payable = cost && coins >= price;
    UIAnimatedButtonWrapper* leaving = payable ? inactive : active;
    UIAnimatedButtonWrapper* coming = payable ? active : inactive;
    if (!coming) return;
    // Held by reference and tested in the callback, since the button may be gone before the other
    // has finished hiding.
    const Ref<UIAnimatedButtonWrapper> next = coming;
    if (!leaving || !leaving->ShowAnimation()) {
        coming->Show(false);
        return;
    }
    leaving->Hide(false);
    // Once the other has gone; a wait on a button that is hidden already ends on the next frame.
    OnNextBegin(*leaving->ShowAnimation(), this, [next] {
        if (next) next->Show(false);
    });
}

// On false, `costValue` and `price` are left untouched. The declared type and the actual class
// must both fit; an entry failing either is passed over.
bool ShopScreenTab::TryGetCoinsCostValue(const ShopInfo::ShopItemsGroupInfo& group,
                                         std::shared_ptr<CostValue>& costValue, int& price) {
    for (const std::shared_ptr<CostValue>& cost : group.costsValues) {
        if (!cost || cost->CostType() != CostType::Coins) continue;
        if (const auto* coins = dynamic_cast<const CoinsCostValue*>(cost.get())) {
            costValue = cost;
            price = coins->CoinsValue();
            return true;
        }
    }
    return false;
}

bool ShopScreenTab::TryGetCoinsUpgradableCostValue(const ShopInfo::ShopItemsGroupInfo& group,
                                                   std::shared_ptr<CostValue>& costValue, int& price) {
    for (const std::shared_ptr<CostValue>& cost : group.costsValues) {
        if (!cost || cost->CostType() != CostType::CoinsUpgradable) continue;
        if (const auto* growing = dynamic_cast<const CoinsUpgradableCostValue*>(cost.get())) {
            // Only bought items raise the price. With one default item and two others open,
            // `opened` is 2 and the price is GetCost(2). The whole group counts, not just the page
            // in view.
            int opened = 0;
            for (const std::shared_ptr<ShopItemBase>& item : group.shopItems) {
                if (item && item->IsOpen() && !item->IsDefault()) ++opened;
            }
            costValue = cost;
            price = growing->GetCost(opened);
            return true;
        }
    }
    return false;
}

int ShopScreenTab::GetRouletteCost(const ShopScreenPage& page, std::shared_ptr<CostValue>& costValue) const {
    costValue = nullptr;
    const ShopScreenGroup* group = FindGroup(page);
    if (!group) return kNoPrice;
    int price = kNoPrice;
    // A fixed coins price wins over a growing one when the group has both.
    if (TryGetCoinsCostValue(group->Info(), costValue, price)) return price;
    if (TryGetCoinsUpgradableCostValue(group->Info(), costValue, price)) return price;
    costValue = nullptr;
    return kNoPrice;
}

void ShopScreenTab::ActiveRouletteButton_OnClick() {
    PageView* view = pageView.Get();
    ShopScreenPage* page = view ? FindPage(view->CurrentPage()) : nullptr;
    if (!page) return;
    std::shared_ptr<CostValue> cost;
    const int price = GetRouletteCost(*page, cost);
    StatisticsManager* profile = StatisticsManager::Instance();
    // Price and coins are read afresh at the click instead of relying on the button's look, which
    // may still be animating from an earlier state.
    if (!cost || !profile || profile->CoinsCount().Value() < price) return;
    // Input stays off while the light runs, so no second roulette or page change can be started by
    // the player; the callback turns it on again.
    GUIManager::InputDisable(this);
    const Ref<ShopScreenTab> self = this;
    page->PlayRouletteAnimation(cost, [self] {
        if (!self) return;
        GUIManager::InputEnable(self.Get());
        // The purchase may have closed out the page or raised a growing price, so the button is
        // priced anew.
        self->CheckRouletteButtonGroup();
    });
}

// Only takes selections away: cells of this tab with another content key, or with no item, are
// unselected, while the equipped item's cell is left as it is. Other item types are ignored, so
// each tab keeps its own selection.
void ShopScreenTab::ShopEquippedItems_OnItemEquipped(julienne::ItemType type, const std::string& itemKey) {
    if (type != ItemType()) return;
    for (const Ref<ShopScreenGroup>& group : _groups) {
        if (!group) continue;
        for (const Ref<ShopScreenPage>& page : group->Pages()) {
            if (!page) continue;
            for (const Ref<ShopScreenCell>& cell : page->Cells()) {
                if (cell && (!cell->ShopItem() || cell->ShopItem()->ContentKey() != itemKey)) cell->Unselect(true);
            }
        }
    }
}

void ShopScreenTab::CreatePaginationToggles(int count) {
    Node* parent = paginationToggleParent ? paginationToggleParent.Get() : &GetNode();
    for (int i = 0; i < count; ++i) Instantiate(paginationToggleTemplate, parent);
}

void ShopScreenTab::Show() { GetNode().SetActive(true); }

// Cancelling the handover keeps a roulette button from being shown after the tab is hidden. The
// subscriptions stay until OnDestroy. Show only reactivates the node; the button groups reset here
// return with the next ShowButtonsGroup.
void ShopScreenTab::Hide() {
    ResetButtonGroups();
    RemoveRouletteButtonsListeners();
    GetNode().SetActive(false);
}

}  // namespace julienne
