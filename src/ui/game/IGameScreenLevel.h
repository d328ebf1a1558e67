#pragma once

#include <functional>

#include "engine/reactive/Subscription.h"
#include "level/stage/LevelStageType.h"

namespace julienne {

/// A stage as the game screen follows it. States are the stage's state numbers: None 0, Starting 1, Started 2,
/// Finishing 3, Finished 4.
class IGameScreenStage {
public:
    static constexpr int kStarting = 1;
    static constexpr int kFinishing = 3;
    /// The cutting board's phases, which decide what the next button does there.
    static constexpr int kNotACuttingBoard = -1;
    static constexpr int kCutPhase = 2;
    static constexpr int kCleanBoardPhase = 3;

    virtual ~IGameScreenStage() = default;

    virtual LevelStageType StageType() const = 0;
    /// Delivers the current state inside the call, then every change.
    virtual Subscription SubscribeState(Owner owner, std::function<void(int state)> handler) const = 0;
    virtual Subscription SubscribeProgress(Owner owner, std::function<void(float progress)> handler) const = 0;
    /// The cutting board's phase (None 0, SpawnObjects 1, Cut 2, CleanBoard 3); other stages answer -1.
    virtual int CuttingBoardPhase() const { return kNotACuttingBoard; }
    /// Ends the cutting board's cut phase.
    virtual void StartClearStage() {}
};

/// The running level as the game screen follows it. Level states: None 0, Initialized 1, GamePlay 2, ...
class IGameScreenLevel {
public:
    static constexpr int kGamePlay = 2;

    virtual ~IGameScreenLevel() = default;

    /// Delivers the current stage (null before the first) inside the call, then every change.
    virtual Subscription SubscribeCurrentStage(Owner owner,
                                               std::function<void(IGameScreenStage* stage)> handler) const = 0;
    virtual Subscription SubscribeState(Owner owner, std::function<void(int state)> handler) const = 0;
    virtual IGameScreenStage* CurrentStage() const = 0;
    virtual void StartNextStage() = 0;
};

/// Where the game screen learns of the running level: the restaurant hands it the level and every later one, the
/// current one first, and null while there is none.
using GameScreenLevelSource = std::function<Subscription(Owner owner, std::function<void(IGameScreenLevel* level)>)>;

}  // namespace julienne
