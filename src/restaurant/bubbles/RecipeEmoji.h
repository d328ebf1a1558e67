#pragma once

#include <map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "restaurant/bubbles/EmojiIcons.h"
#include "restaurant/recipes/RecipeRecords.h"
#include "restaurant/recipes/RecipeResultType.h"

namespace julienne {

class IRecipe;
class Image;
class MTweenAnimation;
class RectTransform;
class Text;

/// The order bubble over a customer at the counter: the recipe's name, a picture of the dish kind and one icon per
/// ingredient line, the ones to avoid with a forbidden mark.
class RecipeEmoji final : public Component {
public:
    Ref<Text> recipeName;
    EmojiIcons icons;
    std::vector<Ref<Image>> recipeResultImages;
    std::map<RecipeResultType, SpritePtr> recipeResultTypeToSprite;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;
    /// The row of icons; shown only when the recipe lists ingredients.
    Ref<RectTransform> ingredientsView;
    float singleIngredientViewWidth = 210;
    float additionalViewWidthPerIngredient = 70;

    void Init(const IRecipe& recipe, const std::vector<RecipeIngredientInfo>& recipeIngredientInfos);
    void Show(Callback callback);
    void Hide(bool fromStart, Callback callback);
    void DestroyCurrentIngredients() { icons.DestroyCurrentIngredients(); }
    void UpdateViewWidth(RectTransform& view) const;

    void OnCreate() override;
};

}  // namespace julienne
