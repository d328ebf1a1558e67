/*
 * Builds a small playable level in code and plays it as far as the hot-dish decoration stage,
 * where the tests take over. `SetUp` registers templates, from the single drop up to the level,
 * and they refer to one another by name. `Play` then builds the level, gives it a two-stage
 * recipe, a camera and a player, and steps from the plate stage into the decoration stage. Call it
 * before using `level`, `player`, `recipeStage` or `Listeners`, since it fills them in. The rating
 * controller is shared: the fixture makes it and the level template hands the same one to the
 * level.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Node.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineTubeRenderer.h"
#include "input/PlayerController.h"
#include "level/ILevelCamera.h"
#include "level/Level.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/DecorationObjectsPlate.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStages.h"
#include "pastry_and_decoration/decoration/FoodDecorationWithParticles.h"
#include "pastry_and_decoration/decoration/FoodDecorationWithSauce.h"
#include "pastry_and_decoration/decoration/ParticlesShaker.h"
#include "pastry_and_decoration/decoration/SauceComponent.h"
#include "pastry_and_decoration/decoration/SauceContainer.h"
#include "pastry_and_decoration/decoration/ShakerParticle.h"

namespace julienne {

/// A dish that hands its food over at once.
class TestDish : public TablewareContainer {
public:
    // Calls back before it returns and moves nothing, so a stage change does not wait on the dish.
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { onFinish(); }
};

/// A plate stage, then `decoration`, set to offer ketchup, mayonnaise, salt and pepper with premium cream.
inline std::shared_ptr<TestRecipe> HotDishRecipe(const std::shared_ptr<HotDishDecorationRecipeStage>& decoration) {
    auto recipe = std::make_shared<TestRecipe>();
    // The recipe keeps to the same order as `stagesTemplate` in the level: plate first, decoration
    // second.
    recipe->stages.push_back(std::make_shared<TestRecipeStage>(LevelStageType::PlateStage));
    using T = HotDishDecorationType;
    decoration->randomDecorationTypes = {T::Ketchup, T::Mayo, T::Salt, T::Pepper};
    decoration->randomPremiumDecorationTypes = {T::Cream};
    recipe->stages.push_back(decoration);
    return recipe;
}

/// A plate stage with a dish over a food collider, then a hot-dish decoration stage offering ketchup and mayonnaise
/// (bottles) and salt and pepper (shakers), with a premium cream bottle.
class DecorationTest : public LevelTestBase {
protected:
    void SetUp() override {
        LevelTestBase::SetUp();
        // Made anew for each test, before any level is built, because the level template copies
        // this pointer when it runs.
        controller = std::make_shared<LevelStageRatingController>();
        const int sprinkles = Layers::Find("PlateObjects");
        // The layer is paired with itself, so this covers sprinkle against sprinkle and leaves the
        // food's layer alone.
        Physics::IgnoreLayerCollision(sprinkles, sprinkles);
        RegisterTools();
        Template::Register("DishStage", [](Node& root) {
            Node& dish = root.AddChild("dish", {0, 0, 0});
            Node& food = dish.AddChild("food");
            // The food's top: the bottle's ray finds it, drops land on it.
            Node& top = dish.AddChild("top", {0, 0.5f, 0});
            top.SetLayer("FoodDecoration");
            // With the box centred on its node at height 0.5, the surface that drops land on is at
            // height 1.
            top.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({10, 1, 10}); });
            // Tableware is moved by transform.
            dish.Add<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
            auto& container = dish.Add<TestDish>([&](TestDish& d) {
                d.defaultTransform = &dish;
                d.objectParentTransform = &food;
            });
            Node& view = root.AddChild("view", {0, 40, -30});
            root.Add<TestStage>([&](TestStage& stage) {
                stage.defaultCameraTransform = &view;
                stage.loadingCameraTransform = &view;
                stage.type = LevelStageType::PlateStage;
                stage.tablewareContainer = &container;
            });
        });
        Template::Register("TestPlate", [](Node& root) {
            Node& objects = root.AddChild("objects");
            root.Add<DecorationObjectsPlate>([&](DecorationObjectsPlate& plate) {
                plate.objectsParent = &objects;
                plate.objectsAreaBounds = {{0, 0, 0}, {12, 1, 2}};
                plate.premiumObjectsAreaBounds = {{0, 0, 4}, {4, 1, 2}};
            });
        });
        Template::Register("DecorationStage", [](Node& root) {
            root.SetLocalPosition({30, 0, 0});
            Node& view = root.AddChild("view", {0, 40, -30});
            root.Add<HotDishDecorationLevelStage>([&](HotDishDecorationLevelStage& stage) {
                stage.defaultCameraTransform = &view;
                stage.loadingCameraTransform = &view;
                using T = HotDishDecorationType;
                // Each type that `HotDishRecipe` can ask for has an entry here, so a type added
                // there needs a tool here too.
                stage.decorationInfos = {{T::Ketchup, Template::Named("KetchupSauce")},
                                         {T::Mayo, Template::Named("MayoSauce")},
                                         {T::Salt, Template::Named("SaltShaker")},
                                         {T::Pepper, Template::Named("PepperShaker")},
                                         {T::Cream, Template::Named("CreamSauce")}};
                stage.plateTemplate = Template::Named("TestPlate");
            });
        });
        Template::Register("DecorationLevel", [this](Node& root) {
            // Captures `this` to reach the controller, so the level has to be built while this
            // fixture is alive. Each test's `SetUp` registers the name again with its own fixture.
            root.Add<Level>([this](Level& level) {
                level.stagesTemplate = {Template::Named("DishStage"), Template::Named("DecorationStage")};
                level.ratingController = controller;
            });
        });
    }

    static void RegisterTools() {
        Template::Register("TestDrop", [](Node& root) {
            // Sauce is thick: a drop does not roll.
            auto& body = root.Add<Rigidbody>([](Rigidbody& b) { b.SetAngularDrag(60); });
            auto& sphere = root.Add<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.3f); });
            root.Add<SauceComponent>([&](SauceComponent& drop) {
                drop.rigidBody = &body;
                drop.collider = &sphere;
            });
        });
        Template::Register("TestBottle", [](Node& root) {
            Node& nozzle = root.AddChild("nozzle", {0, -1, 0});
            root.Add<SauceContainer>([&](SauceContainer& bottle) {
                bottle.sauceComponentTemplate = Template::Named("TestDrop");
                bottle.sauceSpawnTransform = &nozzle;
                bottle.decorationCreationPositionOffset = {0, 6, 0};
            });
        });
        Template::Register("TestSprinkle", [](Node& root) {
            // Sprinkles pass through each other, as the shipped ones do.
            root.SetLayer("PlateObjects");
            auto& body = root.Add<Rigidbody>();
            root.Add<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.15f); });
            root.Add<ShakerParticle>([&](ShakerParticle& particle) { particle.rigidBody = &body; });
        });
        Template::Register("TestShakerTool", [](Node& root) {
            Node& area = root.AddChild("area", {0, -1, 0});
            root.Add<ParticlesShaker>([&](ParticlesShaker& shaker) {
                shaker.particleTemplates = {Template::Named("TestSprinkle")};
                shaker.particlesSpawnArea.transform = &area;
                shaker.decorationCreationPositionOffset = {0, 6, 0};
            });
        });
        // Returns a template builder for one ingredient. The inner lambda holds `ingredient` by
        // value because it runs later, when the template is built, and by then this call's
        // parameter is gone.
        auto sauce = [](IngredientType ingredient) {
            return [ingredient](Node& root) {
                Node& line = root.AddChild("line");
                auto& spline = line.Add<Spline>();
                line.Add<SplineTubeRenderer>();
                // The line starts switched off and stays so until something activates it, so an
                // unused sauce shows no tube.
                line.SetActive(false);
                root.Add<FoodDecorationWithSauce>([&](FoodDecorationWithSauce& d) {
                    d.ingredientType = ingredient;
                    d.sauceContainerTemplate = Template::Named("TestBottle");
                    d.sauceSpline = &spline;
                });
            };
        };
        auto shaker = [](IngredientType ingredient) {
            return [ingredient](Node& root) {
                root.Add<FoodDecorationWithParticles>([&](FoodDecorationWithParticles& d) {
                    d.ingredientType = ingredient;
                    d.shakerTemplate = Template::Named("TestShakerTool");
                });
            };
        };
        Template::Register("KetchupSauce", sauce(IngredientType::Ketchup));
        Template::Register("MayoSauce", sauce(IngredientType::Mayonnaise));
        Template::Register("CreamSauce", sauce(IngredientType::Cream));
        Template::Register("SaltShaker", shaker(IngredientType::Salt));
        Template::Register("PepperShaker", shaker(IngredientType::Pepper));
    }

    /// Builds the level and plays it into the decoration stage.
    HotDishDecorationLevelStage& Play(std::vector<IngredientType> dishIngredients = {}) {
        // Replaces the whole list, so index 0 below is the template named by `levelName`. A
        // derived fixture can change that name in its `SetUp` and keep this method as it is.
        LevelManager::Instance().levels = {Template::Named(levelName)};
        // The built level is handed over only through the callback, and the lines below need it to
        // be set.
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; }));
        // Kept in a member as well as in the recipe, so a test can still reach the stage's data
        // after play has begun.
        recipeStage = std::make_shared<HotDishDecorationRecipeStage>();
        const auto recipe = HotDishRecipe(recipeStage);
        player = &Node::Create("player").Add<PlayerController>();
        level->InitializeLevel(recipe, &camera, player);
        // Goes in before `StartLevel`, so the ingredients are already counted when the decoration
        // stage begins. The default is an empty list.
        controller->AddUsedIngredients(dishIngredients);
        level->StartLevel();
        // One step is enough, as the decoration stage comes right after the plate stage.
        level->StartNextStage();
        auto* stage = dynamic_cast<HotDishDecorationLevelStage*>(level->CurrentLevelStage().Value());
        // EXPECT is used because ASSERT returns without a value, which does not compile in a
        // function that returns a reference.
        EXPECT_NE(stage, nullptr);
        return *stage;
    }

    template <class D>
    static D* Find(const FoodDecorationLevelStage& stage) {
        // Takes the first match in the stage's order. Ketchup and mayonnaise are both
        // FoodDecorationWithSauce, so asking for that type gives whichever bottle comes first.
        // Null means the stage has no such tool.
        for (const auto& decoration : stage.Decorations()) {
            if (auto* found = dynamic_cast<D*>(decoration.Get())) return found;
        }
        return nullptr;
    }

    // Gives a snapshot, as plain pointers in the player's own order. It does not follow later
    // changes to the player's list, and it needs `player` to be set.
    std::vector<IInteractable*> Listeners() const {
        std::vector<IInteractable*> listeners;
        for (const auto& ref : player->Interactables()) listeners.push_back(ref.Get());
        return listeners;
    }

    /// The level template that `Play` builds.
    std::string levelName = "DecorationLevel";
    // The level is given this object's address, so it is a member and not a local of `Play`.
    SnapCamera camera;
    std::shared_ptr<LevelStageRatingController> controller;
    std::shared_ptr<HotDishDecorationRecipeStage> recipeStage;
    // Null until `Play` sets it; the fixture only points at the level and does not free it.
    Level* level = nullptr;
    PlayerController* player = nullptr;
};

}  // namespace julienne
