#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cutting/Cuttable.h"
#include "engine/core/Enum.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Template.h"
#include "level/stage/LevelStage.h"
#include "level/tableware/TablewareTypes.h"
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"
#include "ui/game/LevelScreenLinks.h"

namespace julienne {

class CuttingBoard;
class Knife;
class ObjectsSpawner;

/// The cutting station: food lies on the board, spawned here or handed over; the player chops it with the knife
/// while it beats; strokes become a progress whose steps pay coins and decide a penalty; then the board is carried
/// over the next container and emptied into it.
///
/// Phases run once and in order: None, SpawnObjects, Cut, CleanBoard.
class CuttingBoardLevelStage : public LevelStage {
public:
    NESTED_NAMED_ENUM(CuttingBoardLevelStageState, None = 0, SpawnObjects = 1, Cut = 2, CleanBoard = 3);
    /// The name of a receiver's child that gives the board's pose over it, in place of its unload container pose.
    static constexpr const char* kBoardUnloadPoseName = "BoardUnloadTransform";
    struct UniqueIngredientInfo {
        float cutCoeff = 1;
    };

    /// Raised once when cutting ends with its reward.
    Event<> onCuttingComplete;
    Ref<julienne::ObjectsSpawner> objectsSpawner;
    Ref<julienne::CuttingBoard> cuttingBoard;
    /// The board's pose when cutting; the first point of the curved clear path. Set at creation.
    Ref<Node> cuttingBoardTransformOnCut;
    TranslateSettings translateSettings;
    /// Seconds from the beginning of finishing to its report.
    float finishStageDelay = 0.5f;
    /// Seconds after the pouring starts at which the level moves on anyway (curved path only).
    float stopCleanDelay = 5.5f;
    Ref<Node> additionalTranslateTransform;
    Ref<Node> additionalTranslateOnFinishTransform;
    bool useBezier = false;
    Ref<Node> cuttingBoardTransform;
    /// Seconds before the knife moves into its cutting pose.
    float knifeMoveDelay = 0;
    Ref<Node> finishKnifeTransform;
    Ref<Node> cleanBoardKnifeTransform;
    /// The knife, and its hand, made at creation when the board has none; the shop's knife replaces it. A knife is
    /// made on its own and then put on the board, so that its colliders move with it and not with the board's body.
    Template defaultKnifeTemplate;
    Template defaultHandTemplate;

    LevelStageType StageType() const override { return LevelStageType::CuttingBoardStage; }
    const IRecipeStage* RecipeStage() const override { return _cachedCuttingBoardRecipeStage.get(); }
    void Initialize(Level& level, std::shared_ptr<IRecipe> recipe, std::shared_ptr<IRecipeStage> recipeStage,
                    ILevelStage* prev, ILevelStage* next) override;
    void Customize(const Customization& items) override;

    /// Ends cutting without reward and clears the board. Acts only in Cut.
    void StartClearStage();
    /// Ends cutting with the reward of the step reached, then clears the board. Acts only in Cut.
    void FinishCutState();

    const Observable<CuttingBoardLevelStageState>& CurrentStageState() const { return _currentStageState; }
    const Observable<bool>& IsMinCuttingProgressReached() const { return _isMinCuttingProgressReached; }
    Event<>& OnCuttingComplete() { return onCuttingComplete; }
    /// Sorted by factor, ascending.
    const std::vector<CuttingBoardRecipeStage::CuttingProgressInfo>& CuttingProgressInfos() const {
        return _cuttingProgressInfos;
    }
    julienne::CuttingBoard* CuttingBoard() const { return cuttingBoard.Get(); }
    Node* CuttingBoardTransform() const { return cuttingBoardTransform.Get(); }
    float KnifeMoveDelay() const { return knifeMoveDelay; }
    /// The weighted stroke count that makes full progress; 0 until cutting starts.
    float NeedCutCount() const { return _needCutCount; }

    void OnCreate() override;
    void OnDestroy() override;

protected:
    std::string InterstitialPlace() const override { return "ad_interstitial_cutting_board_stage_completed"; }
    void StartStateInternal(ILevelStage* prevStage, Callback onFinish) override;
    void FinishStateInternal(ILevelStage* nextStage, Callback onFinish) override;
    void ClearStateInternal(Callback onFinish) override { onFinish(); }

private:
    void StartCutState(Callback onFinish);
    void OnCutObjects(const CuttableList& pieces);
    void GiveReward();
    void PourIntoNext(ITablewareContainer& next, bool curved);
    void AdvanceIfCurrent();
    /// Whether a world point lies over the board's top, or within `margin` units past its edges, and not below it.
    bool IsOnBoard(Vector3 position, float margin) const;
    /// Whether a world point lies on the board's top: over it, or just past its edge, and not below its underside.
    bool IsOnTop(Vector3 position) const;
    /// Whether every piece handed over lies off the board's top.
    bool AllPiecesOffBoard() const;
    Knife* CurrentKnife() const;

    std::map<int, UniqueIngredientInfo> _uniqueIngredientsInfoMap;
    std::shared_ptr<CuttingBoardRecipeStage> _cachedCuttingBoardRecipeStage;
    float _cutObjectsCounter = 0;
    float _needCutCount = 0;
    float _minRequiredCuttingProgress = 1;
    Observable<CuttingBoardLevelStageState> _currentStageState{CuttingBoardLevelStageState::None};
    std::vector<CuttingBoardRecipeStage::CuttingProgressInfo> _cuttingProgressInfos;
    Observable<bool> _isMinCuttingProgressReached{false};
    std::vector<int> _compareList;
    bool _cleanFinished = false;
    Subscription _strokeListener;
    Subscriptions _timers;
};

/// Tells the game screen the board's phase, so that its next button skips cutting or moves on.
class CuttingBoardScreenLink final : public StageScreenLink {
public:
    int CuttingBoardPhase() const override;
    void StartClearStage() override;
    CuttingBoardLevelStage* CuttingStage() const;
};

}  // namespace julienne
