#pragma once

#include <vector>

#include "foundation/audio/Feedback.h"
#include "input/joystick/GameInputEvents.h"
#include "ui/game/IGameScreenLevel.h"
#include "ui/screens/Screen.h"

namespace julienne {

class AnnouncerController;
class Joystick;
class Text;
class UIAnimatedButtonWrapper;
class UILevelStage;

/// The screen shown while a level is played. It relays its joystick as the class-level input events, shows the
/// heads-up display of each stage from its start to its finish, shows the next button once the level is in play, and
/// flashes the messages that the displays ask for.
class GameScreen final : public Screen {
public:
    static constexpr const char* PerfectQteRewardLabelTextFormat = "+{0}";

    /// Raised once the level is in play; nothing listens to it.
    static Event<>& onStartClickedEvent();
    static PointerPositionEvent& OnPointerDownEvent() { return GameInputEvents::OnPointerDownEvent(); }
    static PointerPositionEvent& OnDraggedPositionEvent() { return GameInputEvents::OnDraggedPositionEvent(); }
    static PointerPositionEvent& OnPointerUpEvent() { return GameInputEvents::OnPointerUpEvent(); }
    static JoystickPositionEvent& OnJoystickDownEvent() { return GameInputEvents::OnJoystickDownEvent(); }
    static JoystickDragEvent& OnJoystickDragEvent() { return GameInputEvents::OnJoystickDragEvent(); }
    static JoystickPositionEvent& OnJoystickUpEvent() { return GameInputEvents::OnJoystickUpEvent(); }
    /// The restaurant sets it once; without one the screen follows no level.
    static GameScreenLevelSource& LevelSource();

    Ref<Joystick> joystick;
    std::vector<Ref<UILevelStage>> uiLevelStages;
    Ref<UIAnimatedButtonWrapper> nextButton;
    Ref<AnnouncerController> successAnnouncerController;
    Ref<AnnouncerController> failAnnouncerController;
    Ref<AnnouncerController> fryingPanFailAnnouncerController;
    Ref<AnnouncerController> perfectQteAnnouncerController;
    /// Optional.
    Ref<Text> perfectQteRewardLabel;
    Ref<AnnouncerController> correctQteAnnouncerController;
    Feedback perfectQteFeedback;
    Feedback correctQteFeedback;
    Feedback incorrectQteFeedback;

    Joystick* GetJoystick() const { return joystick.Get(); }
    const std::vector<Ref<UILevelStage>>& UILevelStages() const { return uiLevelStages; }

    void ShowSuccessMessage();
    void ShowPerfectQteMessage(int reward);
    void ShowCorrectQteMessage();
    void ShowFailMessage();
    void ShowFryingPanFailMessage();

    void ShowUIStage(IGameScreenStage& stage, bool immediately);
    void HideUIStage(IGameScreenStage& stage, bool immediately);
    void SubscribeLevelStage(IGameScreenLevel* level, IGameScreenStage* stage);
    void ShowStartAnnouncer(IGameScreenLevel* level, Callback callback);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

protected:
    void ShowStart() override;

private:
    UILevelStage* FindDisplay(LevelStageType type) const;
    void FollowLevel(IGameScreenLevel* level);
    void OnNextClicked();

    /// The level and its stages are objects of the scene; a level that has gone reads as none.
    Ref<IGameScreenLevel> _level;
    Subscriptions _levelCompositeDisposable;
    Subscriptions _levelStageCompositeDisposable;
    Subscription _levelSource;
};

}  // namespace julienne
