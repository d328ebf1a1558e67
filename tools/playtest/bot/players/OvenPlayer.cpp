/*
 * Looks up the stage and its strategy afresh each frame and steps until the bake is running,
 * interactive and unjudged. It then compares the event's curved progress with a mark worked out
 * from the preset, and gives its single tap on the first frame at or past that mark. The turn ends
 * with the tap, without waiting for the verdict.
 */
#include "level/qte/ReleaseInTimeEvent.h"
#include "pastry_and_decoration/oven/BakerControllerStrategy.h"
#include "pastry_and_decoration/oven/BakerLevelStage.h"
#include "playtest/Driver.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

namespace {

/// The oven takes a tap anywhere on the game.
constexpr Vector2 kTapPoint{0.5f, 0.6f};
constexpr float kGiveUpSeconds = 60;

/// Watches the dial's hand and taps once: a perfect cook in the middle of the green, a sloppy one once the pie has
/// burnt past the yellow.
class OvenPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) {
            auto* stage = dynamic_cast<BakerLevelStage*>(turn.Stage());
            BakerControllerStrategy* strategy = stage ? stage->Strategy() : nullptr;
            // A stage of another type leaves the strategy null, so testing that first keeps
            // `stage` from being dereferenced when null.
            if (!strategy || !strategy->IsRunning() || !strategy->IsInteracting() || stage->IsJudged()) {
                driver.Step();
                continue;
            }
            const ReleaseInTimeEvent& event = *strategy->ReleaseInTimeEvent();
            const ReleaseInTimeEventDesc& preset = event.GetReleaseInTimeEventDesc();
            // Both marks divide by this duration; the negated test turns away NaN as well as zero
            // and negatives.
            if (!(preset.generalDuration > 0)) {
                problem = "the bake has no duration";
                return false;
            }
            // Marks are fractions of the whole bake. With a duration of 10, a correct zone from 4
            // lasting 2 and a perfect one from 4.5 lasting 1, the sloppy mark is 0.64 and the
            // other 0.5.
            const float mark =
                turn.Skill() == BotSkill::Sloppy
                    ? (preset.correctTimeDelay + preset.correctTimeDuration) / preset.generalDuration + 0.04f
                    : (preset.perfectTimeDelay + preset.perfectTimeDuration / 2) / preset.generalDuration;
            if (event.RelativeCurvedProgress.Value() > 0.3f) turn.MiddleShot();
            if (event.RelativeCurvedProgress.Value() >= mark) {
                driver.Tap(kTapPoint);
                return true;
            }
            driver.Step();
        }
        return true;
    }
};

}  // namespace

void RegisterOvenPlayer() {
    PlayerRegistry::Add(LevelStageType::Baker, [] { return std::make_unique<OvenPlayer>(); });
}

}  // namespace julienne::playtest
