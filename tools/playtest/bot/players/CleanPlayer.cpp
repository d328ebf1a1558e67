#include <fmt/format.h>

#include "pastry_and_decoration/clean/CleanLevelStage.h"
#include "playtest/Driver.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

namespace {

/// Game seconds past the stage's own duration before the player gives it up.
constexpr float kSpareSeconds = 5;

/// The closing look at the finished dish takes no input: a player only waits for it to move the level on, where the
/// next button would count as a skipped stage.
class CleanPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        auto* stage = dynamic_cast<CleanLevelStage*>(turn.Stage());
        if (!stage) {
            problem = "no clean stage";
            return false;
        }
        const float seconds = stage->levelStageDuration + kSpareSeconds;
        turn.MiddleShot();
        const int frames = static_cast<int>(seconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) turn.Touch().Step();
        if (!turn.IsOver()) {
            problem = fmt::format("the stage was still in play after {} seconds", seconds);
            return false;
        }
        return true;
    }
};

}  // namespace

void RegisterCleanPlayer() {
    PlayerRegistry::Add(LevelStageType::Clean, [] { return std::make_unique<CleanPlayer>(); });
}

}  // namespace julienne::playtest
