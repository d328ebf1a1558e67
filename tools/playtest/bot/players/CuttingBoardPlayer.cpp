#include <algorithm>

#include <fmt/format.h>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/knife/Knife.h"
#include "cutting/stage/CuttingBoardLevelStage.h"
#include "engine/scene/Node.h"
#include "playtest/Driver.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

namespace {

/// Food farther than this from the board's middle is not on it, world units.
constexpr float kBoardReach = 14;
/// Of the knife-to-target gap on the screen, the share that the finger closes each frame.
constexpr float kFollowGain = 0.35f;
/// How far to the side a sloppy swipe passes the food, screen fractions.
constexpr float kMissOffset = -0.45f;
constexpr float kSwipeSeconds = 1.6f;
/// How far the blade reaches from the knife's pivot across the screen, screen fractions.
constexpr float kBladeReach = 0.3f;
/// Game seconds before the player gives the stage up.
constexpr float kGiveUpSeconds = 60;

Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
Vector2 OnScreen(Vector2 v) { return {std::clamp(v.x, 0.02f, 0.98f), std::clamp(v.y, 0.02f, 0.98f)}; }

Knife* ActiveKnife() {
    for (Knife* knife : Node::FindAllInScene<Knife>()) {
        if (knife->GetNode().ActiveInHierarchy()) return knife;
    }
    return nullptr;
}

/// The screen box of the food lying on the board, as fractions; false when there is none.
bool FoodBox(const BotTurn& turn, Vector3 boardCentre, Vector2& low, Vector2& high) {
    bool any = false;
    for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
        if (!piece || !piece->GetNode().ActiveInHierarchy()) continue;
        const Vector3 position = piece->GetNode().Position();
        if (Vector2{position.x - boardCentre.x, position.z - boardCentre.z}.Magnitude() > kBoardReach) continue;
        const std::optional<Vector2> onScreen = turn.ToFraction(position);
        if (!onScreen) continue;
        low = any ? Min(low, *onScreen) : *onScreen;
        high = any ? Max(high, *onScreen) : *onScreen;
        any = true;
    }
    return any;
}

/// Cuts by holding the knife down and steering it across the food; the knife follows the finger, so the finger is
/// moved by what the knife still lacks on the screen.
class CuttingBoardPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        int swipe = 0;
        for (int frame = 0; frame < frames && !turn.IsOver();) {
            auto* stage = dynamic_cast<CuttingBoardLevelStage*>(turn.Stage());
            Knife* knife = ActiveKnife();
            if (!stage || !knife || !stage->CuttingBoard()) {
                driver.Step();
                ++frame;
                continue;
            }
            Vector2 low, high;
            if (!FoodBox(turn, stage->CuttingBoard()->GetNode().Position(), low, high)) {
                driver.Step();
                ++frame;
                continue;
            }
            // The blade lies across the screen and reaches to the right of the knife's pivot, so the knife goes just
            // left of the food and is drawn down and up over it; a sloppy player misses every other swipe.
            const bool miss = turn.Skill() == BotSkill::Sloppy && swipe % 2 == 0;
            const float x = std::clamp(low.x - kBladeReach / 2 + (miss ? kMissOffset : 0.0f), 0.05f, 0.95f);
            const float margin = 0.04f;
            const Vector2 from{x, std::clamp(low.y - margin, 0.05f, 0.95f)};
            const Vector2 to{x, std::clamp(high.y + margin, 0.05f, 0.95f)};
            const bool forward = swipe % 2 == 0;
            frame += Swipe(turn, *knife, forward ? from : to, forward ? to : from);
            ++swipe;
            if (swipe == 2) turn.MiddleShot();
        }
        if (!turn.IsOver()) {
            auto* stage = dynamic_cast<CuttingBoardLevelStage*>(turn.Stage());
            Vector2 low, high;
            const char* missing = !stage                   ? "the stage"
                                  : !ActiveKnife()         ? "an active knife"
                                  : !stage->CuttingBoard() ? "the board"
                                  : !FoodBox(turn, stage->CuttingBoard()->GetNode().Position(), low, high)
                                      ? "food on the board"
                                      : nullptr;
            const std::string phase = stage ? EnumName(stage->CurrentStageState().Value()) : "none";
            const std::size_t pieces = CuttablesController::Cuttables().size();
            problem = missing ? fmt::format("found no {} after {} swipes (phase {}, {} cuttable objects in the scene)",
                                            missing, swipe, phase, pieces)
                              : fmt::format("the board was still in play after {} swipes", swipe);
            return false;
        }
        return true;
    }

private:
    /// Holds the finger and steers the knife from `from` to `to`; the number of frames played.
    static int Swipe(BotTurn& turn, Knife& knife, Vector2 from, Vector2 to) {
        Driver& driver = turn.Touch();
        Vector2 finger{0.5f, 0.6f};
        driver.Down(finger);
        const int frames = static_cast<int>(kSwipeSeconds / Driver::kFrame);
        for (int i = 0; i <= frames && !turn.IsOver(); ++i) {
            const Vector2 target = LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(frames));
            const std::optional<Vector2> at = turn.ToFraction(knife.GetNode().Position());
            if (at) finger = OnScreen(finger + (target - *at) * kFollowGain);
            driver.MoveTo(finger, Driver::kFrame);
        }
        driver.Up();
        return frames + 2;
    }
};

}  // namespace

void RegisterCuttingBoardPlayer() {
    PlayerRegistry::Add(LevelStageType::CuttingBoardStage, [] { return std::make_unique<CuttingBoardPlayer>(); });
}

}  // namespace julienne::playtest
