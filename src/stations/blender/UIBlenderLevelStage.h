#pragma once

#include <memory>

#include "ui/game/UILevelStage.h"

namespace julienne {

class BlenderLevelStage;
class BlenderRecipeStage;

/// The blender's display: a title, a tap-to-play hint that leaves at the first press, and the verdict of the blend.
class UIBlenderLevelStage final : public UILevelStage {
public:
    Ref<MTweenAnimation> showTitle;
    Ref<MTweenAnimation> hideTitle;
    Ref<MTweenAnimation> tapToPlayShowAnimation;
    Ref<MTweenAnimation> tapToPlayHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::BlenderStage; }
    void SetLevelStage(IGameScreenStage& stage) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void ShowVerdict();

    Ref<BlenderLevelStage> _stage;
    std::shared_ptr<BlenderRecipeStage> _recipeStage;
    Subscription _progress;
    Subscription _completion;
    Subscription _firstPress;
};

}  // namespace julienne
