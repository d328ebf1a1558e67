#include "pastry_and_decoration/clean/CleanLevelStage.h"

#include "input/PlayerController.h"
#include "level/Level.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"

namespace julienne {

void CleanLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                 std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _cleanRecipeStage = std::dynamic_pointer_cast<CleanRecipeStage>(recipeStage);
}

const IRecipeStage* CleanLevelStage::RecipeStage() const { return _cleanRecipeStage.get(); }

void CleanLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    SetTablewareContainer(prevStage ? prevStage->TablewareContainer() : nullptr);
    // The camera outlives the level: a level destroyed during the move must not be touched on arrival.
    const Ref<CleanLevelStage> self(this);
    TranslateCamera(prevStage == nullptr, [self, onFinish] {
        if (!self) return;
        self->RestartRoutine(self->_timer, self->Countdown(self->levelStageDuration));
        onFinish();
    });
}

Routine CleanLevelStage::Countdown(float seconds) {
    co_await WaitSeconds{seconds};
    Level* level = CachedLevel();
    if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
}

void CleanLevelStage::FinishStateInternal(ILevelStage* /*nextStage*/, Callback onFinish) {
    _timer.Dispose();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    // Also when a stage follows: waiting for nothing would leave the level stuck with input blocked.
    onFinish();
}

}  // namespace julienne
