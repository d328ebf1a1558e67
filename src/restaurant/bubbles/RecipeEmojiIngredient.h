#pragma once

#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class Image;
class MTweenAnimation;

/// One ingredient icon of a bubble or of the fridge's recipe ribbon, with its appearing, forbidden, ready and loading
/// marks. Icons are pooled: every timer the icon starts dies when it is disabled, so a recycled icon never hears an old
/// one.
class RecipeEmojiIngredient : public Component {
public:
    Ref<Image> ingredientImage;
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> forbiddenShowAnimation;
    Ref<MTweenAnimation> readyAnimation;
    Ref<MTweenAnimation> loadShowAnimation;
    Ref<MTweenAnimation> loadHideAnimation;
    /// Seconds between the loading indicator's appearance and its disappearance.
    float loadAnimationDuration = 1;

    /// Puts every mark, the ready one too, at its begin state: a pooled icon comes back clean.
    void Init(IngredientType ingredientType, SpritePtr ingredientSprite, bool isCorrect, bool isLoading);
    void ShowIngredient(float delay, bool immediately);
    /// Only for an ingredient the player must not use.
    void TryShowForbidden(float delay, bool immediately);
    void PlayLoadAnimation(Callback onHideStart);
    void ShowReadyIndicator();
    void HideReadyIndicator();

    IngredientType CurrentIngredientType() const { return _currentIngredientType; }
    bool IsCorrect() const { return _isCorrect; }
    bool IsLoading() const { return _isLoading; }
    /// Timers started and not yet disposed.
    int PendingTimers() const;

    void OnDisable() override;

private:
    void ShowNow(bool immediately);

    IngredientType _currentIngredientType = IngredientType::None;
    bool _isCorrect = false;
    bool _isLoading = false;
    std::vector<Subscription> _disposables;
};

}  // namespace julienne
