#pragma once

#include <memory>

#include "engine/reactive/Subscription.h"
#include "ui/game/UILevelStage.h"

namespace julienne {

class BakerLevelStage;
class BakerRecipeStage;

/// The oven's display: a title, a tap-to-play hint that leaves at the first press, and the verdict of the tap.
class UIBakerLevelStage final : public UILevelStage {
public:
    Ref<MTweenAnimation> showTitle;
    Ref<MTweenAnimation> hideTitle;
    Ref<MTweenAnimation> tapToPlayShowAnimation;
    Ref<MTweenAnimation> tapToPlayHideAnimation;

    LevelStageType StageType() const override { return LevelStageType::Baker; }
    void SetLevelStage(IGameScreenStage& stage) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    void ShowInternal(bool immediately) override;
    void HideInternal(bool immediately) override;

private:
    void ShowVerdict();

    Ref<BakerLevelStage> _stage;
    std::shared_ptr<BakerRecipeStage> _recipeStage;
    Subscription _completion;
    Subscription _firstPress;
    bool _isHintShown = false;
};

}  // namespace julienne
