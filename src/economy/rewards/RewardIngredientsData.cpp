/*
 * Draws random offers of ingredients that are still locked and prices them by a persisted buy
 * count. Candidates collects the locked shop items and narrows them to an ordinary and an epic
 * list, and both the check and the draw start from those lists. The three counters are made by
 * Initialize or on first access, so a draw needs no set-up call.
 */
#include "economy/rewards/RewardIngredientsData.h"

#include <algorithm>

#include "economy/items/IngredientShopItem.h"
#include "economy/shop/ShopManager.h"
#include "foundation/util/ArrayExtention.h"

namespace julienne {

namespace {

using Items = std::vector<std::shared_ptr<IngredientShopItem>>;

// Appends the first locked item of each listed kind, in the order of `infos`. Entries of `locked`
// are dereferenced unchecked, so they must not be null.
void Match(const std::optional<std::vector<RewardIngredientsInfo>>& infos, const Items& locked, Items& out) {
    if (!infos) return;
    for (const RewardIngredientsInfo& info : *infos) {
        const auto item = std::find_if(locked.begin(), locked.end(), [&](const auto& candidate) {
            return candidate->ingredientType == info.ingredientType;
        });
        if (item != locked.end()) out.push_back(*item);
    }
}

}  // namespace

// Replaces all three property objects, so don't keep a reference from an accessor across this
// call.
void RewardIngredientsData::Initialize() {
    _currentIngredientIndex = std::make_shared<IntPrefsProperty>("reward_ingredient_index", 0);
    _currentEpicIngredientIndex = std::make_shared<IntPrefsProperty>("reward_epic_ingredient_index", 0);
    _ingredientBuyIndex = std::make_shared<IntPrefsProperty>("ingredient_buy_index", 0);
}

IntPrefsProperty& RewardIngredientsData::CurrentIngredientIndex() {
    if (!_currentIngredientIndex) Initialize();
    return *_currentIngredientIndex;
}

IntPrefsProperty& RewardIngredientsData::CurrentEpicIngredientIndex() {
    if (!_currentEpicIngredientIndex) Initialize();
    return *_currentEpicIngredientIndex;
}

IntPrefsProperty& RewardIngredientsData::IngredientBuyIndex() {
    if (!_ingredientBuyIndex) Initialize();
    return *_ingredientBuyIndex;
}

void RewardIngredientsData::Candidates(Items& locked, Items& ordinary, Items& epic) const {
    for (const auto& item : ShopManager::Instance().IngredientsShopItems()) {
        if (item && !item->IsOpen()) locked.push_back(item);
    }
    Match(rewardIngredientsInfos, locked, ordinary);
    Match(epicRewardIngredientsInfos, locked, epic);
}

bool RewardIngredientsData::CheckIngredients() const {
    Items locked, ordinary, epic;
    Candidates(locked, ordinary, epic);
    return ordinary.size() + epic.size() > 2;
}

bool RewardIngredientsData::TryGetNextIngredients(int count,
                                                  std::vector<RewardIngredientsCostInfo>& outRewardIngredientsInfos) {
    outRewardIngredientsInfos.clear();
    Items locked, ordinary, epic;
    Candidates(locked, ordinary, epic);
    const int n = std::min(count, static_cast<int>(locked.size()));
    if (n <= 0 || !rewardIngredientsCost || rewardIngredientsCost->empty()) return false;
    const int rows = static_cast<int>(rewardIngredientsCost->size());
    // The index is clamped to the last row: with 3 rows, buy counts 0, 1, 2 and 7 give rows 0, 1,
    // 2 and 2. The empty check above must come first, as clamp needs a valid range.
    const RewardIngredientsCost& row =
        (*rewardIngredientsCost)[static_cast<size_t>(std::clamp(IngredientBuyIndex().Value(), 0, rows - 1))];
    // Counts down so that k == 1 marks the last offer, which prefers the epic list. With n = 3,
    // two offers prefer the ordinary list and the third the epic one; with n = 1 the only offer
    // prefers epic. Either list stands in for the other when that is empty.
    for (int k = n; k >= 1; --k) {
        Items* list = k == 1 ? (epic.empty() ? &ordinary : &epic) : (ordinary.empty() ? &epic : &ordinary);
        // Locked items that no list names can leave both lists empty: stop with what has been drawn.
        if (list->empty()) break;
        const int index = Random::Range(0, static_cast<int>(list->size()));
        outRewardIngredientsInfos.push_back({row.cost1, row.cost2, row.reward, (*list)[static_cast<size_t>(index)]});
        list->erase(list->begin() + index);
    }
    if (outRewardIngredientsInfos.empty()) return false;
    CurrentIngredientIndex().Set(CurrentIngredientIndex().Value() + count);
    return true;
}

}  // namespace julienne
