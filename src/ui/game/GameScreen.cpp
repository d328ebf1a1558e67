/*
 * Connects the input, the level and the stage displays. The level source calls FollowLevel with a
 * level, which subscribes to its state and current stage; each stage then goes to
 * SubscribeLevelStage, whose handlers show or hide the display of the matching type. Level and
 * stage have separate sets of subscriptions, each cleared before it is filled again, so handlers
 * do not pile up. The source must be set before OnStart, which reads it once.
 */
#include "ui/game/GameScreen.h"

#include <fmt/format.h>

#include "engine/canvas/Text.h"
#include "engine/core/Service.h"
#include "foundation/kit/BraskKitManager.h"
#include "input/joystick/Joystick.h"
#include "ui/game/AnnouncerController.h"
#include "ui/game/UILevelStage.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {
namespace {

struct GameScreenStatics {
    Event<> startClicked;
    GameScreenLevelSource levelSource;
};

// One instance stands behind both static accessors, so all screens share the same event and
// source.
GameScreenStatics& Statics() { return Service<GameScreenStatics>(); }

void Announce(const Ref<AnnouncerController>& announcer) {
    if (announcer) announcer->ShowAnnouncer();
}

}  // namespace

Event<>& GameScreen::onStartClickedEvent() { return Statics().startClicked; }

GameScreenLevelSource& GameScreen::LevelSource() { return Statics().levelSource; }

void GameScreen::OnCreate() {
    if (joystick) {
        // Each relay passes its argument on unchanged.
        joystick->onPointerDownEvent.Add(this, [](Vector3 at) { GameInputEvents::OnPointerDownEvent().Raise(at); });
        joystick->draggedPositionEvent.Add(this,
                                           [](Vector3 at) { GameInputEvents::OnDraggedPositionEvent().Raise(at); });
        joystick->onPointerUpEvent.Add(this, [](Vector3 at) { GameInputEvents::OnPointerUpEvent().Raise(at); });
        joystick->onJoystickPointerDownEvent.Add(this,
                                                 [](Vector3 at) { GameInputEvents::OnJoystickDownEvent().Raise(at); });
        joystick->onJoystickPointerUpEvent.Add(
            this, [](Vector3 stick) { GameInputEvents::OnJoystickUpEvent().Raise(stick); });
        joystick->onJoystickPointerDragEvent.Add(
            this, [](Vector2 stick) { GameInputEvents::OnJoystickDragEvent().Raise(stick); });
    }
    for (const Ref<UILevelStage>& display : uiLevelStages) {
        // Gives each display this screen, through which it can ask for messages.
        if (display) display->Initialize(*this);
    }
    if (nextButton) nextButton->OnClick().Add(this, &GameScreen::OnNextClicked);
}

void GameScreen::OnStart() {
    if (!LevelSource()) return;
    _levelSource = LevelSource()(this, [this](IGameScreenLevel* level) { FollowLevel(level); });
}

void GameScreen::OnDestroy() {
    if (joystick) {
        joystick->onPointerDownEvent.RemoveAll();
        joystick->draggedPositionEvent.RemoveAll();
        joystick->onPointerUpEvent.RemoveAll();
        joystick->onJoystickPointerDownEvent.RemoveAll();
        joystick->onJoystickPointerUpEvent.RemoveAll();
        joystick->onJoystickPointerDragEvent.RemoveAll();
    }
    if (nextButton) nextButton->OnClick().RemoveAll();
    // The level, stage and source handlers capture this screen, so their subscriptions must end
    // with it.
    _levelCompositeDisposable.Clear();
    _levelStageCompositeDisposable.Clear();
    _levelSource.Dispose();
}

void GameScreen::ShowStart() {
    Screen::ShowStart();
    BraskKitManager::TrackScreen("game_screen");
    // Starts from an empty screen: the button comes back when the level enters play, and the
    // displays as their stages start.
    if (nextButton) nextButton->Hide(true);
    for (const Ref<UILevelStage>& display : uiLevelStages) {
        if (display) display->Hide(true, {});
    }
}

void GameScreen::FollowLevel(IGameScreenLevel* level) {
    _levelCompositeDisposable.Clear();
    _level = level;
    if (!level) return;
    _levelCompositeDisposable.Add(level->SubscribeCurrentStage(
        this, [this](IGameScreenStage* stage) { SubscribeLevelStage(_level.Get(), stage); }));
    _levelCompositeDisposable.Add(level->SubscribeState(this, [this](int state) {
        if (state != IGameScreenLevel::kGamePlay) return;
        ShowStartAnnouncer(_level.Get(), [] {
            // Listeners are removed after the raise, so each hears one start and must subscribe
            // again for the next.
            onStartClickedEvent().Raise();
            onStartClickedEvent().RemoveAll();
        });
    }));
}

void GameScreen::SubscribeLevelStage(IGameScreenLevel*, IGameScreenStage* stage) {
    _levelStageCompositeDisposable.Clear();
    if (!stage) return;
    // The state handler outlives this call, so it keeps a Ref and can tell when the stage has
    // gone.
    const Ref<IGameScreenStage> followed = stage;
    _levelStageCompositeDisposable.Add(stage->SubscribeProgress(this, [](float) {}));
    _levelStageCompositeDisposable.Add(stage->SubscribeState(this, [this, followed](int state) {
        if (!followed) return;
        if (state == IGameScreenStage::kStarting) ShowUIStage(*followed, false);
        if (state == IGameScreenStage::kFinishing) HideUIStage(*followed, false);
    }));
}

UILevelStage* GameScreen::FindDisplay(LevelStageType type) const {
    for (const Ref<UILevelStage>& display : uiLevelStages) {
        // The first match wins; a type without a display gives null, and the callers then do
        // nothing.
        if (display && display->StageType() == type) return display.Get();
    }
    return nullptr;
}

void GameScreen::ShowUIStage(IGameScreenStage& stage, bool immediately) {
    UILevelStage* display = FindDisplay(stage.StageType());
    if (!display) return;
    // Bound before it is shown, so the display opens with this stage already set.
    display->SetLevelStage(stage);
    display->Show(immediately, {});
}

void GameScreen::HideUIStage(IGameScreenStage& stage, bool immediately) {
    if (UILevelStage* display = FindDisplay(stage.StageType())) display->Hide(immediately, [] {});
}

void GameScreen::ShowStartAnnouncer(IGameScreenLevel*, Callback callback) {
    // Runs before the button is shown, so the start listeners are served first.
    Call(callback);
    if (nextButton) nextButton->Show(false);
}

void GameScreen::OnNextClicked() {
    IGameScreenLevel* level = _level.Get();
    if (!level) return;
    IGameScreenStage* stage = level->CurrentStage();
    // Having no current stage is treated like a stage without a cutting board, so the click starts
    // the next stage.
    const int phase = stage ? stage->CuttingBoardPhase() : IGameScreenStage::kNotACuttingBoard;
    if (phase == IGameScreenStage::kNotACuttingBoard || phase == IGameScreenStage::kCleanBoardPhase) {
        level->StartNextStage();
    } else if (phase == IGameScreenStage::kCutPhase) {
        // In the cut phase the click starts the clearing instead; a cutting board lets the level
        // move on only from its clean board phase. In a phase not named here the click does
        // nothing.
        stage->StartClearStage();
    }
}

void GameScreen::ShowSuccessMessage() { Announce(successAnnouncerController); }

void GameScreen::ShowPerfectQteMessage(int reward) {
    if (perfectQteRewardLabel) {
        perfectQteRewardLabel->SetText(fmt::format("+{}", reward));
        // A reward of 5 shows +5; at 0 or below the label is disabled, so no +0 appears.
        perfectQteRewardLabel->SetEnabled(reward > 0);
    }
    Announce(perfectQteAnnouncerController);
    perfectQteFeedback.Play();
}

void GameScreen::ShowCorrectQteMessage() {
    Announce(correctQteAnnouncerController);
    correctQteFeedback.Play();
}

void GameScreen::ShowFailMessage() {
    Announce(failAnnouncerController);
    incorrectQteFeedback.Play();
}

// Has its own announcer but shares its feedback with ShowFailMessage.
void GameScreen::ShowFryingPanFailMessage() {
    Announce(fryingPanFailAnnouncerController);
    incorrectQteFeedback.Play();
}

}  // namespace julienne
