/*
 * Runs the picking stage from set-up to scoring. Initialize builds the fridge, finds the scales on
 * the next stage's container and gives both to the spawn controller, whose signals drive the stage
 * once it has started. Reaching the target starts a short delay and then asks the level for its
 * next stage. Finishing stops input, collects the types of the registered pieces, takes penalties
 * off the level result, fills the rating and adds the coin reward. The order inside the finish
 * matters, because its callback may move the level on.
 */
#include "stations/fridge/FridgeLevelStage.h"

#include <algorithm>
#include <string>

#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"
#include "level/ILevelCamera.h"
#include "level/Level.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/recipes/IRecipe.h"
#include "stations/fridge/Fridge.h"
#include "stations/fridge/IngredientsSpawnController.h"
#include "stations/fridge/KitchenScalesContainer.h"

namespace julienne {

namespace {
// Starts from 0, so an empty list gives 0, which callers take as having no counts to divide by.
int MaxCount(const std::vector<IngredientCountInfo>& infos) {
    int result = 0;
    for (const IngredientCountInfo& info : infos) result = std::max(result, info.count);
    return result;
}
// Starts from the first entry rather than 0, which would otherwise win over every positive count:
// 2, 4 and 3 give 2.
int MinCount(const std::vector<IngredientCountInfo>& infos) {
    if (infos.empty()) return 0;
    int result = infos.front().count;
    for (const IngredientCountInfo& info : infos) result = std::min(result, info.count);
    return result;
}
}  // namespace

void FridgeLevelStage::OnCreate() {
    LevelStage::OnCreate();
    _fridgeLevelStageRating = std::make_shared<FridgeLevelStageRating>(LevelStageType::Fridge);
    SetRating(_fridgeLevelStageRating);
}

const std::vector<IngredientCountInfo>& FridgeLevelStage::IngredientCountInfos() const {
    // Static, so that the returned reference stays valid when there is no recipe.
    static const std::vector<IngredientCountInfo> none;
    return Recipe() ? Recipe()->IngredientCountInfos() : none;
}

// Sets the opening type on both paths, so a caller may use it even when the result is null. The
// pointer refers to the recipe stage's own list and is not a copy.
const std::vector<FridgeContainerData>* FridgeLevelStage::Layout(FridgeOpeningType& openingType) const {
    if (const auto* fridgeStage = dynamic_cast<const IFridgeRecipeStage*>(RecipeStage())) {
        openingType = fridgeStage->FridgeOpeningType();
        return &fridgeStage->FridgeContainerDatas();
    }
    openingType = FridgeOpeningType::None;
    return nullptr;
}

void FridgeLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                  std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    // The base class goes first because Layout and IngredientCountInfos below read the recipe
    // stage and the recipe through it. The recipe is passed as a copy, since the scales need it
    // further down.
    LevelStage::Initialize(level, recipe, std::move(recipeStage), prev, next);
    FridgeOpeningType openingType = FridgeOpeningType::None;
    const std::vector<FridgeContainerData>* layout = Layout(openingType);
    if (!layout) Log::Error("Fridge stage {} has no fridge layout; only filler boxes are shown", GetNode().Name());
    static const std::vector<FridgeContainerData> empty;
    // An absent layout still builds the fridge, from an empty list, so the stage can open and
    // close as usual.
    if (julienne::Fridge* built = fridge) built->Initialize(layout ? *layout : empty, openingType);

    if (next) {
        // The scales belong to the next stage's container, so without a next stage, or with
        // another kind of container, the reference stays null and each later use has to check it.
        if (auto* container = dynamic_cast<julienne::TablewareContainer*>(next->TablewareContainer())) {
            _kitchenScales = container->Get<KitchenScalesContainer>();
            if (KitchenScalesContainer* scales = _kitchenScales)
                scales->SetRecipe(recipe, container->DetectObjectsTriggerHandler());
        }
    }
    if (!_kitchenScales) Log::Error("Fridge stage {}: the next stage's container has no scales", GetNode().Name());

    // Picked pieces are parented to the level's node, outside the boxes; the controller tells a
    // picked piece from a stored one by its parents. The largest count becomes the number of
    // pieces that fills the scales: counts 2, 3 and 4 require 4.
    if (julienne::IngredientsSpawnController* spawner = ingredientsSpawnController)
        spawner->Initialize(fridge, _kitchenScales, &level.GetNode(), MaxCount(IngredientCountInfos()));
}

void FridgeLevelStage::SetPlayerController(PlayerController* playerController) {
    LevelStage::SetPlayerController(playerController);
    if (julienne::IngredientsSpawnController* spawner = ingredientsSpawnController)
        spawner->SetPlayerController(playerController);
}

void FridgeLevelStage::SetInitialCameraTransform() {
    FridgeOpeningType openingType = FridgeOpeningType::None;
    Layout(openingType);
    const auto it = fridgeOpeningTypeToCameraTransform.find(openingType);
    // An opening type with no pose leaves the camera where it is.
    if (it == fridgeOpeningTypeToCameraTransform.end()) return;
    if (ILevelCamera* camera = CachedLevel() ? CachedLevel()->CameraController() : nullptr)
        camera->SetPose(GetNode().TransformPoint(it->second.position), GetNode().Rotation() * it->second.rotation);
}

void FridgeLevelStage::StartStateInternal(ILevelStage* /*prevStage*/, Callback onFinish) {
    julienne::IngredientsSpawnController* spawner = ingredientsSpawnController;
    if (spawner) {
        spawner->StartInteraction();
        // Subscribed on each start and dropped on the first signal or at the finish, whichever
        // comes first.
        _targetMassSubscription = spawner->OnTargetMassReached.Add(this, [this] { OnTargetMassReached(); });
    }
    if (KitchenScalesContainer* scales = _kitchenScales) scales->StartInteract();
    // The start is reported a frame later and does not wait for the fridge's opening tween, which
    // gets an empty callback.
    _startedNextFrame = Timer::NextFrame(this, onFinish);
    if (julienne::Fridge* open = fridge) open->Open({});
    const std::vector<IngredientCountInfo>& infos = IngredientCountInfos();
    // With counts 2, 3 and 4 the largest is 4 and minFactor becomes 0.5, so minimum progress is
    // reached at two pieces and lost again if one goes back.
    const int maxCount = MaxCount(infos);
    // Without counts there is no minimum to reach: the skip shows at once.
    const float minFactor = maxCount > 0 ? static_cast<float>(MinCount(infos)) / static_cast<float>(maxCount) : 0.0f;
    if (spawner) {
        _massFactorSubscription = spawner->MassFactor().Subscribe(
            this, [this, minFactor](const float& value) { _isMinProgressReached.Set(value >= minFactor); });
    }
}

void FridgeLevelStage::OnTargetMassReached() {
    // Dropped at once, so that a later signal cannot restart the delay.
    _targetMassSubscription.Dispose();
    _targetDelay = Timer::After(this, ingredientsContainerTranslateDelay, [this] {
        Level* level = CachedLevel();
        // The level may have left this stage during the delay, and asking again would then skip a
        // stage.
        if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
    });
}

void FridgeLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    julienne::IngredientsSpawnController* spawner = ingredientsSpawnController;
    if (spawner) spawner->StopInteraction();
    // Ends the pending delay too, so a finish that comes from a skip is not followed by a second
    // request for the next stage.
    _targetMassSubscription.Dispose();
    _targetDelay.Dispose();
    _massFactorSubscription.Dispose();
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();

    ITablewareContainer* nextContainer = nextStage ? nextStage->TablewareContainer() : nullptr;
    if (nextContainer) nextContainer->SetState(TablewareContainerState::Free);
    if (KitchenScalesContainer* scales = _kitchenScales) scales->StopInteract();

    std::vector<IngredientType> used;
    // Pieces are registered when their flight begins and unregistered when their return begins, so
    // one still in the air counts as used. The loop walks a copy of the registry's list and keeps
    // each type once: three pieces of one type leave one entry.
    for (const Ref<Cuttable>& ref : std::vector<Ref<Cuttable>>(CuttablesController::Cuttables())) {
        const Cuttable* cuttable = ref;
        if (!cuttable) continue;
        if (std::find(used.begin(), used.end(), cuttable->IngredientType()) == used.end())
            used.push_back(cuttable->IngredientType());
    }

    Level* level = CachedLevel();
    const std::shared_ptr<IRecipe>& recipe = Recipe();
    if (level && recipe) level->SetLevelResult(level->LevelResult() - recipe->GetTotalPenalty(used));
    if (level && level->RatingController()) level->RatingController()->AddUsedIngredients(used);

    const RecipeBook& book = RecipeBook::Instance();
    const std::vector<RecipeBook::IngredientPair> pairs =
        recipe ? book.FindIncompatiblePairs(used, recipe->IngredientInfos()) : book.FindIncompatiblePairs(used);
    FridgeLevelStageRating& rating = *_fridgeLevelStageRating;
    if (!pairs.empty()) {
        // Taken off once, however many pairs were found; the rating below lists each pair.
        if (level) level->SetLevelResult(level->LevelResult() - book.IncompatiblePairExistencePenalty());
        rating.NegativeRatingTypes.push_back(LevelStageNegativeRatingType::IncompatiblePairs);
        std::string text = "Incompatible Ingredient Pairs Count = " + std::to_string(pairs.size());
        for (const RecipeBook::IngredientPair& pair : pairs) {
            rating.IncompatiblePairs.push_back(pair);
            text += "\n" + pair.ToString();
        }
        Log::Warning("{}", text);
    } else {
        Log::Warning("No Incompatible Ingredient Pairs");
    }

    if (recipe) {
        // Missed and incorrect types only go into the rating here; the recipe's penalty has
        // already been taken off above.
        std::vector<IngredientType> missed, incorrect;
        recipe->CheckRecipeIngredients(used, missed, incorrect);
        if (!missed.empty()) {
            rating.NegativeRatingTypes.push_back(LevelStageNegativeRatingType::MissedIngredients);
            rating.MissedIngredients.insert(rating.MissedIngredients.end(), missed.begin(), missed.end());
        }
        if (!incorrect.empty()) {
            rating.NegativeRatingTypes.push_back(LevelStageNegativeRatingType::IncorrectIngredients);
            rating.IncorrectIngredients.insert(rating.IncorrectIngredients.end(), incorrect.begin(), incorrect.end());
        }
    }

    if (nextContainer) nextContainer->SetState(TablewareContainerState::Loading);
    if (KitchenScalesContainer* scales = _kitchenScales) scales->DestroyComponent();

    // Read before the callback: the level may move on inside it.
    const float massFactor = spawner ? spawner->MassFactor().Value() : 0.0f;
    // Copied rather than referenced, because the recipe behind the list may change during the
    // callback.
    const std::vector<IngredientCountInfo> infos = IngredientCountInfos();
    onFinish();
    if (nextStage) nextStage->TranslateCamera(false, {});
    if (julienne::Fridge* close = fridge) close->Close({});

    const int maxCount = MaxCount(infos);
    const IngredientCountInfo* reached = nullptr;
    // The last entry that passes wins, so the list has to run from the lowest count to the
    // highest. With counts 2, 3 and 4 and a mass factor of 0.75, the factors 0.5 and 0.75 pass and
    // 1.0 does not, so the second reward is paid. The controller divides by the same largest
    // count, so equal counts compare as equal.
    for (const IngredientCountInfo& info : infos) {
        // No counts above 0 means no step can be reached, rather than a 0 / 0.
        const float factor = maxCount > 0 ? static_cast<float>(info.count) / static_cast<float>(maxCount) : 0.0f;
        if (maxCount > 0 && factor <= massFactor) reached = &info;
    }
    if (reached && level) level->SetCoinsReward(level->CoinsReward() + reached->coinsReward);
}

}  // namespace julienne
