#pragma once

#include <memory>

#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class Blender;
class BlenderController;
class BlenderRecipeStage;
class IngameProgressBar;

/// The station where the cut pieces in the jug are blended: the player holds to raise the liquid past the bands on
/// the jug and lets go. The final fill is scored; a moment later the level moves on, and the jug pours its liquid
/// into the next stage's container.
class BlenderLevelStage : public LevelStage {
public:
    Ref<IngameProgressBar> ingameProgressBar;
    Ref<julienne::Blender> blender;
    /// The jug's home pose; set to the jug's pose when the stage is made.
    Ref<Node> blenderTransform;
    TranslateSettings translateSettings;
    /// The middle point of a curved trip to the next container.
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;

    LevelStageType StageType() const override { return LevelStageType::BlenderStage; }
    const IRecipeStage* RecipeStage() const override;
    julienne::Blender* Blender() const { return blender; }
    BlenderController* Controller() const;
    const std::shared_ptr<BlenderRecipeStage>& CachedRecipeStage() const { return _recipeStage; }

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_blender_stage_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void Score();

    std::shared_ptr<BlenderRecipeStage> _recipeStage;
    Subscription _progress;
    Subscription _completion;
    Subscription _finishDelay;
};

}  // namespace julienne
