#pragma once

#include "engine/canvas/Text.h"
#include "engine/reactive/Subscription.h"
#include "level/qte/QuickTimeEvent.h"
#include "ui/game/GameScreen.h"
#include "ui/game/UILevelStage.h"

namespace julienne {

class FryingPanLevelStage;
class IFillBar;
class MTweenAnimation;
class ParticleSystem;

/// The frying pan's panel on the game screen: title, tap-to-play hint, the stage's progress bar, gesture hints while
/// a gesture is asked for, and the messages of whichever pan game runs.
class UIFryingPanLevelStage final : public UILevelStage {
public:
    Ref<MTweenAnimation> progressBarShowAnimation, progressBarHideAnimation;
    Ref<MTweenAnimation> showTitle, hideTitle;
    /// May be null.
    IFillBar* progressBar = nullptr;
    IFillBar* beforeCorrectSpace = nullptr;
    IFillBar* correctSpace = nullptr;
    float progressBarWidth = 10;
    Ref<Node> cursor;
    Ref<ParticleSystem> tapQuickTimeEvent, swipeDownQuickTimeEvent, swipeLeftQuickTimeEvent, swipeRightQuickTimeEvent,
        swipeUpQuickTimeEvent;
    Ref<MTweenAnimation> tapToPlayShowAnimation, tapToPlayHideAnimation;
    /// The hint's words, which say how the running game is played; may be null.
    Ref<Text> tapToPlayText;

    LevelStageType StageType() const override { return LevelStageType::FryingPanStage; }
    void SetLevelStage(IGameScreenStage& stage) override;
    /// The same for a stage in hand; the game screen's path ends here.
    void Bind(FryingPanLevelStage* stage, IGameScreenStage& screenStage);
    FryingPanLevelStage* Stage() const { return _stage; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void AddHintListeners(QuickTimeEvent& event);
    ParticleSystem* HintOf(QuickTimeEventType type) const;

    Ref<FryingPanLevelStage> _stage;
    Subscription _progress;
    Subscriptions _timingGroup;
    Subscriptions _bindings;
    Subscription _firstPress;
};

}  // namespace julienne
