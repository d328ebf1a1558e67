#pragma once

#include <memory>

#include "engine/core/Enum.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class CameraTranslateSettings;
class DoughBag;
class HandPlace;
class IngameRoundProgressBar;
class Wafflemaker;
class WafflemakerRecipeStage;

/// The station where a waffle is made in two phases: the player pipes dough onto the iron's form until they choose to
/// stop (once enough has landed), then the iron closes, bakes for a while and hands the waffle on.
class WafflemakerLevelStage : public LevelStage {
public:
    NESTED_NAMED_ENUM(WafflemakerLevelStageState, None = 0, DoughBag = 1, DoughBagFinished = 2, BakeWaffle = 3,
                      BakeWaffleFinished = 4);

    /// Seconds from the end of the piping to the lid's closing.
    static constexpr float kCloseDelay = 0.5f;

    /// Hidden when made; the waffle bakes for a fixed time.
    Ref<IngameRoundProgressBar> ingameProgressBar;
    Ref<julienne::Wafflemaker> wafflemaker;
    /// The iron's pose; set when the stage is made.
    Ref<Node> wafflemakeTransform;
    TranslateSettings translateSettings;
    Ref<julienne::DoughBag> doughBag;
    /// Authored, without effect here.
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;
    Ref<julienne::HandPlace> handPlace;
    /// The camera's pose while the waffle bakes.
    Ref<Node> bakeWaffleCameraTransform;
    std::shared_ptr<CameraTranslateSettings> bakeWaffleCameraTranslateSettings;

    LevelStageType StageType() const override { return LevelStageType::Wafflemaker; }
    const IRecipeStage* RecipeStage() const override;
    julienne::Wafflemaker* Wafflemaker() const { return wafflemaker.Get(); }
    julienne::DoughBag* DoughBag() const { return doughBag.Get(); }
    const Observable<WafflemakerLevelStageState>& CurrentWafflemakerLevelStageState() const { return _state; }

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const Customization& items) override;
    void OnCreate() override;
    void OnDestroy() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_wafflemaker_stage_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void StartDoughPhase(bool immediately);
    void StartBakePhase();
    void OnClosed();
    void EndBakePhase();

    std::shared_ptr<WafflemakerRecipeStage> _recipeStage;
    Observable<WafflemakerLevelStageState> _state{WafflemakerLevelStageState::None};
    Vector3 _bagStartPosition;
    /// Every pending step of the two phases: the finish cancels them all.
    Subscriptions _phase;
    Subscription _progress;
    bool _isClosed = false;
};

}  // namespace julienne
