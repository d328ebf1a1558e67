#pragma once

#include <memory>

#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"

namespace julienne {

class AudioObject;
class FryingPanRecipeStage;
class HandPlace;
class IngameMultiProgressBar;
class IngameProgressBar;
class PanController;
class PanControllerStrategy5ProgressBar;
class PanControllerStrategy5Timer;

/// The station where the food of the previous stage is fried while the player plays one of the pan's games. It
/// picks the game from its recipe stage, moves the pan into play, scores the game's results, asks for the next stage
/// a moment after the game ends and finally pours the food into the next stage's container.
class FryingPanLevelStage : public LevelStage {
public:
    /// The name of a receiver's child that gives the pan's pose over it, in place of its unload container pose.
    static constexpr const char* kPanUnloadPoseName = "PanUnloadTransform";
    Ref<IngameProgressBar> ingameProgressBar;
    Ref<IngameMultiProgressBar> ingameMultiProgressBar;
    Ref<PanControllerStrategy5ProgressBar> panControllerStrategy5ProgressBar;
    Ref<julienne::PanController> panController;
    /// Set when the stage is made to the pan's pose then; the first point of the curved exit.
    Ref<Node> panTransform;
    Ref<Node> finalPanTransform;
    TranslateSettings translateSettingsToFinalPanTransform;
    TranslateSettings translateSettings;
    Ref<Node> additionalTranslateTransform;
    bool useBezier = false;
    /// Seconds after pouring, straight exit only.
    float finishStageDelay = 0.5f;
    /// Where the equipped knife skin's hand rests while the pan is played.
    Ref<julienne::HandPlace> handPlace;

    LevelStageType StageType() const override { return LevelStageType::FryingPanStage; }
    const IRecipeStage* RecipeStage() const override;
    julienne::PanController* PanController() const { return panController; }
    const std::shared_ptr<FryingPanRecipeStage>& CachedRecipeStage() const { return _recipeStage; }
    const std::shared_ptr<PanControllerStrategy5Timer>& HeatTimer() const { return _timer; }
    /// The sum of the gesture game's waits; 0 for the other games.
    float TotalDelay() const { return _totalDelay; }

    // Out of line: the sizzle's type is only declared here.
    FryingPanLevelStage();
    ~FryingPanLevelStage() override;

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const Customization& items) override;
    void OnCreate() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_frying_pan_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void ChooseStrategy();
    void OnCompleted();
    void Penalize(float penalty);
    Routine ProgressRoutine(float delay);
    /// The food sizzles while a game without a heat of its own runs; the heat game plays its own sizzle.
    void Sizzle(bool on);

    std::shared_ptr<FryingPanRecipeStage> _recipeStage;
    std::shared_ptr<PanControllerStrategy5Timer> _timer;
    float _totalDelay = 0;
    Subscription _progress;
    Subscription _completion;
    Subscription _finishDelay;
    Subscriptions _listeners;
    bool _completed = false;
    std::unique_ptr<AudioObject> _sizzle;
};

}  // namespace julienne
