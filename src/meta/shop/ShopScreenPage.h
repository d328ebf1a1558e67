#pragma once

#include <memory>
#include <vector>

#include "economy/costs/CostType.h"
#include "economy/shop/ShopInfo.h"
#include "engine/core/Callback.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

namespace julienne {

class CostValue;
class IShopItem;
class ShopItemBase;
class ShopItemAdapter;
class ShopScreenCell;
class ShopScreenTab;

/// Up to `maxCellsCount` items of one cost group. Closed items are bought by the roulette: the page lights its closed
/// cells one after another, slower and slower, and buys the one on which the light stops.
class ShopScreenPage final : public Component {
public:
    struct RouletteDesc {
        /// Steps when three or more cells are closed.
        int selectedCount = 10;
        /// Steps when exactly two are.
        int twoObjectsSelectedCount = 3;
        /// Seconds between steps: x at curve factor 0, y at 1.
        Vector2 delays{0.06f, 0.4f};
        /// From the step's progress (0 first, 1 last) to that factor.
        Curve selectedCurve = Curve::Linear();
    };

    /// Raised after every successful purchase on any page.
    static Event<>& OnItemPurchased();

    Template cellTemplate;
    Ref<Node> cellParent;
    /// At least 1.
    int maxCellsCount = 9;
    RouletteDesc rouletteDesc;

    int MaxCellsCount() const { return maxCellsCount; }
    const std::vector<Ref<ShopScreenCell>>& Cells() const { return _cells; }
    bool ContainsClosedItems() const;
    const ShopInfo::ShopItemsGroupInfo& GroupInfo() const { return _groupInfo; }
    void SetGroupInfo(ShopInfo::ShopItemsGroupInfo info) { _groupInfo = std::move(info); }

    void SetIsInteractable(bool interactable);
    void DestroyCells();
    void CreateCells(const std::vector<std::shared_ptr<ShopItemBase>>& items, ShopScreenTab* tab);
    void Initialize(const std::vector<std::shared_ptr<ShopItemBase>>& items, ShopScreenTab* tab,
                    ShopInfo::ShopItemsGroupInfo groupInfo);

    /// Buys one closed item of the page at `price`; `onRouletteFinish` comes once, also when nothing was bought.
    void PlayRouletteAnimation(std::shared_ptr<CostValue> price, Callback onRouletteFinish);
    /// The cells lit by the roulette's steps, in order; the last is the one bought. The same closed cells always give
    /// the same list.
    std::vector<Ref<ShopScreenCell>> CreateRouletteSelectionList(const std::vector<Ref<ShopScreenCell>>& closedCells,
                                                                 int count) const;
    /// The wait after step `index` of `count`, in seconds.
    static float StepDelay(const RouletteDesc& desc, int index, int count);

    /// The item handed to the purchase: for a growing coins price, the item at the group's count of open items.
    std::unique_ptr<IShopItem> GetShopItem(ShopScreenCell& cell, CostType costType) const;
    /// The number of the group's items that are open and not default.
    int OpenedItemsCount() const;

private:
    static Routine RouletteRoutine(Ref<ShopScreenPage> page, std::vector<Ref<ShopScreenCell>> steps, RouletteDesc desc,
                                   std::shared_ptr<CostValue> price, Callback onFinish);
    /// Returns once the purchase request has returned.
    void Purchase(ShopScreenCell& cell, const std::shared_ptr<CostValue>& price, bool byRoulette);
    void FinishRoulette(const Callback& onFinish);
    std::vector<Ref<ShopScreenCell>> ClosedCells() const;

    ShopInfo::ShopItemsGroupInfo _groupInfo;
    std::vector<Ref<ShopScreenCell>> _cells;
};

}  // namespace julienne
