/*
 * Runs one icon's marks on timers: its appearance, an optional loading phase before it, and the
 * forbidden mark. Init must come before the show calls, since the timers read the flags it stores
 * and the animations start from the states it resets. The timers are collected in one list, which
 * OnDisable disposes and empties.
 */
#include "restaurant/bubbles/RecipeEmojiIngredient.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/reactive/Timer.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"

namespace julienne {

void RecipeEmojiIngredient::Init(IngredientType ingredientType, SpritePtr ingredientSprite, bool isCorrect,
                                 bool isLoading) {
    _currentIngredientType = ingredientType;
    _isCorrect = isCorrect;
    _isLoading = isLoading;
    if (ingredientImage) ingredientImage->SetSprite(std::move(ingredientSprite));
    for (const Ref<MTweenAnimation>& animation :
         {showAnimation, forbiddenShowAnimation, loadHideAnimation, loadShowAnimation, readyAnimation}) {
        if (animation) animation->SetBeginState();
    }
}

// The delay applies even when `immediately` is set; that flag only replaces the animation with its
// end state. The loading flag is read when the timer fires, not when it is started.
void RecipeEmojiIngredient::ShowIngredient(float delay, bool immediately) {
    _disposables.push_back(Timer::After(this, delay, [this, immediately] {
        if (_isLoading) {
            PlayLoadAnimation([this, immediately] { ShowNow(immediately); });
        } else {
            ShowNow(immediately);
        }
    }));
}

void RecipeEmojiIngredient::ShowNow(bool immediately) {
    if (!showAnimation) return;
    if (immediately) {
        showAnimation->SetEndState();
    } else {
        showAnimation->PlayForward();
    }
}

void RecipeEmojiIngredient::TryShowForbidden(float delay, bool immediately) {
    // A correct ingredient starts no timer at all, so it adds nothing to PendingTimers.
    if (_isCorrect) return;
    _disposables.push_back(Timer::After(this, delay, [this, immediately] {
        if (!forbiddenShowAnimation) return;
        if (immediately) {
            forbiddenShowAnimation->SetEndState();
        } else {
            forbiddenShowAnimation->PlayForward();
        }
    }));
}

// Chains the loading indicator: its show animation, then a wait of `loadAnimationDuration`, then
// its hide animation. Without a show animation the wait starts at once.
void RecipeEmojiIngredient::PlayLoadAnimation(Callback onHideStart) {
    auto hide = [this, onHideStart = std::move(onHideStart)] {
        _disposables.push_back(Timer::After(this, loadAnimationDuration, [this, onHideStart] {
            // The callback comes before the hide animation starts, so the ingredient appears while
            // the indicator is leaving.
            if (onHideStart) onHideStart();
            if (loadHideAnimation) loadHideAnimation->PlayForwardFromStart();
        }));
    };
    if (!loadShowAnimation) {
        hide();
        return;
    }
    OnNextEnd(*loadShowAnimation, this, hide);
    loadShowAnimation->PlayForwardFromStart();
}

void RecipeEmojiIngredient::ShowReadyIndicator() {
    if (_isCorrect && readyAnimation) readyAnimation->PlayForward();
}

void RecipeEmojiIngredient::HideReadyIndicator() {
    if (_isCorrect && readyAnimation) readyAnimation->PlayBackward();
}

// Finished timers stay in the list until OnDisable, so only the active ones are counted.
int RecipeEmojiIngredient::PendingTimers() const {
    return static_cast<int>(std::count_if(_disposables.begin(), _disposables.end(),
                                          [](const Subscription& timer) { return timer.IsActive(); }));
}

void RecipeEmojiIngredient::OnDisable() {
    for (Subscription& timer : _disposables) timer.Dispose();
    _disposables.clear();
}

}  // namespace julienne
