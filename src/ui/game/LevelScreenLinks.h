#pragma once

#include "engine/reactive/Observable.h"
#include "engine/scene/Component.h"
#include "ui/game/IGameScreenLevel.h"

namespace julienne {

class Level;
class LevelStage;

/// Lets the game screen follow a stage. It lives on the stage's node, so it goes with the stage.
class StageScreenLink : public Component, public IGameScreenStage {
public:
    /// The link of a stage, made on first use.
    static StageScreenLink& Of(LevelStage& stage);

    LevelStageType StageType() const override;
    Subscription SubscribeState(Owner owner, std::function<void(int state)> handler) const override;
    Subscription SubscribeProgress(Owner owner, std::function<void(float progress)> handler) const override;

protected:
    LevelStage* Stage() const;
};

/// Lets the game screen follow a level; it lives on the level's node.
class LevelScreenLink final : public Component, public IGameScreenLevel {
public:
    static LevelScreenLink& Of(Level& level);

    Subscription SubscribeCurrentStage(Owner owner,
                                       std::function<void(IGameScreenStage* stage)> handler) const override;
    Subscription SubscribeState(Owner owner, std::function<void(int state)> handler) const override;
    IGameScreenStage* CurrentStage() const override;
    void StartNextStage() override;
};

/// The game screen's source for a restaurant's current level.
GameScreenLevelSource FollowLevels(const Observable<Level*>& currentLevel);

}  // namespace julienne
