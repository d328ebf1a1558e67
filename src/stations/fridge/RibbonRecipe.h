#pragma once

#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "restaurant/recipes/RecipeRecords.h"
#include "restaurant/recipes/RecipeResultType.h"

namespace julienne {

class FridgeLevelStage;
class Image;
class MTweenAnimation;
class RibbonIngredientIcon;
class StagedProgressBar;

/// The recipe ribbon over the fridge: the dish, one icon per recipe ingredient (crossed out when forbidden, ticked
/// while it lies on the scales), and the pick-count bar with its coin steps.
class RibbonRecipe : public Component {
public:
    /// The icon of a kind is the template named this prefix and the kind's name; kinds without one get no icon.
    static constexpr const char* kIconTemplatePrefix = "RibbonIngredient.";

    Ref<Node> ingredientsRoot;
    std::vector<Ref<Image>> recipeResultImages;
    std::map<RecipeResultType, SpritePtr> recipeResultTypeToSprite;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;
    Ref<StagedProgressBar> massProgressBar;
    Ref<Node> noIngredientsView;
    Ref<Node> ingredientsView;
    float singleIngredientViewWidth = 220;
    float additionalViewWidthPerIngredient = 70;

    const std::vector<Ref<RibbonIngredientIcon>>& Ingredients() const { return _ingredients; }
    void Init(FridgeLevelStage& stage, RecipeResultType resultType, const std::vector<RecipeIngredientInfo>& infos);
    void Show(Callback onFinish);
    void Hide(bool fromStart, Callback onFinish);

private:
    void OnIngredientEvent(IngredientType type, bool entered);

    std::vector<Ref<RibbonIngredientIcon>> _ingredients;
    Subscription _massFactor;
};

}  // namespace julienne
