#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "level/rating/LevelStageNegativeRatingType.h"
#include "level/stage/ILevelStage.h"
#include "level/stage/StageHandOver.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class CameraTranslateSettings;
class Node;
class TablewareContainer;

/// The base of every station. It runs the stage's state machine around the subclass's own start and exit work,
/// blocks input while the stage starts or finishes, moves the camera to the stage's views, checks the container for
/// unsuitable food when the stage begins finishing, and asks for the interstitial after it.
///
/// Each stage runs once: None, Starting, Started, Finishing, Finished. The subclass's completion may come inside the
/// call that starts the work or later; the order of the steps after it is the same either way.
class LevelStage : public Component, public ILevelStage {
public:
    /// Length along the row, world units.
    float width = 10;
    /// Authored reactions: the beginning and the end of starting and of finishing.
    Event<> onStageEnter;
    Event<> onStageExit;
    Event<> onStageEntered;
    Event<> onStageExited;
    Ref<Node> defaultCameraTransform;
    /// The camera's pose while the previous stage hands its food over.
    Ref<Node> loadingCameraTransform;
    std::shared_ptr<CameraTranslateSettings> cameraTranslateSettings;
    /// May be null.
    Ref<julienne::TablewareContainer> tablewareContainer;
    /// Seconds from the beginning of finishing to the interstitial.
    float interstitialDelay = 0.5f;
    std::vector<IngredientType> unsuitableIngredients;
    /// `None` switches the unsuitable-ingredient check off.
    LevelStageNegativeRatingType unsuitableIngredientExistenceRatingType = LevelStageNegativeRatingType::None;

    // ILevelStage
    ITablewareContainer* TablewareContainer() const final;
    /// Keeps only a `TablewareContainer`.
    void SetTablewareContainer(ITablewareContainer* container);
    ILevelStage* PrevStage() const final { return _prevLevelStage; }
    ILevelStage* NextStage() const final { return _nextLevelStage; }
    const std::shared_ptr<IRecipe>& Recipe() const final { return _cachedRecipe; }
    const IRecipeStage* RecipeStage() const override { return _cachedBaseRecipeStage.get(); }
    LevelStageType StageType() const override = 0;
    const Observable<LevelBehaviourState>& CurrentState() const final { return _currentState; }
    const Observable<float>& StageProgress() const final { return _stageProgress; }
    const std::shared_ptr<LevelStageRating>& Rating() const final { return _rating; }

    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void SetPlayerController(PlayerController* playerController) override {
        _cachedPlayerController = playerController;
    }
    void StartStage(ILevelStage* prevStage, ILevelStage* nextStage, Callback onFinishCallback) final;
    void FinishStage(ILevelStage* nextStage, Callback onFinishCallback) final;
    void TranslateCameraToLoad(bool immediately, Callback onFinishCallback) final;
    void TranslateCamera(bool immediately, Callback onFinishCallback) final;
    /// To an explicit pose, with the given settings (may be null).
    void TranslateCamera(Vector3 position, Quaternion rotation, const CameraTranslateSettings* settings,
                         bool immediately, Callback onFinishCallback);
    void SetInitialCameraTransform() override;
    void Customize(const Customization& /*items*/) override {}
    /// Back to `None` once the subclass's reset work reports.
    void ClearStage();

    bool IsStarted() const { return _isStarted; }
    bool IsFinished() const { return _isFinished; }
    Node* DefaultCameraTransform() const { return defaultCameraTransform; }
    Node* LoadingCameraTransform() const { return loadingCameraTransform; }
    float Width() const { return width; }
    Level* CachedLevel() const { return _cachedLevel; }

    /// Subclasses extend it and call the base first.
    void OnCreate() override {}

protected:
    /// Shown after the stage; empty for none.
    virtual std::string InterstitialPlace() const = 0;
    /// Must call `onFinish` exactly once, when the stage is playable. State `Starting` is set and input blocked.
    virtual void StartStateInternal(ILevelStage* prevStage, Callback onFinish) = 0;
    /// Must call `onFinish` exactly once, when the exit work is done.
    virtual void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) = 0;
    virtual void ClearStateInternal(Callback onFinish) = 0;

    void SetRating(std::shared_ptr<LevelStageRating> rating) { _rating = std::move(rating); }
    /// Calls `open` once the main camera has stood still for `kStillFrames` frames, or after `kMostViewWait` seconds;
    /// never once the stage is destroyed. A tool that follows the finger through a view still flying in would run off
    /// with it.
    void WhenViewSettles(Callback open);
    static constexpr int kStillFrames = 3;
    static constexpr float kMostViewWait = 3.0f;
    void SetStageProgress(float progress) { _stageProgress.Set(progress); }
    PlayerController* CachedPlayerController() const { return _cachedPlayerController; }
    const std::shared_ptr<IRecipeStage>& BaseRecipeStage() const { return _cachedBaseRecipeStage; }

    /// The hand-over at a station's finish, as `handOver` describes it, to `nextStage` or else the stage's own next
    /// one. Calls `onFinish` exactly once: at once when there is nothing to hand over, otherwise after the pour.
    void HandOverToNext(ILevelStage* nextStage, StageHandOver handOver, Callback onFinish);
    /// Where a carrier unloads into `receiver`: the pose it keeps under the name `ownPose`, else its unload pose, else
    /// the receiver itself.
    static Node& UnloadSpot(const ITablewareContainer& receiver, std::string_view ownPose);
    /// The flight of `handOver` that takes `carrier` to `spot`; `arrived` runs at its end.
    static void FlyTo(julienne::TablewareContainer& carrier, Node& spot, const StageHandOver& handOver,
                      Callback arrived);
    /// Keeps the pose `carrier` has now in `home`, a node made under the stage as `name` unless the template gave one;
    /// the carrier comes back to it after a hand-over.
    void KeepHome(Ref<Node>& home, const Node& carrier, const std::string& name);

private:
    void CheckUnsuitableIngredientsExistence();
    void BlockInput();
    void UnblockInput();

    bool _isStarted = false;
    bool _isFinished = false;
    Ref<ILevelStage> _prevLevelStage;
    Ref<ILevelStage> _nextLevelStage;
    /// Lives in the scene and outlives the level.
    PlayerController* _cachedPlayerController = nullptr;
    Ref<Level> _cachedLevel;
    std::shared_ptr<IRecipe> _cachedRecipe;
    std::shared_ptr<IRecipeStage> _cachedBaseRecipeStage;
    Observable<LevelBehaviourState> _currentState{LevelBehaviourState::None};
    Observable<float> _stageProgress{0};
    std::shared_ptr<LevelStageRating> _rating;
    bool _isBlockingInput = false;
    /// Holds the spot of a carrier that stays level, under the stage.
    Ref<Node> _handOverSpot;
    Subscriptions _viewWatches;
};

}  // namespace julienne
