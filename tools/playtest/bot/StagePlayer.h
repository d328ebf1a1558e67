#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Enum.h"
#include "engine/math/Vector.h"
#include "level/stage/LevelStageType.h"

namespace julienne {
class LevelStage;
}

namespace julienne::playtest {

class Driver;

NAMED_ENUM(BotSkill, Perfect = 0, Sloppy = 1, Skip = 2);

/// What a player may use while its stage is in play: the driver's touches, the game's objects to aim at, and the
/// pictures of the run. A player reads the game but changes it only by touch.
class BotTurn {
public:
    BotTurn(Driver& driver, BotSkill skill, std::function<void(const std::string&)> shot, LevelStage& stage)
        : _driver(driver), _skill(skill), _shot(std::move(shot)), _stage(&stage) {}

    Driver& Touch() const { return _driver; }
    BotSkill Skill() const { return _skill; }
    /// The stage being played; null once the level has moved on.
    LevelStage* Stage() const;
    /// True once the stage has left its playable state.
    bool IsOver() const;
    /// The middle-of-stage picture, once; nothing without `shots`.
    void MiddleShot();
    /// A world point on the screen, as a fraction from the top left; nothing when there is no camera or it is behind.
    std::optional<Vector2> ToFraction(Vector3 world) const;
    /// The bot's `chop` option: game seconds to chop for, 0 for as the skill plays; and where its lines go.
    void SetChop(float seconds, std::ostream& out) {
        _chopSeconds = seconds;
        _out = &out;
    }
    float ChopSeconds() const { return _chopSeconds; }
    /// Writes a JSON line of the bot's output.
    void Report(const nlohmann::json& line) const;
    /// A picture named after the moment, with `shots`; nothing without.
    void Shot(const std::string& moment) const {
        if (_shot) _shot(moment);
    }

private:
    Driver& _driver;
    BotSkill _skill;
    std::function<void(const std::string&)> _shot;
    LevelStage* _stage;
    bool _tookMiddle = false;
    float _chopSeconds = 0;
    std::ostream* _out = nullptr;
};

/// Plays one kind of stage by touch until it leaves its playable state or the player gives up.
class StagePlayer {
public:
    virtual ~StagePlayer() = default;
    /// False with `problem` set when the player cannot go on.
    virtual bool Play(BotTurn& turn, std::string& problem) = 0;
};

/// The players by stage type. Each station adds its own in tools/playtest/bot/players and lists it in Players.cpp.
class PlayerRegistry {
public:
    using Factory = std::function<std::unique_ptr<StagePlayer>()>;
    static void Add(LevelStageType type, Factory factory);
    /// Null when no player knows the stage.
    static std::unique_ptr<StagePlayer> Make(LevelStageType type);
};

/// Registers the players of every station; safe to call more than once.
void RegisterStationPlayers();

}  // namespace julienne::playtest
