#pragma once

#include <memory>

#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class Glass;
class GlassRecipeStage;

/// The station after the blender: the camera shows the filled glass for a moment and the level moves on. The glass
/// stays for a drink decoration or hands its contents to the next container.
class GlassLevelStage : public LevelStage {
public:
    Ref<julienne::Glass> glass;
    /// The glass's home pose; set to the glass's pose when the stage is made.
    Ref<Node> glassTransform;
    TranslateSettings translateSettings;
    /// The middle point of a curved trip to the next container.
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;
    /// Seconds the filled glass is shown.
    float levelStageDuration = 3;

    LevelStageType StageType() const override { return LevelStageType::Glass; }
    const IRecipeStage* RecipeStage() const override;
    julienne::Glass* Glass() const { return glass; }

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
    std::shared_ptr<GlassRecipeStage> _recipeStage;
    Subscription _timer;
};

}  // namespace julienne
