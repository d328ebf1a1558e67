#pragma once

#include <memory>
#include <vector>

namespace julienne {

class IRecipe;
class IRecipeDaySet;

/// What the queue asks of the recipe schedule and the shop. The game's own answers come from the schedule in force
/// (`ScheduleCustomerRecipes`); tests hand in their own days.
class ICustomerRecipes {
public:
    struct CurrentRecipeData {
        /// Compared by identity: another object is another day.
        std::shared_ptr<const IRecipeDaySet> daySet;
        std::shared_ptr<IRecipe> recipe;
    };

    virtual ~ICustomerRecipes() = default;
    /// The day set and recipe of the current level number.
    virtual CurrentRecipeData CalculateCurrentRecipeData() = 0;
    /// The recipes of the block of `daysCount` days that holds the current day, in day order, and the current
    /// recipe's position among them. A source that knows only the current day gives that day.
    virtual std::vector<std::shared_ptr<IRecipe>> GetBlockRecipes(int daysCount, int& currentRecipeIndex);
    virtual bool UseRandomData() const = 0;
    /// Whether the ingredients offer still has enough to sell.
    virtual bool CheckRewardIngredients() const = 0;
};

/// The answers of the recipe manager and the shop manager.
class ScheduleCustomerRecipes final : public ICustomerRecipes {
public:
    CurrentRecipeData CalculateCurrentRecipeData() override;
    std::vector<std::shared_ptr<IRecipe>> GetBlockRecipes(int daysCount, int& currentRecipeIndex) override;
    bool UseRandomData() const override;
    bool CheckRewardIngredients() const override;
};

}  // namespace julienne
