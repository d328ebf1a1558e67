/*
 * Gives the fridge tests a two-stage level, a fixed recipe, a camera stub and helpers that tap and
 * wait. SetUp registers the templates and the category rules; Build creates the recipe, builds the
 * level and fills the level, stage and spawner pointers; Start then runs the level until the
 * fridge stage reports Started. The order matters, because Start and the tap helpers dereference
 * pointers that are null until Build has run. Taps hand a collider straight to the spawner, so
 * they need neither a camera nor pointer input.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/Content.h"
#include "cutting/Cuttable.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "level/ILevelCamera.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/tableware/TablewareContainer.h"
#include "restaurant/recipes/RecipeBook.h"
#include "restaurant/recipes/stages/FridgeRecipeStage.h"
#include "stations/fridge/Fridge.h"
#include "stations/fridge/FridgeContainer.h"
#include "stations/fridge/FridgeLevelStage.h"
#include "stations/fridge/IngredientsSpawnController.h"
#include "stations/fridge/KitchenScalesContainer.h"

namespace julienne {

/// A camera that arrives at once.
class FridgeTestCamera : public ILevelCamera {
public:
    // Runs the callback inside the call, so no frame passes before the caller continues; an empty
    // callback is skipped.
    void TranslateTo(const Node&, const CameraTranslateSettings*, bool, Callback done) override {
        if (done) done();
    }
    void TranslateTo(Vector3, Quaternion, const CameraTranslateSettings*, bool, Callback done) override {
        if (done) done();
    }
    // Keeps the position and drops the rotation, so tests can check where and how often the camera
    // was placed, but not how it was turned.
    void SetPose(Vector3 position, Quaternion) override { poses.push_back(position); }
    std::vector<Vector3> poses;
};

/// Tomato and cucumber wanted, banana forbidden; counts 1, 2 and 3 paying 10, 20 and 30.
struct FridgeTestRecipe : IRecipe {
    StageList stages;
    std::vector<RecipeIngredientInfo> infos{
        {IngredientType::Tomato, true}, {IngredientType::Cucumber, true}, {IngredientType::Banana, false}};
    // Steps are totals, not increments: two pieces pay 20, not 10 + 20. The last count is also the
    // one at which picking stops.
    std::vector<IngredientCountInfo> counts{{1, 10}, {2, 20}, {3, 30}};
    const StageList& Stages() const override { return stages; }
    RecipeResultType ResultType() const override { return RecipeResultType::Salad; }
    // Returned by reference, so a test that edits the vector after Build changes what later
    // readers get.
    const std::vector<RecipeIngredientInfo>& IngredientInfos() const override { return infos; }
    const std::vector<IngredientCountInfo>& IngredientCountInfos() const override { return counts; }
};

/// The real fridge stage followed by a stage whose container carries the kitchen scales.
class FridgeTestBase : public LevelTestBase {
protected:
    void SetUp() override {
        LevelTestBase::SetUp();
        content::RegisterAll();
        Template::Register("FridgeTestScales", [](Node& root) {
            auto& stage = root.Add<TestStage>([](TestStage& s) { s.type = LevelStageType::CuttingBoardStage; });
            Node* stand = Instantiate(Template::Named("KitchenScalesContainer"), &root);
            // The fridge stage finds its scales through this stage's container, so without this
            // call the picked pieces would have no scales to land on.
            stage.SetTablewareContainer(stand->Get<TablewareContainer>());
            stage.defaultCameraTransform = &root.AddChild("View", {0, 40, -30});
        });
        Template::Register("FridgeTestLevel", [](Node& root) {
            root.Add<Level>([](Level& level) {
                level.stagesTemplate = {Template::Named("Fridge"), Template::Named("FridgeTestScales")};
                level.ratingController = std::make_shared<LevelStageRatingController>();
            });
        });
        // Fruit goes with nothing but fruit; the rest goes with everything else.
        RecipeBook& book = RecipeBook::Instance();
        book.categoriesCompatibilityMask = BoolMask::For<IngredientCategory>();
        // The inner loop starts at a, so each unordered pair is set once, a category with itself
        // included: 12 + 11 + ... + 1 = 78 calls.
        for (int a = 0; a < 12; ++a)
            for (int b = a; b < 12; ++b) book.categoriesCompatibilityMask.SetItem(a, b, true);
        // Has to follow the loop, which would set the pair back to true. Of the recipe's kinds,
        // this makes banana clash with both tomato and cucumber.
        book.categoriesCompatibilityMask.SetItem(int(IngredientCategory::Fruit), int(IngredientCategory::Vegetables),
                                                 false);
        book.ingredientTypesByCategories = {
            {IngredientCategory::Fruit, {IngredientType::Banana}},
            {IngredientCategory::Vegetables, {IngredientType::Tomato, IngredientType::Cucumber}}};
        book.incompatiblePairExistencePenalty = 0.4f;
    }

    /// Tomato at (0, 0), cucumber at (1, 0), a two-cell banana box at (0, 1); fillers elsewhere.
    Level& Build() {
        recipe = std::make_shared<FridgeTestRecipe>();
        // An optional holding an empty vector still replaces the counts, which gives a recipe with
        // no steps; an unset one keeps the three defaults.
        if (counts) recipe->counts = *counts;
        auto fridgeStage = std::make_shared<FridgeRecipeStageNew>();
        // Entries are type, column, row. The banana box covers (0, 1) and (1, 1), so four of the
        // nine cells are taken and five are left for fillers.
        fridgeStage->fridgeContainerDatas = {{FridgeContainerType::Tomato_1x1, 0, 0},
                                             {FridgeContainerType::Cucumber_1x1, 1, 0},
                                             {FridgeContainerType::Banana_2x1, 0, 1}};
        fridgeStage->fridgeOpeningType = FridgeOpeningType::ThreeRows;
        // The records stand in the same order as the templates in stagesTemplate: fridge first,
        // cutting board second.
        recipe->stages = {fridgeStage, std::make_shared<TestRecipeStage>(LevelStageType::CuttingBoardStage)};
        LevelManager::Instance().levels = {Template::Named("FridgeTestLevel")};
        Level* built = nullptr;
        // The callback has to run before TryBuildLevel returns, since built is dereferenced right
        // after it.
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& l) { built = &l; }));
        level = built;
        built->InitializeLevel(recipe, &camera, nullptr);
        // The cast is unchecked and holds because the Fridge template comes first in
        // stagesTemplate.
        stage = static_cast<FridgeLevelStage*>(built->CurrentLevelStages()[0].Get());
        spawner = stage->IngredientsSpawnController();
        return *built;
    }

    /// Starts the level and plays until the fridge takes taps.
    void Start() {
        level->StartLevel();
        // A failed ASSERT returns from Start alone, so the calling test would still run on after a
        // timeout.
        ASSERT_TRUE(WaitUntil([&] { return stage->CurrentState().Value() == LevelBehaviourState::Started; }, 5));
    }

    // Returns the first box of the type, or null if the layout has none; TapBox dereferences the
    // result.
    FridgeContainer* Box(FridgeContainerType type) const {
        for (FridgeContainer* box : Boxes())
            if (box->Type() == type) return box;
        return nullptr;
    }
    std::vector<FridgeContainer*> Boxes() const {
        std::vector<FridgeContainer*> boxes;
        for (const Ref<FridgeContainer>& ref : stage->Fridge()->AllContainers()) boxes.push_back(ref.Get());
        return boxes;
    }
    /// A tap on a box's own collider.
    void TapBox(FridgeContainerType type) { spawner->Tap(*Box(type)->Get<Collider>()); }
    void TapPiece(Cuttable& piece) { spawner->Tap(*piece.CachedCollider()); }
    // Counts landed pieces, unlike CurrentIngredientsCount, which already includes those in
    // flight. The match is exact, so a larger number does not satisfy it.
    bool WaitLanded(size_t count) {
        return WaitUntil([&] { return spawner->SpawnedIngredients().size() == count; }, 5);
    }

    std::shared_ptr<FridgeTestRecipe> recipe;
    /// Replaces the recipe's counts when set before `Build`.
    std::optional<std::vector<IngredientCountInfo>> counts;
    FridgeTestCamera camera;
    Level* level = nullptr;
    FridgeLevelStage* stage = nullptr;
    IngredientsSpawnController* spawner = nullptr;
};

}  // namespace julienne
