/*
 * Gives a stage player its view of the running game, and finds the player for a stage type. A turn
 * compares its own stage with the level's current one whenever asked, so a player's frame loop
 * ends once the level moves on.
 */
#include "playtest/bot/StagePlayer.h"

#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"

namespace julienne::playtest {

namespace {

std::map<LevelStageType, PlayerRegistry::Factory>& Factories() {
    static std::map<LevelStageType, PlayerRegistry::Factory> factories;
    return factories;
}

}  // namespace

LevelStage* BotTurn::Stage() const {
    Level* level = CurrentLevel();
    LevelStage* current = level ? level->CurrentLevelStage().Value() : nullptr;
    // Compares addresses only, so `_stage` is not read after the level has moved on.
    return current == _stage ? current : nullptr;
}

bool BotTurn::IsOver() const {
    const LevelStage* stage = Stage();
    return !stage || stage->CurrentState().Value() != LevelBehaviourState::Started || _driver.HasEnded();
}

void BotTurn::MiddleShot() {
    if (_tookMiddle) return;
    _tookMiddle = true;
    if (_shot) _shot("middle");
}

std::optional<Vector2> BotTurn::ToFraction(Vector3 world) const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    // A point at or behind the camera has no usable projection.
    if (viewport.z <= 0) return std::nullopt;
    // Viewport y grows upwards, the fraction downwards: 0.25 becomes 0.75.
    return Vector2{viewport.x, 1.0f - viewport.y};
}

void BotTurn::Report(const nlohmann::json& line) const {
    if (!_out) return;
    *_out << line.dump() << '\n';
    _out->flush();
}

// A later factory for the same type replaces the earlier one, so registering again adds no
// duplicates.
void PlayerRegistry::Add(LevelStageType type, Factory factory) { Factories()[type] = std::move(factory); }

std::unique_ptr<StagePlayer> PlayerRegistry::Make(LevelStageType type) {
    RegisterStationPlayers();
    const auto found = Factories().find(type);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace julienne::playtest
