/*
 * Adapts a dish family's typed data to the integer interface of FoodDecorationLevelStage.
 * Templates and the recipe's random pools go out as ints cast from T, in their stored order. The
 * pools come from the recipe stage that Initialize keeps, so they are empty until it has run.
 */
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "pastry_and_decoration/decoration/FoodDecorationLevelStage.h"

namespace julienne {

/// The food decoration stage of one dish family, T being its decoration type and R its recipe-stage class.
template <class T, class R>
class BaseDecorationLevelStage : public FoodDecorationLevelStage {
public:
    struct DecorationInfo {
        T decorationType{};
        /// Its root holds a `BaseDecoration`.
        Template decorationTemplate;
    };
    /// The first entry of a type wins.
    std::vector<DecorationInfo> decorationInfos;

    const IRecipeStage* RecipeStage() const override { return _cachedRecipeStage.get(); }
    const R* CachedRecipeStage() const { return _cachedRecipeStage.get(); }
    std::type_index DecorationType() const override { return typeid(T); }
    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override {
        FoodDecorationLevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
        // The cast is unchecked, so the stage must really be an R, which AcceptsRecipeStage can
        // tell beforehand. A null pointer stays null. The call above copies recipeStage because it
        // is read again here.
        _cachedRecipeStage = std::static_pointer_cast<R>(recipeStage);
    }

protected:
    std::vector<DecorationEntry> Entries() const override {
        std::vector<DecorationEntry> entries;
        for (const DecorationInfo& info : decorationInfos) {
            entries.push_back({static_cast<int>(info.decorationType), info.decorationTemplate});
        }
        return entries;
    }
    std::vector<int> DefaultPool() const override {
        // Gives the whole random pool, not the smaller draw that the recipe stage's
        // DecorationTypes makes from it.
        return _cachedRecipeStage ? Ints(_cachedRecipeStage->AllRandomDefaultDecorationTypes()) : std::vector<int>{};
    }
    std::vector<int> PremiumPool() const override {
        return _cachedRecipeStage ? Ints(_cachedRecipeStage->AllRandomPremiumDecorationTypes()) : std::vector<int>{};
    }
    bool AcceptsRecipeStage(const IRecipeStage* recipeStage) const override {
        // The typeid of the dereferenced pointer is the object's own class, so a class derived
        // from R is refused. The null test comes first because typeid would throw on a null
        // pointer.
        return recipeStage && typeid(*recipeStage) == typeid(R);
    }

private:
    static std::vector<int> Ints(const std::vector<T>& types) {
        std::vector<int> ints;
        for (T type : types) ints.push_back(static_cast<int>(type));
        return ints;
    }

    std::shared_ptr<R> _cachedRecipeStage;
};

}  // namespace julienne
