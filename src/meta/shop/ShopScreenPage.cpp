/*
 * Holds a page of item cells and sells a closed one of them, picked by a roulette.
 * PlayRouletteAnimation locks the cells and collects the closed ones; with several it draws a list
 * of steps, and a routine lights them one after another and buys the last. Purchase hands the item
 * to the shop manager, and its callback updates the cell, reports the coins spent and raises the
 * event that other parts of the shop listen to. Prices that grow are worked out from the group's
 * opened items, not from this page's cells alone.
 */
#include "meta/shop/ShopScreenPage.h"

#include <algorithm>

#include "economy/costs/CostValues.h"
#include "economy/items/ShopItemAdapter.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopManager.h"
#include "engine/core/Service.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/util/ArrayExtention.h"
#include "meta/shop/ShopScreenCell.h"

namespace julienne {

namespace {

struct PageEvents {
    Event<> purchased;
};

/// Hands a cell's item to a purchase as it is.
class PlainShopItemReference final : public IShopItem {
public:
    explicit PlainShopItemReference(IShopItem& item) : _item(&item) {}
    bool IsOpen() const override { return _item->IsOpen(); }
    void Open(OpenItemMethodType method, Ref<Node> transform = {}) override { _item->Open(method, transform); }

private:
    IShopItem* _item;
};

/// Holds the item that a growing price is worked out from, beside the adapter that refers to it.
class AdaptedShopItem final : public IShopItem, public IUpgradableShopItem {
public:
    AdaptedShopItem(std::shared_ptr<ShopItemBase> item, int level) : _item(std::move(item)), _adapter(*_item, level) {}
    bool IsOpen() const override { return _adapter.IsOpen(); }
    void Open(OpenItemMethodType method, Ref<Node> transform = {}) override { _adapter.Open(method, transform); }
    int CurrentLevel() const override { return _adapter.CurrentLevel(); }

private:
    // Must stay declared before _adapter: members are initialised in this order, and the adapter
    // is built from *_item.
    std::shared_ptr<ShopItemBase> _item;
    ShopItemAdapter _adapter;
};

}  // namespace

Event<>& ShopScreenPage::OnItemPurchased() { return Service<PageEvents>().purchased; }

bool ShopScreenPage::ContainsClosedItems() const {
    return std::any_of(_cells.begin(), _cells.end(), [](const Ref<ShopScreenCell>& cell) {
        return cell && cell->ShopItem() && !cell->ShopItem()->IsOpen();
    });
}

void ShopScreenPage::SetIsInteractable(bool interactable) {
    for (const Ref<ShopScreenCell>& cell : _cells) {
        if (cell) cell->SetIsInteractable(interactable);
    }
}

void ShopScreenPage::DestroyCells() {
    for (const Ref<ShopScreenCell>& cell : _cells) {
        if (cell) cell->GetNode().Destroy();
    }
    _cells.clear();
}

void ShopScreenPage::CreateCells(const std::vector<std::shared_ptr<ShopItemBase>>& items, ShopScreenTab* tab) {
    Node* parent = cellParent ? cellParent.Get() : &GetNode();
    for (const std::shared_ptr<ShopItemBase>& item : items) {
        auto* cell = Instantiate<ShopScreenCell>(cellTemplate, parent);
        if (!cell) {
            Log::Error("The shop's cell template holds no cell");
            return;
        }
        cell->Initialize(item, tab);
        _cells.emplace_back(cell);
    }
}

void ShopScreenPage::Initialize(const std::vector<std::shared_ptr<ShopItemBase>>& items, ShopScreenTab* tab,
                                ShopInfo::ShopItemsGroupInfo groupInfo) {
    DestroyCells();
    CreateCells(items, tab);
    _groupInfo = std::move(groupInfo);
}

std::vector<Ref<ShopScreenCell>> ShopScreenPage::ClosedCells() const {
    std::vector<Ref<ShopScreenCell>> closed;
    for (const Ref<ShopScreenCell>& cell : _cells) {
        if (cell && cell->ShopItem() && !cell->ShopItem()->IsOpen()) closed.push_back(cell);
    }
    return closed;
}

// The level of a growing price. It covers the whole group and leaves out default items, which are
// not bought: with 9 items, 4 of them open and 1 of those a default, the result is 3.
int ShopScreenPage::OpenedItemsCount() const {
    return static_cast<int>(std::count_if(
        _groupInfo.shopItems.begin(), _groupInfo.shopItems.end(),
        [](const std::shared_ptr<ShopItemBase>& item) { return item && item->IsOpen() && !item->IsDefault(); }));
}

// With no closed item it finishes at once and buys nothing; with one it buys that cell without a
// roulette; with more it starts the routine. The cells are locked first, and each path that
// completes unlocks them in FinishRoulette.
void ShopScreenPage::PlayRouletteAnimation(std::shared_ptr<CostValue> price, Callback onRouletteFinish) {
    for (const Ref<ShopScreenCell>& cell : _cells) {
        if (!cell) continue;
        cell->SetIsInteractable(false);
        cell->Unselect(true);
    }
    const std::vector<Ref<ShopScreenCell>> closed = ClosedCells();
    if (closed.empty()) {
        FinishRoulette(onRouletteFinish);
        return;
    }
    BraskKitManager::TrackClick("buy", "shop");
    if (closed.size() == 1) {
        Purchase(*closed.front(), price, false);
        FinishRoulette(onRouletteFinish);
        return;
    }
    // Two cells can only take turns, so that case has its own number of steps.
    const int count = closed.size() == 2 ? rouletteDesc.twoObjectsSelectedCount : rouletteDesc.selectedCount;
    StartRoutine(RouletteRoutine(this, CreateRouletteSelectionList(closed, count), rouletteDesc, std::move(price),
                                 std::move(onRouletteFinish)));
}

// Makes the order in which cells light up; the last entry is the one bought. Picks are removed
// from the pool, so each closed cell appears once before any repeats. With cells A, B and C and a
// count of 5, a first round B, A, C is followed by two picks from a new round, whose first cannot
// be C.
std::vector<Ref<ShopScreenCell>> ShopScreenPage::CreateRouletteSelectionList(
    const std::vector<Ref<ShopScreenCell>>& closedCells, int count) const {
    // Seeded afresh each time with nothing added, so the same closed cells always light up alike.
    Random::Seed(GameSettings::Instance().rouletteSeed);
    std::vector<Ref<ShopScreenCell>> pool = closedCells;
    std::vector<Ref<ShopScreenCell>> steps;
    ShopScreenCell* last = nullptr;
    for (int i = 0; i < count; ++i) {
        if (pool.empty()) pool = ClosedCells();
        std::vector<Ref<ShopScreenCell>> candidates;
        for (const Ref<ShopScreenCell>& cell : pool) {
            if (cell.Get() != last) candidates.push_back(cell);
        }
        // A single closed cell cannot avoid itself.
        if (candidates.empty()) candidates = pool;
        if (candidates.empty()) break;
        const Ref<ShopScreenCell> pick = ArrayExtention::RandomObject(candidates);
        pool.erase(std::find(pool.begin(), pool.end(), pick));
        last = pick.Get();
        steps.push_back(pick);
    }
    return steps;
}

// The wait after step `index`, moving from delays.x to delays.y along the curve. With 5 steps,
// index 1 gives progress 1/4; a straight curve and delays of 0.1 and 0.5 then give 0.2 seconds.
// The clamp holds a curve that overshoots within the two delays.
float ShopScreenPage::StepDelay(const RouletteDesc& desc, int index, int count) {
    const float progress = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    return Lerp(desc.delays.x, desc.delays.y, Clamp01(desc.selectedCurve.Evaluate(progress)));
}

// Takes its arguments by value because they must last across the waits, after the caller has
// returned. The page may be destroyed during a wait, so it is tested on each step; if it is gone,
// the routine ends without a purchase or onFinish.
Routine ShopScreenPage::RouletteRoutine(Ref<ShopScreenPage> page, std::vector<Ref<ShopScreenCell>> steps,
                                        RouletteDesc desc, std::shared_ptr<CostValue> price, Callback onFinish) {
    const int count = static_cast<int>(steps.size());
    for (int i = 0; i < count; ++i) {
        if (!page) co_return;
        ShopScreenCell* lit = steps[i].Get();
        if (lit) lit->SelectRoulette();
        for (const Ref<ShopScreenCell>& other : steps) {
            // A cell can occur in several steps, so it is compared by address, or its earlier
            // entry would put out the light just lit.
            if (other && other.Get() != lit) other->UnselectRoulette();
        }
        // Only the steps before the last wait: 5 steps make 4 waits, and the purchase follows at
        // once when the fifth lights up.
        if (i < count - 1) {
            co_await WaitSeconds{StepDelay(desc, i, count)};
        } else if (lit) {
            page->Purchase(*lit, price, true);
        }
    }
    if (page) page->FinishRoulette(onFinish);
}

void ShopScreenPage::FinishRoulette(const Callback& onFinish) {
    SetIsInteractable(true);
    if (onFinish) onFinish();
}

// Only the growing coin price needs a level, so only it gets the adapter; other prices get a plain
// wrapper.
std::unique_ptr<IShopItem> ShopScreenPage::GetShopItem(ShopScreenCell& cell, CostType costType) const {
    if (!cell.ShopItem()) return nullptr;
    if (costType == CostType::CoinsUpgradable)
        return std::make_unique<AdaptedShopItem>(cell.ShopItem(), OpenedItemsCount());
    return std::make_unique<PlainShopItemReference>(*cell.ShopItem());
}

void ShopScreenPage::Purchase(ShopScreenCell& cell, const std::shared_ptr<CostValue>& price, bool byRoulette) {
    if (!price) return;
    StatisticsManager* profile = StatisticsManager::Instance();
    // Coins and level are read before Buy, because the purchase changes both and the report below
    // needs the earlier values.
    const int coinsBefore = profile ? profile->CoinsCount().Value() : 0;
    const int level = OpenedItemsCount();
    // The callback keeps the item handed over alive: a price paid by a video calls back, and opens it, later.
    const std::shared_ptr<IShopItem> item = GetShopItem(cell, price->CostType());
    if (!item) return;
    const Ref<ShopScreenCell> target = &cell;
    const std::shared_ptr<CostValue> cost = price;
    ShopManager::Instance().Buy(
        *item, cost.get(), [item, target, cost, byRoulette, coinsBefore, level](const PurchaseResult& result) {
            if (result.purchaseResultState != PurchaseResult::PurchaseResultState::OK) return;
            if (ShopScreenCell* bought = target.Get()) {
                if (byRoulette) bought->UnselectRoulette();
                // Select does nothing on a selected cell, so the highlight is cleared first. The
                // Select that ends this block then raises the event through which the popup equips
                // the new item.
                bought->Unselect(true);
                bought->PlaySkinOpen();
                bought->SetIsOpened(true);
                bought->Select(true);
            }
            // Only the two coin prices are reported. The growing one is computed from the level
            // before the purchase, since the opened item has already raised the count by one.
            if (const auto* coins = dynamic_cast<const CoinsCostValue*>(cost.get())) {
                BraskKitManager::TrackSoftOutcome(coins->CoinsValue(), coinsBefore, "shop");
            } else if (const auto* growing = dynamic_cast<const CoinsUpgradableCostValue*>(cost.get())) {
                BraskKitManager::TrackSoftOutcome(growing->GetCost(level), coinsBefore, "shop");
            }
            OnItemPurchased().Raise();
        });
}

}  // namespace julienne
