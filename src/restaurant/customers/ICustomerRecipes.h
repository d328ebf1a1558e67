#pragma once

#include <memory>

namespace julienne {

class IRecipe;

/// The recipes of one day, in serving order, as the queue reads them.
class ICustomerDaySet {
public:
    virtual ~ICustomerDaySet() = default;
    virtual int RecipesCount() const = 0;
    virtual std::shared_ptr<IRecipe> GetRecipe(int index) const = 0;
    virtual int IndexOf(const IRecipe& recipe) const = 0;
};

/// What the queue asks of the restaurant's recipe schedule and shop. The restaurant hands one to the queue.
class ICustomerRecipes {
public:
    struct CurrentRecipeData {
        /// Compared by identity: another object is another day.
        std::shared_ptr<const ICustomerDaySet> daySet;
        std::shared_ptr<IRecipe> recipe;
    };

    virtual ~ICustomerRecipes() = default;
    /// The day set and recipe of the current level number.
    virtual CurrentRecipeData CalculateCurrentRecipeData() = 0;
    virtual bool UseRandomData() const = 0;
    /// Whether the ingredients offer still has enough to sell.
    virtual bool CheckRewardIngredients() const = 0;
};

}  // namespace julienne
