#pragma once

#include <memory>
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Routine.h"
#include "level/stage/LevelStage.h"

namespace julienne {

class CleanRecipeStage;

/// A closing stage without input: it takes the previous stage's container over as its own, looks at it, waits
/// `levelStageDuration` seconds and moves the level on. Recipes place it last, so the container it took stays the
/// level's last one.
class CleanLevelStage final : public LevelStage {
public:
    float levelStageDuration = 3;
    /// Where the previous stage puts its container.
    Ref<Node> prevTablewareContainerTransform;

    Node* PrevTablewareContainerTransform() const { return prevTablewareContainerTransform; }
    LevelStageType StageType() const override { return LevelStageType::Clean; }
    const IRecipeStage* RecipeStage() const override;

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;

protected:
    std::string InterstitialPlace() const override { return {}; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    Routine Countdown(float seconds);

    std::shared_ptr<CleanRecipeStage> _cleanRecipeStage;
    Subscription _timer;
};

}  // namespace julienne
