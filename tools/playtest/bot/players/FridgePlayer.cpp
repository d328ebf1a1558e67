#include <algorithm>

#include <fmt/format.h>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/scene/Node.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"
#include "restaurant/recipes/IRecipe.h"
#include "restaurant/recipes/RecipeBook.h"
#include "stations/fridge/Fridge.h"
#include "stations/fridge/FridgeContainer.h"
#include "stations/fridge/FridgeLevelStage.h"
#include "stations/fridge/IngredientsSpawnController.h"

namespace julienne::playtest {

namespace {

constexpr float kGiveUpSeconds = 60;
/// Seconds between taps, so that each flight is seen.
constexpr float kTapPause = 0.3f;
/// The fridge's button that ends the picking once the scales hold the least amount.
constexpr const char* kDoneButton = "Next";

/// Where a tap takes a piece out of the box: its first piece still inside, else the box itself.
Vector3 PickPoint(const FridgeContainer& box) {
    for (const FridgeContainer::CuttableData& data : box.CuttableDatas()) {
        if (data.isAvailable && data.ingredient) return data.ingredient->GetNode().Position();
    }
    return box.GetNode().Position();
}

bool HasPieceLeft(const FridgeContainer& box) {
    for (const FridgeContainer::CuttableData& data : box.CuttableDatas()) {
        if (data.isAvailable && data.ingredient) return true;
    }
    return false;
}

/// Taps the boxes of the recipe's ingredients, in turn, until the scales take no more; a sloppy player takes a wrong
/// ingredient first.
class FridgePlayer final : public StagePlayer {
public:
    bool Play(BotTurn& turn, std::string& problem) override {
        Driver& driver = turn.Touch();
        int taps = 0;
        bool tookWrong = false;
        const int frames = static_cast<int>(kGiveUpSeconds / Driver::kFrame);
        for (int frame = 0; frame < frames && !turn.IsOver(); ++frame) {
            auto* stage = dynamic_cast<FridgeLevelStage*>(turn.Stage());
            IngredientsSpawnController* spawner = stage ? stage->IngredientsSpawnController() : nullptr;
            if (!stage || !stage->Fridge() || !spawner || !stage->Recipe() || !spawner->CanSpawnIngredients().Value() ||
                spawner->SpawningIngredientsCount() > 0) {
                driver.Step();
                continue;
            }
            const bool wantWrong = turn.Skill() == BotSkill::Sloppy && !tookWrong;
            Choice choice = Choose(*stage, wantWrong, taps);
            if (!choice.box && wantWrong) {
                tookWrong = true;
                choice = Choose(*stage, false, taps);
            }
            // Rather than spoil the dish with a clashing ingredient, a player who has what the recipe names stops
            // there with the fridge's own button, which shows once the scales hold enough.
            const std::vector<std::string> buttons = ButtonNames();
            if (choice.clashes && std::ranges::find(buttons, kDoneButton) != buttons.end())
                return driver.Press(kDoneButton, problem);
            FridgeContainer* box = choice.box;
            if (!box) {
                problem = "no box in the fridge holds a wanted ingredient";
                return false;
            }
            const std::optional<Vector2> point = turn.ToFraction(PickPoint(*box));
            if (!point) {
                driver.Step();
                continue;
            }
            driver.Tap(*point);
            tookWrong = tookWrong || wantWrong;
            if (++taps == 2) turn.MiddleShot();
            driver.Wait(kTapPause);
            frame += static_cast<int>(kTapPause / Driver::kFrame);
        }
        if (!turn.IsOver()) {
            problem = fmt::format("the fridge was still in play after {} taps", taps);
            return false;
        }
        return true;
    }

private:
    /// The `turn`-th wanted box with a piece left, or a box of an unwanted ingredient. Once the wanted boxes are
    /// empty, a recipe that is not strict is filled up from the boxes it does not name, those that clash with what is
    /// already taken last.
    struct Choice {
        FridgeContainer* box = nullptr;
        /// Whether its ingredient clashes with those already taken.
        bool clashes = false;
    };

    static Choice Choose(const FridgeLevelStage& stage, bool wrong, int turn) {
        const std::vector<RecipeIngredientInfo>& lines = stage.Recipe()->IngredientInfos();
        const auto named = [&](IngredientType type) {
            return std::ranges::any_of(lines, [&](const RecipeIngredientInfo& line) { return line.type == type; });
        };
        std::vector<FridgeContainer*> boxes;
        for (const RecipeIngredientInfo& info : lines) {
            if (info.isCorrect == wrong) continue;
            for (const Ref<FridgeContainer>& box : stage.Fridge()->AllContainers()) {
                if (box && box->IngredientType() == info.type && HasPieceLeft(*box)) boxes.push_back(box.Get());
            }
        }
        if (boxes.empty()) {
            // Wrong: any box that the recipe does not name. Right: one that adds no clashing pair.
            std::vector<IngredientType> taken;
            for (const Ref<Cuttable>& piece : CuttablesController::Cuttables()) {
                if (piece && std::ranges::find(taken, piece->IngredientType()) == taken.end())
                    taken.push_back(piece->IngredientType());
            }
            const std::size_t before = RecipeBook::Instance().FindIncompatiblePairs(taken).size();
            std::vector<FridgeContainer*> clashing;
            for (const Ref<FridgeContainer>& box : stage.Fridge()->AllContainers()) {
                if (!box || named(box->IngredientType()) || !HasPieceLeft(*box)) continue;
                std::vector<IngredientType> with = taken;
                with.push_back(box->IngredientType());
                const bool clashes = RecipeBook::Instance().FindIncompatiblePairs(with).size() > before;
                (wrong || !clashes ? boxes : clashing).push_back(box.Get());
            }
            if (boxes.empty() && !clashing.empty())
                return {clashing[static_cast<std::size_t>(turn) % clashing.size()], true};
        }
        return {boxes.empty() ? nullptr : boxes[static_cast<std::size_t>(turn) % boxes.size()], false};
    }
};

}  // namespace

void RegisterFridgePlayer() {
    PlayerRegistry::Add(LevelStageType::Fridge, [] { return std::make_unique<FridgePlayer>(); });
}

}  // namespace julienne::playtest
