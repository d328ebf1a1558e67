/*
 * Plays the waffle stage in two steps: PipeDough lays batter round a spiral over the iron until
 * enough drops have fallen, then a separate wait looks for the bake button and presses it. The
 * wait also ends when the stage leaves its dough bag state or the turn is over. Skill sets both
 * the drop count that stops the piping and, through PipeDough, the path of the nozzle.
 */
#include "engine/scene/Node.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"
#include "pastry_and_decoration/waffle/WafflemakerLevelStage.h"
#include "pastry_and_decoration/waffle/WafflemakerRecipeStage.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/players/PipingPlayer.h"

namespace julienne::playtest {

namespace {

constexpr const char* kBakeButton = "Bake";
/// A perfect cook pipes this much past the least that the iron asks for, so that the batter fills the form.
constexpr float kPerfectExtra = 1.25f;
constexpr float kWaitSeconds = 30;

// Asks for the current names on every call, so a button that appears during the wait is found on a
// later frame.
bool HasButton(const std::string& name) {
    for (const std::string& button : ButtonNames()) {
        if (button == name) return true;
    }
    return false;
}

/// Pipes batter over the form and presses the bake button: a perfect cook fills the form first, a sloppy one
/// presses as soon as it may.
class WafflemakerPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        auto* stage = dynamic_cast<WafflemakerLevelStage*>(turn.Stage());
        if (!stage || !stage->DoughBag() || !stage->Wafflemaker()) {
            problem = "no waffle stage with a bag and an iron";
            return false;
        }
        // Both lambdas capture this reference and test it at each call, since they run over many
        // frames in which the stage may go away.
        const Ref<WafflemakerLevelStage> held = stage;
        const int least = held->DoughBag()->CurrentDropsCount();
        (void)least;
        PipingPlan plan;
        plan.centre = stage->Wafflemaker()->GetNode().Position();
        plan.radius = 3.0f;
        plan.widenSeconds = 8;
        const bool sloppy = turn.Skill() == BotSkill::Sloppy;
        const float full = sloppy ? 1.0f : kPerfectExtra;
        const auto enough = [held, full] {
            // With the stage or its bag gone there is nothing left to pipe, so this counts as
            // enough and lets the piping stop.
            if (!held || !held->DoughBag()) return true;
            const float progress = held->DoughBag()->Progress().Value();
            // Both conditions must hold. For a minimum of 70 drops, a sloppy cook stops at 70,
            // while the factor of 1.25 gives 87.5 and so takes 88.
            return progress >= 1 && static_cast<float>(held->DoughBag()->CurrentDropsCount()) >=
                                        full * static_cast<float>(MinimumOf(*held));
        };
        if (!PipeDough(
                turn, [held] { return held ? held->DoughBag() : nullptr; }, plan, enough, problem))
            return false;
        Driver& driver = turn.Touch();
        for (int frame = 0; frame < static_cast<int>(kWaitSeconds / Driver::kFrame) && !turn.IsOver(); ++frame) {
            // Leaving the dough bag state means the stage has moved on by itself, so this is
            // checked before looking for a button to press.
            if (held && held->CurrentWafflemakerLevelStageState().Value() !=
                            WafflemakerLevelStage::WafflemakerLevelStageState::DoughBag)
                return true;
            if (HasButton(kBakeButton)) return driver.Press(kBakeButton, problem);
            driver.Step();
        }
        return true;
    }

private:
    static int MinimumOf(const WafflemakerLevelStage& stage) {
        const auto* recipe = dynamic_cast<const WafflemakerRecipeStage*>(stage.RecipeStage());
        // The cast gives null for a missing recipe or one of another type, and 70 drops then serve
        // as the minimum.
        return recipe ? recipe->MinDropsCount() : 70;
    }
};

}  // namespace

void RegisterWafflemakerPlayer() {
    PlayerRegistry::Add(LevelStageType::Wafflemaker, [] { return std::make_unique<WafflemakerPlayer>(); });
}

}  // namespace julienne::playtest
