#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/rating/LevelResultSettings.h"
#include "restaurant/recipes/ContentItemType.h"
#include "restaurant/recipes/IRecipeStage.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/RecipeRecords.h"
#include "restaurant/recipes/RecipeResultType.h"

namespace julienne {

/// A dish to cook: its stages in cooking order, the ingredients the player must or must not use, what mistakes cost
/// and what it pays, and what comes after its level. Authored, remote and generated recipes share the scoring below.
/// The getters have neutral defaults so that a test double needs only its stages.
class IRecipe {
public:
    using StageList = std::vector<std::shared_ptr<IRecipeStage>>;

    virtual ~IRecipe() = default;

    virtual bool ShowRewardCustomer() const { return false; }
    virtual bool ShowRewardIngredients() const { return false; }
    virtual const std::string& RecipeName() const;
    /// Entries may be null; the level leaves those out.
    virtual const StageList& Stages() const = 0;
    virtual RecipeResultType ResultType() const { return RecipeResultType::None; }
    virtual const std::vector<RecipeIngredientInfo>& IngredientInfos() const;
    virtual const std::vector<IngredientCountInfo>& IngredientCountInfos() const;
    virtual ContentItemType UnlockedItem() const { return ContentItemType::None; }
    virtual bool ShowSurpriseBox() const { return false; }
    /// The ingredient that a generated recipe opens in the shop when its first stage ends; authored recipes have none.
    virtual std::optional<IngredientType> UnlockIngredient() const { return std::nullopt; }

    virtual float CorrectIngredientMissPenalty() const { return 0.1f; }
    virtual float IncorrectIngredientPenalty() const { return 0.1f; }
    virtual int DefaultCoinsReward() const { return 300; }
    /// Absent in remote records that leave it out; the band's multiplier then applies.
    virtual const std::optional<std::vector<CoinsRewardInfo>>& CoinsRewardInfos() const;

    /// The stage at `index`, or null when there is none.
    std::shared_ptr<IRecipeStage> TryGetStage(int index) const;
    /// Misses and forbidden uses of the used kinds, priced by the two penalties.
    float GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const;

    struct Result {
        CustomerReactionType customerReactionType = CustomerReactionType::None;
        int coinsReward = 0;
    };
    /// The reaction and coins of a total level result. Without result bands (an authoring fault, logged) the
    /// reaction is None and nothing is paid.
    Result GetResult(float levelResult) const;
    /// Coins for a reaction: the first band of that reaction; 0 (logged) when no band has it.
    int GetReward(CustomerReactionType customerReactionType) const;
    /// The band's multiplier, or this recipe's own for the band's reaction, times the default reward, rounded up.
    int GetReward(const LevelResultSettings::ResultInfo& resultInfo) const;

    struct IngredientCounts {
        int correctIngredientsMissCount = 0;
        int incorrectIngredientsCount = 0;
    };
    /// Lines are counted, so two lines of one kind count twice.
    IngredientCounts CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes) const;
    /// The kinds of the correct lines not used, and of the incorrect lines used, in line order.
    void CheckRecipeIngredients(const std::vector<IngredientType>& usedIngredientTypes,
                                std::vector<IngredientType>& missedIngredients,
                                std::vector<IngredientType>& incorrectIngredients) const;
};

}  // namespace julienne
