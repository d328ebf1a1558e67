/*
 * Builds a two-stage level in which the real frying-pan stage pours into a plain bowl, so that
 * tests can play a whole frying game. SetUp registers the stage and level templates by name, lays
 * the ground and makes the player. Build then instantiates the level from those names, drops food
 * into the pan and stores the raw pointers that the helpers and tests read. The order is therefore
 * SetUp, Build, then ThePan or LostPieces. The pointers belong to the latest level built, so a
 * test that destroys it must set them again before using them.
 */
#pragma once

#include <memory>
#include <vector>

#include "content/modelling/Props.h"
#include "content/stations/FryingPanTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/physics/TriggerHandler.h"
#include "input/PlayerController.h"
#include "level/ILevelCamera.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/tableware/TablewareContainer.h"
#include "stations/frying_pan/FryingPanLevelStage.h"
#include "stations/frying_pan/FryingPanRecipeStage.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"

namespace julienne {

/// A plain receiving bowl: it takes food and never gives it on.
class ReceivingBowl : public TablewareContainer {
public:
    // Reports completion within the call and moves nothing, so a caller waiting for the unloading
    // can go on at once.
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { onFinish(); }
};

/// A level of two stages: the real frying-pan stage, then a bowl that the pan pours into.
class FryingPanTestBase : public LevelTestBase {
protected:
    // Half the inner width of the square bowl. The walls, the dish, the trigger and the limits in
    // LostPieces derive from it, so they stay in step when it changes.
    static constexpr float kBowlRadius = 9;

    void SetUp() override {
        LevelTestBase::SetUp();
        content::RegisterFryingPan();
        Template::Register("TestBowlStage", [](Node& root) {
            Node& bowl = root.AddChild("Bowl", {0, 0.5f, 0});
            // Thick, so that food dropped from the pan's height cannot pass through.
            bowl.AddChild("Floor", {0, -2, 0}).Add<BoxCollider>([](BoxCollider& b) { b.SetSize({24, 4, 24}); });
            // Places walls at 0, 90, 180 and 270 degrees. Side 1 lands at x = 10 and is turned by
            // 90 degrees, so its thickness of 2 runs from 9 to 11 and its inner face sits at
            // kBowlRadius. The length of 22 reaches from -11 to 11, which closes the corners.
            for (int side = 0; side < 4; ++side) {
                const float angle = 90.0f * side;
                const float r = kBowlRadius + 1;
                const float radians = angle * 3.14159265f / 180;
                bowl.AddChild("Wall", {r * std::sin(radians), 3, r * std::cos(radians)}, {0, angle, 0})
                    .Add<BoxCollider>([](BoxCollider& b) {
                        b.SetSize({22, 6, 2});
                    });
            }
            // A white dish on a worktop, so that pictures show where the food went.
            content::AddProp(
                bowl, "Dish", content::Cached([] {
                    using namespace content;
                    // Moved down by half its thickness, so the dish's top lies at height 0, level
                    // with the top of the floor collider.
                    Model dish = RoundedBox({21, 1, 21}, 0.4f).Move(0, -0.5f, 0);
                    // The visible sides are 1 thick and centred at 9.5, so their inner faces are
                    // at 9, where the colliders' inner faces are.
                    for (int side = 0; side < 4; ++side) {
                        dish = dish +
                               RoundedBox({21, 6, 1}, 0.4f).Move(0, 3, kBowlRadius + 0.5f).Rotate(0, 90.0f * side, 0);
                    }
                    return dish.Paint(Color::Hex(0xF2F6F8));
                }),
                Material::Create("lit"));
            content::AddProp(
                root, "Worktop", content::Cached([] {
                    return content::RoundedBox({46, 3, 40}, 0.5f).Move(0, -1.5f, 4).Paint(Color::Hex(0xE9E1D4));
                }),
                Material::Create("lit"));
            Node& volume = bowl.AddChild("Volume", {0, 3, 0});
            // Fills the space between the walls, 18 by 6 by 18, from the floor up to the walls'
            // top. It is a trigger, so food falls through it instead of resting on it.
            volume.Add<BoxCollider>([](BoxCollider& b) {
                b.SetSize({2 * kBowlRadius, 6, 2 * kBowlRadius});
                b.SetTrigger(true);
            });
            auto& trigger = volume.Add<TriggerHandler>();
            volume.SetActive(false);
            Node& anchor = bowl.AddChild("Default");
            Node& food = bowl.AddChild("Food");
            // Where the pan's front rim goes to pour: over the bowl's near side, high enough to clear its wall.
            Node& spot = bowl.AddChild("Spot", {0, 10, 0});
            Node& view = root.AddChild("View", {0, 30, -24}, {52, 0, 0});
            // The setup function captures the nodes above by reference, so they must all exist
            // before the container is added.
            auto& container = bowl.Add<ReceivingBowl>([&](ReceivingBowl& c) {
                c.defaultTransform = &anchor;
                c.unloadTransform = &anchor;
                c.objectParentTransform = &food;
                c.unloadContainerTransform = &spot;
                c.detectObjectsTriggerHandler = &trigger;
            });
            root.Add<TestStage>([&](TestStage& stage) {
                stage.type = LevelStageType::Bowl;
                stage.width = 30;
                stage.tablewareContainer = &container;
                stage.defaultCameraTransform = &view;
                stage.loadingCameraTransform = &view;
            });
        });
        Template::Register("PanTestLevel", [](Node& root) {
            root.Add<Level>([](Level& level) {
                // The pan must stay first and the bowl second: Build casts the level's stages by
                // these positions and lists the recipe's stages in the same order.
                level.stagesTemplate = {Template::Named(content::kFryingPanStage), Template::Named("TestBowlStage")};
                level.ratingController = std::make_shared<LevelStageRatingController>();
            });
        });
        Node& ground = Node::Create("ground");
        // The collider is 10 high and centred at -8, so its top is at -3. With the stages at
        // height 0, food that spills onto it lies below the limit LostPieces sets for the bowl.
        ground.SetPosition({0, -8, 0});
        ground.Add<BoxCollider>([](BoxCollider& b) { b.SetSize({400, 10, 400}); });
        player = &Node::Create("player").Add<PlayerController>();
    }

    /// Builds the level with `stage` as the pan's recipe stage and puts `pieces` of food in the pan.
    Level& Build(std::shared_ptr<FryingPanRecipeStage> stage, int pieces = 10) {
        // The argument is empty after this move, so the recipe below reads the member instead.
        recipeStage = std::move(stage);
        LevelManager::Instance().levels = {Template::Named("PanTestLevel")};
        // Filled by the callback passed to TryBuildLevel, which must have run before
        // InitializeLevel uses the pointer.
        Level* built = nullptr;
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& level) { built = &level; }));
        auto recipe = std::make_shared<TestRecipe>();
        recipe->stages = {recipeStage, std::make_shared<TestRecipeStage>(LevelStageType::Bowl)};
        built->InitializeLevel(recipe, &camera, player);
        level = built;
        // These casts are unchecked and rely on the template order: index 0 is the pan's stage,
        // index 1 the bowl's.
        pan = static_cast<FryingPanLevelStage*>(built->CurrentLevelStages()[0].Get());
        bowl = static_cast<TestStage*>(built->CurrentLevelStages()[1].Get());
        Pan& container = *pan->PanController()->CurrentPan();
        food =
            content::AddFryingFood(container.GetNode(), container.GetNode().Position() + Vector3{0, 1, 0}, pieces, 3);
        // Lets the dropped food come to rest, for at most 5 seconds, before the pan takes it over.
        WaitUntil([&] { return std::ranges::all_of(food, &Rigidbody::IsSleeping); }, 5);
        bool adopted = false;
        // The pan reports through a callback that may come frames later, so Build waits for it.
        // Tests can then count on CookedObjects being filled.
        container.PutCookedObjectsInsideTrigger([&] { adopted = true; });
        EXPECT_TRUE(WaitUntil([&] { return adopted; }, 2));
        return *built;
    }

    // Asks the controller on each call instead of keeping a pointer, so the answer follows the
    // controller's current pan.
    Pan& ThePan() const { return *pan->PanController()->CurrentPan(); }

    /// Pieces below the worktop's top or far from both containers are lost.
    int LostPieces() const {
        int lost = 0;
        for (Rigidbody* body : food) {
            const Vector3 p = body->GetNode().Position();
            // Measured from where the containers are now, so the count also holds while the pan is
            // being carried to the bowl.
            const Vector3 inPan = p - ThePan().GetNode().Position();
            const Vector3 inBowl = p - bowl->tablewareContainer->GetNode().Position();
            // The pan's zone is round and has no upper limit, so a piece in the air during a toss
            // still counts as held.
            const bool held = std::hypot(inPan.x, inPan.z) < content::kPanRadius + 1.5f && inPan.y > -1.5f;
            // The bowl's zone is square and reaches 1 past the inner faces: a piece at x = 9.8
            // counts as poured, one at 10.5 does not.
            const bool poured =
                std::abs(inBowl.x) < kBowlRadius + 1 && std::abs(inBowl.z) < kBowlRadius + 1 && inBowl.y > -1.5f;
            if (!held && !poured) {
                ++lost;
                // Adds a failure without stopping, so each lost piece is listed with its position
                // and the test fails even if the caller ignores the count.
                ADD_FAILURE() << "lost at " << p.x << ", " << p.y << ", " << p.z << "; pan at "
                              << ThePan().GetNode().Position().x << ", " << ThePan().GetNode().Position().y << ", "
                              << ThePan().GetNode().Position().z;
            }
        }
        return lost;
    }

    // The level is given this camera's address, so it lives in the fixture and not in Build.
    SnapCamera camera;
    PlayerController* player = nullptr;
    std::shared_ptr<FryingPanRecipeStage> recipeStage;
    Level* level = nullptr;
    FryingPanLevelStage* pan = nullptr;
    TestStage* bowl = nullptr;
    // Replaced by each Build. The pointers do not own the bodies.
    std::vector<Rigidbody*> food;
};

}  // namespace julienne
