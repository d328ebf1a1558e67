/*
 * Fills the order bubble from a recipe and shows or hides it through bubble_motion. Init replaces
 * the name, the dish pictures and the icon row, then sizes the row by the icons really made. Show
 * then plays the pop-in and schedules those icons, so Init has to come first for a new recipe.
 */
#include "restaurant/bubbles/RecipeEmoji.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "foundation/settings/ResourceManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "restaurant/bubbles/BubbleMotion.h"
#include "restaurant/bubbles/RecipeEmojiIngredient.h"
#include "restaurant/recipes/IRecipe.h"

namespace julienne {

void RecipeEmoji::OnCreate() {
    if (hideAnimation) hideAnimation->SetBeginState();
    if (showAnimation) showAnimation->SetBeginState();
}

void RecipeEmoji::Init(const IRecipe& recipe, const std::vector<RecipeIngredientInfo>& recipeIngredientInfos) {
    if (recipeName) recipeName->SetText(recipe.RecipeName());
    const auto found = recipeResultTypeToSprite.find(recipe.ResultType());
    // A result type without a picture yields an empty sprite, so the previous recipe's picture
    // does not stay.
    const SpritePtr resultSprite = found != recipeResultTypeToSprite.end() ? found->second : SpritePtr{};
    for (const Ref<Image>& image : recipeResultImages) {
        if (image) image->SetSprite(resultSprite);
    }
    // Old icons go before new ones are added; otherwise a second Init would lengthen the row.
    DestroyCurrentIngredients();
    if (ingredientsView) ingredientsView->GetNode().SetActive(!recipeIngredientInfos.empty());
    for (const RecipeIngredientInfo& info : recipeIngredientInfos) {
        SpritePtr sprite;
        // An ingredient without a sprite gets no icon and adds no width.
        if (!ResourceManager::Instance().TryGetIngredientSprite(info.type, sprite)) continue;
        icons.CreateIngredient(info.type, sprite, info.isCorrect, false);
    }
    if (!recipeIngredientInfos.empty() && ingredientsView) UpdateViewWidth(*ingredientsView);
    if (showAnimation) showAnimation->SetBeginState();
}

// The width follows the icon count, not the recipe's line count: with the default sizes, three
// icons give 210 + 70 * 2 = 350.
void RecipeEmoji::UpdateViewWidth(RectTransform& view) const {
    // With no icon at all this gives one step less than a single icon's width, which the bubble's art allows.
    view.SetWidth(singleIngredientViewWidth + additionalViewWidthPerIngredient * static_cast<float>(icons.Count() - 1));
}

void RecipeEmoji::Show(Callback callback) { bubble_motion::Show(*this, showAnimation, icons, std::move(callback)); }

void RecipeEmoji::Hide(bool fromStart, Callback callback) {
    bubble_motion::Hide(*this, hideAnimation, fromStart, std::move(callback));
}

}  // namespace julienne
