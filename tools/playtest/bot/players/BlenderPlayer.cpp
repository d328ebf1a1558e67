#include "playtest/Driver.h"
#include "playtest/bot/StagePlayer.h"
#include "stations/blender/Blender.h"
#include "stations/blender/BlenderController.h"
#include "stations/blender/BlenderLevelStage.h"
#include "stations/liquid/LiquidController.h"

namespace julienne::playtest {

namespace {

constexpr Vector2 kHoldPoint{0.5f, 0.6f};
constexpr float kGiveUpSeconds = 30;
/// The liquid rises for a frame after the finger lifts: aim this share of the band early.
constexpr float kAim = 0.5f;

/// Hold to blend: a perfect player lets go in the middle of the green band, a sloppy one well below the yellow one.
class BlenderPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        bool holding = false;
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) {
            auto* stage = dynamic_cast<BlenderLevelStage*>(turn.Stage());
            Blender* jug = stage ? stage->Blender() : nullptr;
            LiquidController* liquid = jug ? jug->LiquidController() : nullptr;
            if (!liquid || !stage->Controller()) {
                driver.Step();
                continue;
            }
            const float fill = liquid->FillAmount();
            const float target = turn.Skill() == BotSkill::Sloppy ? jug->CorrectSpaceFactor().min * 0.6f
                                                                  : jug->PerfectSpaceFactor().Lerp(kAim);
            if (!holding) {
                if (fill > 0) break;  // Already blended once: the stage moves on by itself.
                driver.Down(kHoldPoint);
                holding = true;
                continue;
            }
            if (fill > target * 0.5f) turn.MiddleShot();
            if (fill >= target) {
                driver.Up();
                holding = false;
                break;
            }
            driver.Step();
        }
        if (holding) driver.Up();
        // The score and the pour follow by themselves.
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) driver.Step();
        if (!turn.IsOver()) {
            problem = "the blender was still in play";
            return false;
        }
        return true;
    }
};

}  // namespace

void RegisterBlenderPlayer() {
    PlayerRegistry::Add(LevelStageType::BlenderStage, [] { return std::make_unique<BlenderPlayer>(); });
}

}  // namespace julienne::playtest
