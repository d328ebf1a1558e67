#pragma once

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "level/stage/LevelStageType.h"

namespace julienne {

class GameScreen;
class IGameScreenStage;
class MTweenAnimation;

/// The base of the heads-up displays, one for each kind of stage. Templates start them in their hidden look: an
/// immediate hide changes no timeline.
class UILevelStage : public Component {
public:
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    virtual LevelStageType StageType() const = 0;
    virtual void SetLevelStage(IGameScreenStage& stage) = 0;

    void Initialize(GameScreen& gameScreen) { _cachedGameScreen = &gameScreen; }
    GameScreen* CachedGameScreen() const { return _cachedGameScreen.Get(); }
    void Show(bool immediately, Callback onFinishcallback);
    void Hide(bool immediately, Callback onFinishcallback);

protected:
    virtual void ShowInternal(bool /*immediately*/) {}
    virtual void HideInternal(bool /*immediately*/) {}
    /// Calls `onPress` once, at the next press on the game screen's joystick, unless `slot` is disposed first.
    void OnNextPress(Subscription& slot, Callback onPress);

private:
    void Play(MTweenAnimation* animation, bool immediately, Callback onFinishcallback);

    Ref<GameScreen> _cachedGameScreen;
};

/// A display for a stage type whose stage is built elsewhere: it plays its timelines and nothing more, until the
/// station that owns the type gives it its own display.
class UIPlainLevelStage final : public UILevelStage {
public:
    LevelStageType stageType = LevelStageType::None;

    LevelStageType StageType() const override { return stageType; }
    void SetLevelStage(IGameScreenStage&) override {}
};

/// The display of the drag-objects mechanic: a tap-to-play hint that leaves at the first press.
class UIDragObjectsLevelStage final : public UILevelStage {
public:
    Ref<MTweenAnimation> tapToPlayButtonShowAnimation;
    Ref<MTweenAnimation> tapToPlayButtonHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::DragObjects; }
    void SetLevelStage(IGameScreenStage&) override {}
    void OnCreate() override;

protected:
    void ShowInternal(bool immediately) override;

private:
    Subscription _firstPress;
};

}  // namespace julienne
