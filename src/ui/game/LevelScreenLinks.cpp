/*
 * Adapts levels and their stages to the interfaces the game screen follows. A link sits on the
 * same node as the level or stage it serves and looks that sibling up at every call instead of
 * storing it. Control starts at FollowLevels, which delivers level links; a level link's stage
 * subscription then delivers stage links. States cross over as plain ints.
 */
#include "ui/game/LevelScreenLinks.h"

#include "engine/scene/Node.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"

namespace julienne {
namespace {

IGameScreenStage* LinkOf(LevelStage* stage) {
    // A stage's own link may be a subclass (the cutting board's knows its phases).
    if (!stage) return nullptr;
    if (auto* link = stage->Get<StageScreenLink>()) return link;
    // Reached only when the stage has no link yet. The plain link keeps the interface defaults:
    // phase -1, and a StartClearStage that does nothing.
    return &StageScreenLink::Of(*stage);
}

}  // namespace

StageScreenLink& StageScreenLink::Of(LevelStage& stage) { return stage.GetNode().GetOrAdd<StageScreenLink>(); }

LevelStage* StageScreenLink::Stage() const { return Get<LevelStage>(); }

LevelStageType StageScreenLink::StageType() const {
    LevelStage* stage = Stage();
    return stage ? stage->StageType() : LevelStageType::None;
}

Subscription StageScreenLink::SubscribeState(Owner owner, std::function<void(int)> handler) const {
    LevelStage* stage = Stage();
    // The empty subscription means the handler is not called at all, not even with a first state.
    if (!stage) return {};
    // The cast ties the enum's order to the interface's constants: Starting must stay 1 and
    // Finishing 3, or the screen reacts to the wrong state without a compile error.
    return stage->CurrentState().Subscribe(
        owner, [handler](const LevelBehaviourState& state) { handler(static_cast<int>(state)); });
}

Subscription StageScreenLink::SubscribeProgress(Owner owner, std::function<void(float)> handler) const {
    LevelStage* stage = Stage();
    if (!stage) return {};
    return stage->StageProgress().Subscribe(owner, [handler](const float& progress) { handler(progress); });
}

LevelScreenLink& LevelScreenLink::Of(Level& level) { return level.GetNode().GetOrAdd<LevelScreenLink>(); }

Subscription LevelScreenLink::SubscribeCurrentStage(Owner owner, std::function<void(IGameScreenStage*)> handler) const {
    Level* level = Get<Level>();
    if (!level) return {};
    // A null stage passes through LinkOf as null, so handlers must accept it.
    return level->CurrentLevelStage().Subscribe(owner, [handler](LevelStage* const& stage) { handler(LinkOf(stage)); });
}

Subscription LevelScreenLink::SubscribeState(Owner owner, std::function<void(int)> handler) const {
    Level* level = Get<Level>();
    if (!level) return {};
    // This is another enum than the stage's: 2 means GamePlay here but Started there.
    return level->CurrentState().Subscribe(owner,
                                           [handler](const Level::State& state) { handler(static_cast<int>(state)); });
}

IGameScreenStage* LevelScreenLink::CurrentStage() const {
    Level* level = Get<Level>();
    return level ? LinkOf(level->CurrentLevelStage().Value()) : nullptr;
}

void LevelScreenLink::StartNextStage() {
    if (Level* level = Get<Level>()) level->StartNextStage();
}

// The returned source holds the observable by reference, so the observable must outlive it.
GameScreenLevelSource FollowLevels(const Observable<Level*>& currentLevel) {
    return [&currentLevel](Owner owner, std::function<void(IGameScreenLevel*)> handler) {
        return currentLevel.Subscribe(
            owner, [handler](Level* const& level) { handler(level ? &LevelScreenLink::Of(*level) : nullptr); });
    };
}

}  // namespace julienne
