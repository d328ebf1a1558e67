#include <fmt/format.h>

#include "cutting/Cuttable.h"
#include "engine/scene/Node.h"
#include "playtest/Driver.h"
#include "playtest/bot/StagePlayer.h"
#include "restaurant/recipes/IRecipe.h"
#include "stations/fridge/Fridge.h"
#include "stations/fridge/FridgeContainer.h"
#include "stations/fridge/FridgeLevelStage.h"
#include "stations/fridge/IngredientsSpawnController.h"

namespace julienne::playtest {

namespace {

constexpr float kGiveUpSeconds = 60;
/// Seconds between taps, so that each flight is seen.
constexpr float kTapPause = 0.3f;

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
            FridgeContainer* box = Choose(*stage, wantWrong, taps);
            if (!box && wantWrong) {
                tookWrong = true;
                box = Choose(*stage, false, taps);
            }
            // A generated fridge may ask for more pieces than the wanted boxes hold: the rest may be any food that
            // the recipe does not forbid.
            if (!box) box = ChooseAllowed(*stage, taps);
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
    /// The `turn`-th wanted box with a piece left, or a box of an unwanted ingredient.
    static FridgeContainer* Choose(const FridgeLevelStage& stage, bool wrong, int turn) {
        std::vector<FridgeContainer*> boxes;
        for (const RecipeIngredientInfo& info : stage.Recipe()->IngredientInfos()) {
            if (info.isCorrect == wrong) continue;
            for (const Ref<FridgeContainer>& box : stage.Fridge()->AllContainers()) {
                if (box && box->IngredientType() == info.type && HasPieceLeft(*box)) boxes.push_back(box.Get());
            }
        }
        if (wrong && boxes.empty()) {
            // No authored wrong ingredient: any box that the recipe does not name.
            for (const Ref<FridgeContainer>& box : stage.Fridge()->AllContainers()) {
                bool named = false;
                for (const RecipeIngredientInfo& info : stage.Recipe()->IngredientInfos())
                    named = named || (info.isCorrect && info.type == box->IngredientType());
                if (box && !named && HasPieceLeft(*box)) boxes.push_back(box.Get());
            }
        }
        return boxes.empty() ? nullptr : boxes[static_cast<std::size_t>(turn) % boxes.size()];
    }

    /// The `turn`-th box with a piece left whose food the recipe does not forbid.
    static FridgeContainer* ChooseAllowed(const FridgeLevelStage& stage, int turn) {
        std::vector<FridgeContainer*> boxes;
        for (const Ref<FridgeContainer>& box : stage.Fridge()->AllContainers()) {
            if (!box || box->IngredientType() == IngredientType::None || !HasPieceLeft(*box)) continue;
            bool forbidden = false;
            for (const RecipeIngredientInfo& info : stage.Recipe()->IngredientInfos())
                forbidden = forbidden || (!info.isCorrect && info.type == box->IngredientType());
            if (!forbidden) boxes.push_back(box.Get());
        }
        return boxes.empty() ? nullptr : boxes[static_cast<std::size_t>(turn) % boxes.size()];
    }
};

}  // namespace

void RegisterFridgePlayer() {
    PlayerRegistry::Add(LevelStageType::Fridge, [] { return std::make_unique<FridgePlayer>(); });
}

}  // namespace julienne::playtest
