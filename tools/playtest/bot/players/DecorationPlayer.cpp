#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "level/Level.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStage.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"
#include "restaurant/recipes/RecipeBook.h"

namespace julienne::playtest {

namespace {

constexpr const char* kDoneButton = "Done";
/// Seconds the tool is given to fly from the plate to the dish.
constexpr float kFlightSeconds = 1.2f;
/// Seconds of dressing with one tool: a perfect player covers the dish, a sloppy one dabs.
constexpr float kPerfectDressSeconds = 3;
constexpr float kSloppyDressSeconds = 0.8f;
/// The radius of the circles the tool draws over the dish, world units, and their number a second.
constexpr float kCircleRadius = 2.6f;
constexpr float kCirclesPerSecond = 0.7f;
/// Of the tool-to-target gap on the screen, the share that the finger closes each frame.
constexpr float kFollowGain = 0.3f;
/// Tools a perfect player uses.
constexpr std::size_t kToolsUsed = 2;
constexpr float kGiveUpSeconds = 40;

Vector2 OnScreen(Vector2 v) { return {std::clamp(v.x, 0.02f, 0.98f), std::clamp(v.y, 0.02f, 0.98f)}; }

bool HasButton(const char* name) {
    const std::vector<std::string> names = ButtonNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The middle of what a tap on the tool hits, in the world.
std::optional<Vector3> ToolPoint(const BaseDecoration& decoration) {
    IDecorationPlateObject* object = decoration.DecorationPlateObject();
    if (!object) return std::nullopt;
    Node& tool = object->Transform();
    if (const Collider* collider = tool.GetInChildren<Collider>()) return collider->WorldBounds().center;
    return tool.Position();
}

/// Whether the decoration's ingredient clashes with what the dish holds already.
bool Clashes(const BaseDecoration& decoration) {
    const Level* level = CurrentLevel();
    const LevelStageRatingController* ratings = level ? level->RatingController() : nullptr;
    if (!ratings || decoration.GetIngredientType() == IngredientType::None) return false;
    std::vector<IngredientType> all(ratings->UsedIngredients().begin(), ratings->UsedIngredients().end());
    all.push_back(decoration.GetIngredientType());
    for (const RecipeBook::IngredientPair& pair : RecipeBook::Instance().FindIncompatiblePairs(all)) {
        if (pair.ContainsAny({decoration.GetIngredientType()})) return true;
    }
    return false;
}

/// Dresses the dish: taps a tool on the plate beside it, which flies over the dish, then holds and draws circles over
/// the food so that sauce or sprinkles cover it, for each of two tools that go with the dish; then presses done. A
/// sloppy player takes one tool, a clashing one where there is one, dabs it briefly and is done.
class DecorationPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        const bool sloppy = turn.Skill() == BotSkill::Sloppy;
        // The plate of tools pops in after the stage starts.
        if (!Wait(
                turn, [&] { return Stage(turn) && !Choice(*Stage(turn), sloppy).empty(); }, 5)) {
            problem = "no decoration was offered";
            return false;
        }
        driver.Wait(0.6f);
        const std::vector<BaseDecoration*> tools = Choice(*Stage(turn), sloppy);
        int used = 0;
        for (BaseDecoration* decoration : tools) {
            if (turn.IsOver()) break;
            const Ref<BaseDecoration> held = decoration;
            const std::optional<Vector3> point = ToolPoint(*decoration);
            const std::optional<Vector2> onScreen = point ? turn.ToFraction(*point) : std::nullopt;
            if (!onScreen) continue;
            driver.Tap(*onScreen);
            if (!Wait(
                    turn, [&] { return held && held->CurrentState() == FoodDecorationState::Active; }, 2))
                continue;
            driver.Wait(kFlightSeconds);
            Dress(turn, *Stage(turn), held, sloppy ? kSloppyDressSeconds : kPerfectDressSeconds, sloppy);
            ++used;
            if (used == 1) turn.MiddleShot();
        }
        if (!Wait(
                turn, [] { return HasButton(kDoneButton); }, 10)) {
            problem = fmt::format("the done button did not show after {} tools", used);
            return false;
        }
        if (!driver.Press(kDoneButton, problem)) return false;
        if (!Wait(
                turn, [&] { return turn.IsOver(); }, kGiveUpSeconds)) {
            problem = "the decoration stayed in play after done";
            return false;
        }
        return true;
    }

private:
    static FoodDecorationLevelStage* Stage(const BotTurn& turn) {
        return dynamic_cast<FoodDecorationLevelStage*>(turn.Stage());
    }

    static bool Wait(BotTurn& turn, const std::function<bool()>& done, float seconds) {
        for (int frames = static_cast<int>(seconds / Driver::kFrame); !done(); --frames) {
            if (frames <= 0 || turn.Touch().HasEnded()) return false;
            turn.Touch().Step();
        }
        return true;
    }

    /// The tools to use, in order: free ones that go with the dish, or for a sloppy player one that clashes.
    static std::vector<BaseDecoration*> Choice(const FoodDecorationLevelStage& stage, bool sloppy) {
        std::vector<BaseDecoration*> good, bad;
        for (const Ref<BaseDecoration>& decoration : stage.Decorations()) {
            if (!decoration || !decoration->GetNode().ActiveInHierarchy()) continue;
            if (decoration->ValueType() == FoodDecorationValueType::Premium && !decoration->IsPurchased()) continue;
            if (!ToolPoint(*decoration)) continue;
            (Clashes(*decoration) ? bad : good).push_back(decoration.Get());
        }
        if (sloppy) {
            if (!bad.empty()) return {bad.front()};
            if (!good.empty()) return {good.front()};
            return {};
        }
        if (good.size() > kToolsUsed) good.resize(kToolsUsed);
        return good;
    }

    /// Holds the finger and steers the tool in circles over the dish for `seconds`.
    static void Dress(BotTurn& turn, FoodDecorationLevelStage& stage, const Ref<BaseDecoration>& decoration,
                      float seconds, bool sloppy) {
        Driver& driver = turn.Touch();
        const TablewareContainer* dish = stage.tablewareContainer;
        IDecorationPlateObject* object = decoration ? decoration->DecorationPlateObject() : nullptr;
        if (!dish || !object) return;
        const Vector3 centre = dish->GetNode().Position() + Vector3{sloppy ? 3.0f : 0.0f, 0, 0};
        Node& tool = object->Transform();
        const std::optional<Vector2> start = turn.ToFraction(tool.Position());
        Vector2 finger = start ? *start : Vector2{0.5f, 0.5f};
        driver.Down(finger);
        const int frames = static_cast<int>(seconds / Driver::kFrame);
        for (int i = 0; i < frames && !turn.IsOver(); ++i) {
            const float t = static_cast<float>(i) * Driver::kFrame;
            const float angle = 6.2831853f * kCirclesPerSecond * t;
            // A spiral in from the rim, so that the whole dish is covered.
            const float radius = kCircleRadius * (1.0f - 0.6f * t / seconds);
            const Vector3 target = centre + Vector3{radius * std::cos(angle), 0, radius * std::sin(angle)};
            const std::optional<Vector2> want = turn.ToFraction(target);
            const std::optional<Vector2> at = turn.ToFraction({tool.Position().x, centre.y, tool.Position().z});
            if (want && at) finger = OnScreen(finger + (*want - *at) * kFollowGain);
            driver.MoveTo(finger, Driver::kFrame);
        }
        driver.Up();
    }
};

/// Stages that play themselves, such as a bowl or a plate that takes the food and moves on: the player watches.
class WatchPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        for (int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame); !turn.IsOver(); --frames) {
            if (frames <= 0) {
                problem = "the stage did not move on by itself";
                return false;
            }
            if (frames == static_cast<int>(kGiveUpSeconds / Driver::kFrame) - 30) turn.MiddleShot();
            turn.Touch().Step();
        }
        return true;
    }
};

}  // namespace

void RegisterDecorationPlayers() {
    for (const LevelStageType type : {LevelStageType::SaladDecoration, LevelStageType::HotDishDecoration,
                                      LevelStageType::PieDecoration, LevelStageType::WaffleDecoration}) {
        PlayerRegistry::Add(type, [] { return std::make_unique<DecorationPlayer>(); });
    }
    for (const LevelStageType type :
         {LevelStageType::Bowl, LevelStageType::PlateStage, LevelStageType::PiePlate, LevelStageType::WafflePlate}) {
        PlayerRegistry::Add(type, [] { return std::make_unique<WatchPlayer>(); });
    }
}

}  // namespace julienne::playtest
