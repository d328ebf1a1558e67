#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "level/stage/ILevelStage.h"

namespace julienne {

class ILevelCamera;
class IRecipe;
class LevelStage;
class LevelStageRatingController;
class PlayerController;

/// One customer's recipe played as a row of stages under one object. The restaurant builds it, initialises it with
/// the recipe, starts it and waits for `Finish`; stages and the game screen move it on with `StartNextStage`.
class Level : public Component {
public:
    NESTED_NAMED_ENUM(State, None = 0, Initialized = 1, GamePlay = 2, Fail = 3, Finish = 4, LastStageFinishing = 5);

    struct LevelStageInfo {
        int order = 0;
        Ref<LevelStage> levelStage;
    };

    /// Raised when a stage of any level reaches Started or Finished.
    static Event<LevelStage&>& OnLevelStageStarted();
    static Event<LevelStage&>& OnLevelStageFinished();

    /// Stages authored inside the template; only `SetRecipe` reads them.
    std::vector<Ref<LevelStage>> stages;
    /// The first template of each stage type is used.
    std::vector<Template> stagesTemplate;
    /// May be null.
    std::shared_ptr<LevelStageRatingController> ratingController;

    void InitializeLevel(std::shared_ptr<IRecipe> recipe, ILevelCamera* newCameraController,
                         PlayerController* newPlayerController);
    void StartLevel();
    /// Finishes the current stage and starts the next, or finishes the last. Ignored while a stage starts or
    /// finishes.
    void StartNextStage();
    /// The older binding over the authored `stages`; it builds nothing.
    void SetRecipe(std::shared_ptr<IRecipe> newRecipe);

    /// The stage started last. Observers that keep it should hold it through a `Ref`.
    const Observable<LevelStage*>& CurrentLevelStage() const { return _currentLevelStage; }
    const Observable<State>& CurrentState() const { return _currentState; }
    PlayerController* GetPlayerController() const { return _playerController; }
    ILevelCamera* CameraController() const { return _cameraController; }
    const std::shared_ptr<IRecipe>& CurrentRecipe() const { return _currentRecipe; }
    const std::vector<Ref<LevelStage>>& CurrentLevelStages() const { return _currentLevelStages; }
    LevelStageRatingController* RatingController() const { return ratingController.get(); }

    /// Within 0..1; each write is clamped and logged, so penalties beyond 0 are lost.
    float LevelResult() const { return _levelResult; }
    void SetLevelResult(float value);
    float AdditionalLevelResult() const { return _additionalLevelResult; }
    void SetAdditionalLevelResult(float value);
    float TotalLevelResult() const;
    int CoinsReward() const { return _coinsReward; }
    void SetCoinsReward(int value);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void TryStartStage(LevelStage* stage, std::function<void(bool)> onStageStartedCallback);
    void StartStage(LevelStage* stage, std::function<void(bool)> onStageStartedCallback);
    bool TyrGetLevelStage(int index, LevelStage*& levelStage) const;
    void SubscribeStage(LevelStage* levelStage);
    ILevelStage::Customization CollectCustomization() const;
    void AddRating(LevelStage& stage);

    ILevelCamera* _cameraController = nullptr;
    PlayerController* _playerController = nullptr;
    Subscriptions _stageSubscription;
    float _levelResult = 1;
    float _additionalLevelResult = 0;
    int _coinsReward = 0;
    std::shared_ptr<IRecipe> _currentRecipe;
    int _currentRecipeStageIndex = 0;
    std::vector<Ref<LevelStage>> _currentLevelStages;
    /// For the observers; the level's own reads go through `_currentStage`, which reads as null if the stage was
    /// destroyed on its own.
    Observable<LevelStage*> _currentLevelStage{nullptr};
    Ref<LevelStage> _currentStage;
    Observable<State> _currentState{State::None};
};

}  // namespace julienne
