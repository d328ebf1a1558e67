#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace julienne {

class Button;
class MBTweenAnimation;
class MTweenAnimation;

/// The game's own rating popup: a row of stars that the player can tap once, a rate button that opens the game's
/// store page and a close button. The opener activates its node first and deactivates it in its callback.
class RateUsPopupNew final : public Component {
public:
    static constexpr const char* kStorePrefix = "market://details?id=";

    /// Played forward it shows the popup, backward it hides it.
    Ref<MTweenAnimation> showAnimation;
    /// Seconds from opening until the popup shows.
    float customPopupDelay = 0;
    Ref<Button> rateButton;
    Ref<Button> closeButton;
    /// Left to right.
    std::vector<Ref<Button>> starButtons;
    /// One for each star, lighting it.
    std::vector<Ref<MTweenAnimation>> starOnAnimations;
    /// Seconds between two stars lighting up.
    float starsDelay = 0;
    Ref<MTweenAnimation> buttonsShowAnimation;
    /// Seconds after the popup shows until the buttons show by themselves.
    float buttonsDelay = 4;

    /// One opening; `onCloseCallback` runs once, when it closes.
    void OpenPopup(Callback onCloseCallback);
    /// Lights the first `count` stars one after another, and shows the buttons at once if they are not yet shown.
    void LightStars(int count);

    bool RatingSet() const { return _ratingSet; }
    bool IsButtonsShown() const { return _isButtonsShown; }

    void OnStart() override;

private:
    void OnStar(int index);
    void OnRate();
    void OnClose();
    void ShowButtons();
    /// Hides the popup and calls the opener back.
    void Finish();

    bool _ratingSet = false;
    Callback _onCloseCallback;
    Subscription _showButtonsDisposable;
    Subscription _showDisposable;
    bool _isButtonsShown = false;
};

/// The older twin on the older timelines, which nothing places.
class RateUsPopup final : public Component {
public:
    Ref<MBTweenAnimation> showAnimation;
    float customPopupDelay = 0;
    Ref<Button> rateButton;
    Ref<Button> closeButton;
    std::vector<Ref<Button>> starButtons;
    std::vector<Ref<MBTweenAnimation>> starOnAnimations;
    float starsDelay = 0;
    Ref<MBTweenAnimation> buttonsShowAnimation;
    float buttonsDelay = 4;

    void OpenPopup(Callback onCloseCallback);
    void LightStars(int count);

    void OnStart() override;

private:
    void OnStar(int index);
    void Finish(bool rate);
    void ShowButtons();

    bool _ratingSet = false;
    Callback _onCloseCallback;
    Subscription _showButtonsDisposable;
    bool _isButtonsShown = false;
};

}  // namespace julienne
