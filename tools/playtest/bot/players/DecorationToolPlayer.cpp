#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/settings/GameSettings.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStage.h"
#include "pastry_and_decoration/decoration/IFoodDecoration.h"
#include "pastry_and_decoration/decoration/IFoodDecorationContainer.h"
#include "pastry_and_decoration/decoration/IFoodDecorationWithContainer.h"
#include "pastry_and_decoration/decoration/ParticlesShaker.h"
#include "pastry_and_decoration/decoration/SauceContainer.h"
#include "playtest/Driver.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

namespace {

/// The decoration display's own skip button.
constexpr const char* kDoneButton = "Done";
constexpr float kReadyWait = 6;
constexpr float kButtonWait = 6;
/// A swipe longer than the stage's 120 pixels, as a share of the screen's height.
constexpr float kSwipeShare = 0.17f;
/// How far the finger circles around the dish's middle, world units.
constexpr float kCircleRadius = 2.5f;
constexpr float kGiveUpSqueeze = 8;

bool WaitFor(Driver& driver, const BotTurn& turn, const std::function<bool()>& done, float seconds) {
    for (int frames = RoundToInt(seconds / Driver::kFrame); !done(); --frames) {
        if (frames <= 0 || turn.IsOver()) return false;
        driver.Step();
    }
    return true;
}

/// Where to touch a decoration on the offer plate: the middle of its grip.
Vector3 PlatePoint(BaseDecoration& decoration) {
    IDecorationPlateObject* object = decoration.DecorationPlateObject();
    if (!object) return decoration.GetNode().Position();
    const Node& tool = object->Transform();
    if (const Node* grip = tool.Find("Grip")) return grip->Position();
    return tool.Position();
}

/// The selection gesture that the game's setting asks for.
void Select(Driver& driver, Vector2 at) {
    switch (GameSettings::Instance().decorationSelectionType) {
        case DecorationSelectionType::Down:
            driver.Down(at);
            driver.Up();
            break;
        case DecorationSelectionType::DownAndSwipe:
            driver.Down(at);
            driver.MoveTo({at.x, at.y - kSwipeShare}, 0.3f);
            driver.Up();
            break;
        default: driver.Tap(at); break;
    }
}

/// How much a tool has put out against what the stage counts as enough; 0 before it has started.
float Progress(const BaseDecoration& decoration) {
    const auto* held = dynamic_cast<const IFoodDecorationWithContainer*>(&decoration);
    const IFoodDecorationContainer* container = held ? held->Container() : nullptr;
    if (const auto* bottle = dynamic_cast<const SauceContainer*>(container))
        return bottle->dropsCount.min > 0 ? static_cast<float>(bottle->CurrentDropsCount()) / bottle->dropsCount.min
                                          : 1.0f;
    if (const auto* shaker = dynamic_cast<const ParticlesShaker*>(container))
        return shaker->particlesCount.min > 0 ? static_cast<float>(shaker->CurrentParticlesCount()) /
                                                    static_cast<float>(shaker->particlesCount.min)
                                              : 1.0f;
    return decoration.IsUsed() ? 1.0f : 0.0f;
}

/// Picks decorations off the plate by the configured gesture and works each over the dish by touch. A perfect player
/// uses every free one in turn, circling over the middle of the dish until a little past its minimum; a sloppy one
/// takes the locked premium one by its video and then one free tool, which it jabs in short squeezes, swinging far
/// out. Then it presses the display's own button to move on.
class DecorationToolPlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        auto* stage = dynamic_cast<FoodDecorationLevelStage*>(turn.Stage());
        if (!stage) {
            problem = "the stage is not a food decoration stage";
            return false;
        }
        // The offer is playable once the plate has shown and the stage listens.
        if (!WaitFor(
                driver, turn, [&] { return stage->Plate() && !stage->Decorations().empty(); }, kReadyWait)) {
            problem = turn.IsOver() ? "" : "no decoration was offered";
            return turn.IsOver();
        }
        // The camera comes over from the plating stage: aim once it has stopped.
        Vector3 last = Camera::Main() ? Camera::Main()->GetNode().Position() : Vector3{};
        int still = 0;
        WaitFor(
            driver, turn,
            [&] {
                const Vector3 now = Camera::Main() ? Camera::Main()->GetNode().Position() : Vector3{};
                still = Distance(now, last) < 0.01f ? still + 1 : 0;
                last = now;
                return still >= 10;
            },
            kReadyWait);
        std::vector<Ref<BaseDecoration>> order;
        for (const Ref<BaseDecoration>& decoration : stage->Decorations()) {
            if (decoration && decoration->IsPurchased()) order.push_back(decoration);
        }
        if (turn.Skill() == BotSkill::Sloppy) {
            std::vector<Ref<BaseDecoration>> sloppy;
            for (const Ref<BaseDecoration>& decoration : stage->Decorations()) {
                if (decoration && !decoration->IsPurchased()) sloppy.push_back(decoration);
            }
            if (!order.empty()) sloppy.push_back(order.front());
            order = sloppy;
        }
        int used = 0;
        for (const Ref<BaseDecoration>& decoration : order) {
            if (turn.IsOver()) break;
            if (!decoration) continue;
            if (!Use(turn, *stage, *decoration, problem)) return false;
            if (decoration->IsUsed()) ++used;
            turn.MiddleShot();
        }
        if (turn.IsOver()) return true;
        if (used == 0) {
            turn.MiddleShot();  // shows why
            problem = "no decoration went on the dish";
            return false;
        }
        // A finish waits for a tool still flying in; the button shows once something was used.
        if (!WaitFor(
                driver, turn,
                [&] {
                    const std::vector<std::string> buttons = driver.VisibleButtons();
                    return std::ranges::find(buttons, kDoneButton) != buttons.end();
                },
                kButtonWait)) {
            if (turn.IsOver()) return true;
            problem = "the decoration's done button did not show";
            return false;
        }
        return driver.Press(kDoneButton, problem);
    }

private:
    bool Use(BotTurn& turn, FoodDecorationLevelStage& stage, BaseDecoration& decoration, std::string& problem) {
        Driver& driver = turn.Touch();
        const std::optional<Vector2> pick = turn.ToFraction(PlatePoint(decoration));
        if (!pick || pick->x < 0 || pick->x > 1 || pick->y < 0 || pick->y > 1) {
            // A finger cannot reach it; the others may still be in view.
            Log::Warning("bot: {} lies off the screen", decoration.GetNode().Name());
            return true;
        }
        Select(driver, *pick);
        const bool ready = WaitFor(
            driver, turn, [&] { return stage.CurrentDecoration() == &decoration && stage.IsSkipAvailable.Value(); },
            kReadyWait);
        if (!ready) {
            if (turn.IsOver()) return true;
            problem = fmt::format("picking {} started nothing", decoration.GetNode().Name());
            return false;
        }
        if (!dynamic_cast<IFoodDecorationWithContainer*>(&decoration)) return true;  // a single piece has landed
        TablewareContainer* dish = stage.tablewareContainer;
        if (!dish) {
            problem = "the stage has no dish";
            return false;
        }
        const Vector3 middle = dish->GetNode().Position();
        const std::optional<Vector2> centre = turn.ToFraction(middle);
        const std::optional<Vector2> edge = turn.ToFraction(middle + Vector3{kCircleRadius, 0, 0});
        if (!centre || !edge || centre->x < 0 || centre->x > 1 || centre->y < 0 || centre->y > 1) {
            problem = "the dish is off the screen";
            return false;
        }
        const float radius = std::max(0.02f, std::abs(edge->x - centre->x));
        const auto around = [&](float angle, float scale) {
            return Vector2{centre->x + scale * radius * std::cos(angle), centre->y + scale * radius * std::sin(angle)};
        };
        if (turn.Skill() == BotSkill::Perfect) {
            // One long squeeze in widening circles, a little past what counts.
            driver.Down(*centre);
            float angle = 0;
            const int steps = static_cast<int>(kGiveUpSqueeze / 0.1f);
            for (int i = 0; i < steps && !turn.IsOver() && Progress(decoration) < 1.3f; ++i) {
                angle += 0.45f;
                driver.MoveTo(around(angle, std::min(1.0f, 0.3f + 0.05f * i)), 0.1f);
            }
            driver.Up();
        } else {
            // Short jabs, swung out past the dish each time.
            for (int jab = 0; jab < 4 && !turn.IsOver(); ++jab) {
                driver.Down(around(jab * 2.1f, 0.4f));
                driver.MoveTo(around(jab * 2.1f + 1, 3.0f), 0.25f);
                driver.Up();
                driver.Wait(0.2f);
            }
        }
        driver.Wait(0.8f);  // what fell settles before the next tool
        if (!decoration.IsUsed() && !turn.IsOver()) {
            problem = fmt::format("{} put nothing on the dish", decoration.GetNode().Name());
            return false;
        }
        return true;
    }
};

}  // namespace

void RegisterDecorationToolPlayers() {
    for (LevelStageType type : {LevelStageType::HotDishDecoration, LevelStageType::SaladDecoration,
                                LevelStageType::PieDecoration, LevelStageType::WaffleDecoration}) {
        PlayerRegistry::Add(type, [] { return std::make_unique<DecorationToolPlayer>(); });
    }
}

}  // namespace julienne::playtest
