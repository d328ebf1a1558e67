/*
 * Takes a level through its stages in the order of the recipe. `InitializeLevel` builds the stages
 * and must come before `StartLevel`, which starts the first; each later `StartNextStage` finishes
 * the current stage and starts the one at the recipe index, or only finishes it when none is left.
 * The index moves on once a stage reports that it has started. The current stage's state changes
 * are passed on as shared events and as the level's own state.
 */
#include "level/Level.h"

#include "cutting/CuttablesController.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/math/Random.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"
#include "level/LevelBuilder.h"
#include "level/LevelServices.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/stage/LevelStage.h"
#include "restaurant/recipes/IRecipe.h"

namespace julienne {
namespace {

// One pair of events serves every level, so listeners can subscribe without having a `Level` at
// hand.
struct StageEvents {
    Event<LevelStage&> started, finished;
};

}  // namespace

Event<LevelStage&>& Level::OnLevelStageStarted() { return Service<StageEvents>().started; }
Event<LevelStage&>& Level::OnLevelStageFinished() { return Service<StageEvents>().finished; }

void Level::OnCreate() {
    CuttablesController::Initialize();
    // Seeding with the level number makes a replay of the same level begin with the same random
    // sequence.
    Random::Seed(LevelServices::Current().CurrentLevelNumber());
}

void Level::OnDestroy() { CuttablesController::Clear(); }

void Level::InitializeLevel(std::shared_ptr<IRecipe> recipe, ILevelCamera* newCameraController,
                            PlayerController* newPlayerController) {
    _cameraController = newCameraController;
    _playerController = newPlayerController;
    // Ratings from an earlier run must not count towards this one.
    if (ratingController) ratingController->Clear();
    _currentRecipe = std::move(recipe);
    _currentRecipeStageIndex = 0;
    _currentLevelStages = LevelBuilder(stagesTemplate).Build(_currentRecipe, *this, GetNode());
    // Collected once, so that all stages get the same customization.
    const ILevelStage::Customization customization = CollectCustomization();
    for (const Ref<LevelStage>& stage : _currentLevelStages) {
        if (!stage) continue;
        stage->SetPlayerController(_playerController);
        stage->Customize(customization);
    }
    // Announced last, so that whoever reacts to Initialized finds the stages built and customized.
    _currentState.Set(State::Initialized);
}

ILevelStage::Customization Level::CollectCustomization() const {
    auto& collect = LevelServices::Current().collectCustomization;
    // The collector is optional; without one the stages get a default customization.
    return collect ? collect() : ILevelStage::Customization{};
}

void Level::StartLevel() {
    StartNextStage();
    _currentState.Set(State::GamePlay);
}

// With three stages, the first call starts stage 0 and its callback moves the index to 1. The
// second finishes stage 0 and starts stage 1, the third does the same for stage 2, and the fourth
// finds nothing at index 3 and finishes stage 2 with no successor.
void Level::StartNextStage() {
    if (!_currentRecipe) return;
    LevelStage* current = _currentStage.Get();
    // While a stage is still starting the index still points at it, so the call would finish it into itself.
    if (current && current->CurrentState().Value() == LevelBehaviourState::Starting) return;
    LevelStage* candidate = nullptr;
    if (TyrGetLevelStage(_currentRecipeStageIndex, candidate)) {
        // The callback may come after the level is gone, so it holds a `Ref` and checks it rather
        // than relying on `this`.
        const Ref<Level> self = this;
        TryStartStage(candidate, [self](bool started) {
            if (self && started) ++self->_currentRecipeStageIndex;
        });
        return;
    }
    if (!current) return;
    const Ref<Level> self = this;
    const Ref<LevelStage> last = current;
    current->FinishStage(nullptr, [self, last] {
        if (self && last) self->AddRating(*last);
    });
}

void Level::AddRating(LevelStage& stage) {
    if (ratingController) ratingController->AddRating(stage.Rating());
}

// The callback gets true once the stage has started and false when it was refused; for a null
// `stage` it is not called at all.
void Level::TryStartStage(LevelStage* stage, std::function<void(bool)> onStageStartedCallback) {
    if (!stage) return;
    LevelStage* current = _currentStage.Get();
    if (!current) {
        StartStage(stage, std::move(onStageStartedCallback));
        return;
    }
    if (!current->IsFinished()) {
        const Ref<Level> self = this;
        const Ref<LevelStage> finishing = current;
        const Ref<LevelStage> next = stage;
        current->FinishStage(stage, [self, finishing, next, onStageStartedCallback] {
            if (!self) return;
            // The finished stage is rated before the next one starts.
            if (finishing) self->AddRating(*finishing);
            if (next) self->StartStage(next, onStageStartedCallback);
        });
        return;
    }
    Call(onStageStartedCallback, false);
}

void Level::StartStage(LevelStage* stage, std::function<void(bool)> onStageStartedCallback) {
    // Refusing a stage that has already started reports false, which leaves the recipe index where
    // it is.
    if (stage->IsStarted()) {
        Call(onStageStartedCallback, false);
        return;
    }
    LevelStage* next = nullptr;
    // The index still points at the stage being started, so its successor is one further; past the
    // end `next` stays null, which marks the last stage.
    TyrGetLevelStage(_currentRecipeStageIndex + 1, next);
    stage->StartStage(_currentStage.Get(), next, [onStageStartedCallback] { Call(onStageStartedCallback, true); });
    // Assigned only after `StartStage`, which needs the previous stage from this same field.
    _currentStage = stage;
    _currentLevelStage.Set(stage);
    SubscribeStage(stage);
}

// False covers both an index outside the list and an empty entry, and `levelStage` is null in
// either case. Callers may therefore pass one past the end.
bool Level::TyrGetLevelStage(int index, LevelStage*& levelStage) const {
    levelStage = nullptr;
    if (index < 0 || index >= static_cast<int>(_currentLevelStages.size())) return false;
    levelStage = _currentLevelStages[static_cast<size_t>(index)];
    return levelStage != nullptr;
}

void Level::SubscribeStage(LevelStage* levelStage) {
    if (!levelStage) return;
    // Dropping the previous subscription first leaves only the current stage driving the level's
    // state and events.
    _stageSubscription.Clear();
    const Ref<LevelStage> stage = levelStage;
    _stageSubscription.Add(levelStage->CurrentState().Subscribe(this, [this, stage](const LevelBehaviourState& state) {
        if (!stage) return;
        switch (state) {
            case LevelBehaviourState::Started: OnLevelStageStarted().Raise(*stage); break;
            case LevelBehaviourState::Finishing:
                if (!stage->NextStage()) _currentState.Set(State::LastStageFinishing);
                break;
            case LevelBehaviourState::Finished: {
                OnLevelStageFinished().Raise(*stage);
                LevelServices& services = LevelServices::Current();
                services.ClearLastIngredients();
                if (_currentRecipe) {
                    const std::optional<IngredientType> unlock = _currentRecipe->UnlockIngredient();
                    if (unlock && services.openIngredient) services.openIngredient(*unlock);
                }
                // `stage` is checked again because the listeners and services called above may
                // have destroyed it.
                if (stage && !stage->NextStage()) _currentState.Set(State::Finish);
                break;
            }
            default: break;
        }
    }));
}

// Links the level's own `stages` to the recipe's entries by type, taking the first stage that
// matches. An entry without a match is passed over and does not become the `prev` of the one after
// it.
void Level::SetRecipe(std::shared_ptr<IRecipe> newRecipe) {
    _currentRecipe = std::move(newRecipe);
    _currentRecipeStageIndex = 0;
    if (!_currentRecipe) return;
    auto first = [this](LevelStageType type) -> LevelStage* {
        for (const Ref<LevelStage>& stage : stages) {
            if (stage && stage->StageType() == type) return stage;
        }
        return nullptr;
    };
    const IRecipe::StageList& recipeStages = _currentRecipe->Stages();
    LevelStageType previousType = LevelStageType::None;
    for (size_t i = 0; i < recipeStages.size(); ++i) {
        if (!recipeStages[i]) continue;
        LevelStage* stage = first(recipeStages[i]->CurrentLevelStageType());
        LevelStage* prev = first(previousType);
        // The bounds check comes first, so the last entry gets a null `next` without reading past
        // the list.
        LevelStage* next = i + 1 < recipeStages.size() && recipeStages[i + 1]
                               ? first(recipeStages[i + 1]->CurrentLevelStageType())
                               : nullptr;
        if (stage) {
            stage->Initialize(*this, _currentRecipe, recipeStages[i], prev, next);
            previousType = stage->StageType();
        }
    }
}

void Level::SetLevelResult(float value) {
    _levelResult = Clamp01(value);
    Log::Warning("LevelResult = {}", _levelResult);
}

void Level::SetAdditionalLevelResult(float value) {
    _additionalLevelResult = Clamp01(value);
    Log::Warning("AdditionalLevelResult = {}", _additionalLevelResult);
}

// Both parts are already within 0..1, but their sum may not be: 0.8 and 0.5 give 1, not 1.3.
float Level::TotalLevelResult() const { return Clamp01(_levelResult + _additionalLevelResult); }

void Level::SetCoinsReward(int value) {
    _coinsReward = value;
    Log::Warning("CoinsReward = {}", _coinsReward);
}

}  // namespace julienne
