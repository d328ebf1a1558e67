#pragma once

#include "engine/core/Callback.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "foundation/audio/GameFeedbacks.h"

namespace julienne {

class Button;
class MTweenAnimation;
class Text;

/// A button that appears by one timeline played forward and disappears by playing it back. It takes clicks only once
/// shown, and sounds its click feedback.
class UIAnimatedButtonWrapper : public Component {
public:
    Ref<Button> button;
    /// Begin: hidden; end: shown.
    Ref<MTweenAnimation> showTween;
    Ref<Text> label;
    GameFeedbacks::ButtonType buttonType = GameFeedbacks::ButtonType::Default;

    Event<>& OnClick();
    Text* Label() const { return label.Get(); }
    MTweenAnimation* ShowAnimation() const { return showTween.Get(); }
    Button* GetButton() const { return button.Get(); }
    bool IsClickable() const;

    /// Plays from where it stands; the button takes clicks once the end is reached, and the callback comes then.
    void Show(bool immediately, Callback callback = {});
    /// The button stops taking clicks at once.
    void Hide(bool immediately);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void SetClickable(bool clickable);
};

}  // namespace julienne
