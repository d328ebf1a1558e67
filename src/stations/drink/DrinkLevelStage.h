#pragma once

#include <memory>

#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class DrinkMachine;
class DrinkMachineGlass;
class DrinkMachinePart;
class DrinkRecipeStage;

/// The station where the player fills a glass at the drink machine's taps. It ends by itself when the glass is full,
/// and neither scores nor penalises.
class DrinkLevelStage : public LevelStage {
public:
    Ref<julienne::DrinkMachine> drinkMachine;
    Ref<DrinkMachineGlass> drinkMachineGlass;
    /// The glass's home pose; set to the glass's pose when the stage is made.
    Ref<Node> drinkMachineGlassTransform;
    TranslateSettings translateSettings;
    /// The middle point of a curved trip to the next container.
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;

    LevelStageType StageType() const override { return LevelStageType::Drink; }
    const IRecipeStage* RecipeStage() const override;
    julienne::DrinkMachine* DrinkMachine() const { return drinkMachine; }
    DrinkMachineGlass* Glass() const { return drinkMachineGlass; }

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    std::string InterstitialPlace() const override { return {}; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void OnPartPressed(DrinkMachinePart& part);
    void OnPartReleased(DrinkMachinePart& part);
    void OnGlassFull();
    /// Springs every button back and stops every tap, so that nothing pours on.
    void StopAllParts();

    std::shared_ptr<DrinkRecipeStage> _recipeStage;
    Subscriptions _machineListeners;
    Subscription _fullListener;
};

}  // namespace julienne
