#include "engine/scene/Node.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/dough/DoughContainer.h"
#include "pastry_and_decoration/dough/DoughLevelStage.h"
#include "playtest/Driver.h"
#include "playtest/bot/players/PipingPlayer.h"

namespace julienne::playtest {

namespace {

/// Pipes the bag empty: a perfect cook spirals out over the whole pan, a sloppy one piles it up to one side.
class DoughPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        auto* stage = dynamic_cast<DoughLevelStage*>(turn.Stage());
        if (!stage || !stage->DoughBag() || !stage->DoughContainer()) {
            problem = "no dough stage with a bag and a pan";
            return false;
        }
        const Ref<DoughLevelStage> held = stage;
        PipingPlan plan;
        plan.centre = stage->DoughContainer()->GetNode().Position();
        plan.radius = 2.9f;
        return PipeDough(
            turn, [held] { return held ? held->DoughBag() : nullptr; }, plan,
            [held] { return !held || !held->DoughBag() || held->DoughBag()->CurrentDropsCount() <= 0; }, problem);
    }
};

}  // namespace

void RegisterDoughPlayer() {
    PlayerRegistry::Add(LevelStageType::Dough, [] { return std::make_unique<DoughPlayer>(); });
}

}  // namespace julienne::playtest
