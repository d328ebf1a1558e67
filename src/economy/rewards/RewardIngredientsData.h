#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/serialization/Archive.h"
#include "foundation/prefs/PrefsProperty.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class IngredientShopItem;

/// One ingredient kind that a reward-ingredients customer may offer.
struct RewardIngredientsInfo {
    IngredientType ingredientType = IngredientType::None;
    void Fields(Archive& archive) { archive("ingredientType", ingredientType); }
};

/// One price row, chosen by the number of offers bought so far.
struct RewardIngredientsCost {
    int cost1 = 0;
    int cost2 = 0;
    int reward = 0;
    void Fields(Archive& archive) { archive("cost1", cost1)("cost2", cost2)("reward", reward); }
};

/// One drawn offer: the prices of its row and the locked ingredient item.
struct RewardIngredientsCostInfo {
    int cost1 = 0;
    int cost2 = 0;
    int reward = 0;
    std::shared_ptr<IngredientShopItem> shopItem;
};

/// What the reward-ingredients customer sells, and its three persisted counters (not part of the JSON form).
struct RewardIngredientsData {
    /// Lists are optional so that a remote record's absent list is told from an empty one.
    std::optional<std::vector<RewardIngredientsInfo>> rewardIngredientsInfos;
    std::optional<std::vector<RewardIngredientsInfo>> epicRewardIngredientsInfos;
    std::optional<std::vector<RewardIngredientsCost>> rewardIngredientsCost;

    /// (Re)reads the counters from their keys; nothing persisted is lost by running it again.
    void Initialize();
    /// Whether a customer can come: the ordinary and epic candidates hold more than 2 items together.
    bool CheckIngredients() const;
    /// Draws up to `count` offers, the last from the epic list. False, with no offers, when no ingredient is
    /// locked or there is no price row; the draw stops early when both lists run out.
    bool TryGetNextIngredients(int count, std::vector<RewardIngredientsCostInfo>& outRewardIngredientsInfos);

    IntPrefsProperty& CurrentIngredientIndex();
    IntPrefsProperty& CurrentEpicIngredientIndex();
    IntPrefsProperty& IngredientBuyIndex();

    void Fields(Archive& archive) {
        archive("rewardIngredientsInfos", rewardIngredientsInfos)(
            "epicRewardIngredientsInfos", epicRewardIngredientsInfos)("rewardIngredientsCost", rewardIngredientsCost);
    }

private:
    void Candidates(std::vector<std::shared_ptr<IngredientShopItem>>& locked,
                    std::vector<std::shared_ptr<IngredientShopItem>>& ordinary,
                    std::vector<std::shared_ptr<IngredientShopItem>>& epic) const;

    std::shared_ptr<IntPrefsProperty> _currentIngredientIndex;
    std::shared_ptr<IntPrefsProperty> _currentEpicIngredientIndex;
    std::shared_ptr<IntPrefsProperty> _ingredientBuyIndex;
};

}  // namespace julienne
