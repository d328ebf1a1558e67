#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "playtest/Driver.h"
#include "playtest/bot/players/FryingPanPlayer.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"

namespace julienne::playtest {

namespace {

/// Where the finger holds; the pan takes a hold anywhere on the table.
constexpr Vector2 kHoldPoint{0.5f, 0.6f};
/// The heat keeps rising for a moment after the finger lifts: release this many seconds of the current speed early.
constexpr float kLookAhead = 0.25f;
constexpr float kGiveUpSeconds = 60;

PanControllerStrategy5Timer* RunningTimer() {
    for (PanControllerStrategy5* game : Node::FindAllInScene<PanControllerStrategy5>()) {
        const auto& timer = game->PanControllerStrategy5Timer();
        if (game->GetNode().ActiveInHierarchy() && timer && timer->IsInitialized() && !timer->IsCompleted())
            return timer.get();
    }
    return nullptr;
}

/// Hold to heat: a perfect player keeps the heat in the middle of the perfect zone by holding below it and letting
/// go above it; a sloppy one holds until the game ends, which overheats.
class FryingPanPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        bool holding = false;
        bool played = false;
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) {
            PanControllerStrategy5Timer* timer = RunningTimer();
            if (!timer) {
                if (holding) driver.Up();
                holding = false;
                driver.Step();
                continue;
            }
            played = true;
            const bool hold = FryingPanHolds(*timer, turn.Skill());
            if (timer->RelativeProgress().Value() > timer->RelativeCorrectSpaceDelay()) turn.MiddleShot();
            if (hold && !holding)
                driver.Down(kHoldPoint);
            else if (!hold && holding)
                driver.Up();
            else
                driver.Step();
            holding = hold;
        }
        if (holding) driver.Up();
        if (!turn.IsOver()) {
            problem = played ? "the pan was still in play" : "no hold-to-heat game started";
            return false;
        }
        return true;
    }
};

}  // namespace

bool FryingPanHolds(const PanControllerStrategy5Timer& timer, BotSkill skill) {
    if (skill == BotSkill::Sloppy) return true;
    const float scale = timer.GeneralDuration().Value();
    if (!(scale > 0)) return false;
    const float target = (timer.RelativePerfectSpaceDelay() + timer.RelativePerfectSpace()) / 2;
    return timer.RelativeProgress().Value() + timer.CurrentSpeed() * kLookAhead / scale < target;
}

void RegisterFryingPanPlayer() {
    PlayerRegistry::Add(LevelStageType::FryingPanStage, [] { return std::make_unique<FryingPanPlayer>(); });
}

}  // namespace julienne::playtest
