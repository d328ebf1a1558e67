#pragma once

#include <memory>

#include "engine/reactive/Subscription.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class Baker;
class BakerController;
class BakerControllerStrategy;
class BakerRecipeStage;
class HandPlace;
class IngameRoundProgressBar;
struct ReleaseInTimeEventDesc;

/// How a tap on the bake dial is judged.
enum class BakeVerdict { Perfect, Correct, Fail };

/// The station where the pie from the dough stage bakes in the oven. A dial turns once over the bake time while the
/// pie browns and, past the perfect window, burns; one tap takes it out and is judged by where the dial's hand
/// stands. Then the oven opens and the pan carries the pie on to the next stage's container.
class BakerLevelStage : public LevelStage {
public:
    Ref<IngameRoundProgressBar> ingameProgressBar;
    Ref<julienne::Baker> baker;
    /// The oven's pose; set when the stage is made.
    Ref<Node> bakerTransform;
    TranslateSettings translateSettings;
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;
    Ref<julienne::HandPlace> handPlace;

    LevelStageType StageType() const override { return LevelStageType::Baker; }
    const IRecipeStage* RecipeStage() const override;
    julienne::Baker* Baker() const { return baker.Get(); }
    BakerController* Controller() const;
    BakerControllerStrategy* Strategy() const;
    const std::shared_ptr<BakerRecipeStage>& CachedRecipeStage() const { return _recipeStage; }
    /// The judgement of a hand standing at `v` (a share of the full turn) against the preset's windows.
    static BakeVerdict Judge(const ReleaseInTimeEventDesc& preset, float v);
    /// The browning (first) and burning (second) of the pie at the hand's position `p`, with `split` the hand's
    /// position at the end of the perfect window.
    static std::pair<float, float> Browning(float p, float split);
    /// True once the tap, the full dial or the stage's early end has been judged.
    bool IsJudged() const { return _isJudged; }

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const Customization& items) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_baker_stage_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void OnCompleted();
    /// Scores the hand at `v`, once.
    void ApplyVerdict(float v);
    void HandOver(ILevelStage* nextStage, Callback onFinish);

    std::shared_ptr<BakerRecipeStage> _recipeStage;
    Ref<julienne::TablewareContainer> _pan;
    Subscription _progress;
    Subscription _completion;
    Subscription _finishDelay;
    bool _isBaking = false;
    bool _isJudged = false;
};

}  // namespace julienne
