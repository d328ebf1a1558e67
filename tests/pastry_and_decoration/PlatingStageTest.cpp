/*
 * Plays small levels through LevelManager to check how the plating and clean stages take food,
 * hold the level for about three seconds and hand over. The fixture registers stage templates by
 * name, and Build joins a list of those names with a matching list of types into one level. Tests
 * then start the level, advance it by hand or by the stage's own timer, and let simulated time
 * pass with Wait, WaitUntil and Step. Box containers pour the food in before the tableware and
 * receive it after. The camera is a member of the fixture, so a test can hold back its arrival and
 * separate that moment from the start of the timer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../level/LevelFixture.h"
#include "../level/TestTray.h"
#include "content/plating/PlatingTemplates.h"
#include "content/skins/SkinModels.h"
#include "economy/items/ShopItems.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/physics/TriggerHandler.h"
#include "level/ILevelCamera.h"
#include "level/LevelManager.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/clean/CleanLevelStage.h"
#include "pastry_and_decoration/plating/Plate.h"
#include "pastry_and_decoration/plating/PlatingLevelStage.h"
#include "support/PanAndBowlScene.h"

namespace julienne {
namespace {

using Type = LevelStageType;

/// An open box that tips its food out as a pan does: it carries its rim over the receiver's spot.
class BoxContainer : public TablewareContainer {
public:
    // Works in two chained moves: the first goes to the spot's position only, the second to the
    // spot node itself, and starts from the callback of the first.
    void UnloadCookedObjects(ITablewareContainer& receiver, Callback onFinish) override {
        const Ref<Node> spot = receiver.UnloadContainerTransform();
        // The lambda keeps its own Ref to the spot, because it runs after this method has
        // returned.
        TranslateTo(spot->Position(), TransformType::Unload, TranslateSettings{1},
                    [this, spot, onFinish] { TranslateTo(*spot, TransformType::Unload, TranslateSettings{1.5f}, {}); });
    }
};

/// A station whose finish pours its box into the next stage's container, as the cooking stations do.
class PouringStage : public TestStage {
public:
    // The receiver drives the transfer: this stage only asks it to take the objects, then sends
    // its own box away from the callback.
    void FinishStateInternal(ILevelStage* next, Callback onFinish) override {
        Note("finish");
        ITablewareContainer* receiver = next ? next->TablewareContainer() : nullptr;
        // With no next stage, or one without a container, there is nothing to pour, so the finish
        // is reported in this same call and the level can move on.
        if (!receiver) return onFinish();
        // Then it leaves, as the stations' tableware does, out of the way of the receiver's own moves.
        const Ref<julienne::TablewareContainer> giver = tablewareContainer;
        // The callback holds the container through a Ref rather than through the stage, and tests
        // it first, since the container may be destroyed before the transfer ends.
        receiver->PutObjectsFromTablewareContainer(*tablewareContainer, [giver, onFinish] {
            if (giver) {
                // The target is relative to where the box stands after pouring; with the offset
                // from AddBox that is 40 units further along negative z.
                giver->TranslateTo(giver->GetNode().Position() + giver->RemoveOffset(), TransformType::Unload,
                                   giver->RemoveTranslateSettings(), {});
            }
            // Runs right after the departure is launched; nothing waits for the box to arrive, so
            // the next stage can start while it is still leaving.
            Call(onFinish);
        });
    }
};

/// Arrives at once, or when the test says so.
class Camera : public ILevelCamera {
public:
    // Holds back only those moves to a node that are not immediate. Immediate moves and moves to a
    // plain pose still complete in the call.
    bool deferred = false;
    // A single slot: a second deferred move overwrites the first. Tests empty it with
    // std::exchange before calling, so each arrival is delivered once.
    Callback pending;
    // One entry per move to a node: the target's name and how it was asked for, for example
    // "CameraView now". It lasts across levels, so tests clear it between them.
    std::vector<std::string> moves;
    void TranslateTo(const Node& target, const CameraTranslateSettings*, bool immediately, Callback done) override {
        moves.push_back(target.Name() + (immediately ? " now" : " later"));
        if (deferred && !immediately) {
            pending = done;
        } else if (done) {
            done();
        }
    }
    // Leaves no entry in the list of moves and ignores the deferred flag.
    void TranslateTo(Vector3, Quaternion, const CameraTranslateSettings*, bool, Callback done) override {
        if (done) done();
    }
    void SetPose(Vector3, Quaternion) override {}
};

constexpr Vector3 kInner{10, 0, 10};
constexpr float kHeight = 3;

// Builds the open box on the given node and gives it the offset and settings that PouringStage
// reads when it sends the box away.
BoxContainer& AddBox(Node& root) {
    return AddTestTray<BoxContainer>(root, kInner, kHeight, -2, [](BoxContainer& c) {
        c.removeOffset = {0, 0, -40};
        c.removeTranslateSettings = TranslateSettings{0.8f};
    });
}

template <class ItemT>
std::shared_ptr<ItemT> Item(const std::string& templateName) {
    auto item = std::make_shared<ItemT>();
    item->itemTemplate = Template::Named(templateName);
    return item;
}

class PlatingStageTest : public LevelTestBase {
protected:
    void SetUp() override {
        LevelTestBase::SetUp();
        content::RegisterSkinModels();
        content::RegisterPlatingStages();
        auto pack = std::make_shared<TablewarePackShopItem>();
        pack->plateShopItem = Item<PlateShopItem>("PlateClassic");
        pack->piePlateShopItem = Item<PiePlateShopItem>("PiePlateClassic");
        pack->wafflePlateShopItem = Item<WafflePlateShopItem>("WafflePlateClassic");
        pack->bowlShopItem = Item<BowlShopItem>("BowlClassic");
        pack->trayShopItem = Item<TrayShopItem>("TrayClassic");
        this->pack = pack;
        // The lambda reads the flag and the pack when it is called, not here, so a test can change
        // `equipped` before each Build.
        LevelServices::Current().collectCustomization = [this]() -> ILevelStage::Customization {
            if (!equipped) return {};
            return {std::make_shared<TrayShopItem>(), this->pack};
        };
        // The two box stages differ only in name and type: one stands before the tableware as the
        // giver, the other after it as the receiver.
        for (Type type : {Type::FryingPanStage, Type::Drink}) {
            Template::Register(type == Type::Drink ? "BoxDrink" : "BoxFryingPanStage", [type](Node& root) {
                Node& box = root.AddChild("box", {0, 0.5f, 0});
                BoxContainer& container = AddBox(box);
                Node& view = root.AddChild("LoadingView", {0, 30, 20});
                // The box and the view are made first because the stage is configured with
                // pointers to both.
                root.Add<PouringStage>([&](PouringStage& stage) {
                    stage.loadingCameraTransform = &view;
                    stage.defaultCameraTransform = &view;
                    stage.type = type;
                    stage.width = 24;
                    stage.tablewareContainer = &container;
                });
            });
        }
        // Sets a type and no container, for tests that need a stage ahead of the tableware but no
        // food.
        Template::Register("PlainPan", [](Node& root) {
            root.Add<TestStage>([](TestStage& stage) { stage.type = Type::FryingPanStage; });
        });
        Template::Register("Plain", [](Node& root) {
            root.Add<TestStage>([](TestStage& stage) { stage.type = Type::HotDishDecoration; });
        });
    }

    // Builds and initializes a level without starting it. The two lists must run in parallel: the
    // template at each index needs the recipe type at the same index.
    Level& Build(std::vector<std::string> stageTemplates, std::vector<Type> types) {
        // The counter gives each level its own template name, so a test can build several:
        // PlatingLevel1, PlatingLevel2 and so on.
        const std::string name = "PlatingLevel" + std::to_string(++_levels);
        Template::Register(name, [stageTemplates](Node& root) {
            root.Add<Level>([&](Level& level) {
                for (const std::string& name : stageTemplates) level.stagesTemplate.push_back(Template::Named(name));
            });
        });
        // Replaces the whole list, so index 0 below is the level just registered.
        LevelManager::Instance().levels = {Template::Named(name)};
        Level* level = nullptr;
        // The pointer is used on the next line, so this relies on the callback running before
        // TryBuildLevel returns.
        LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& built) { level = &built; });
        level->InitializeLevel(RecipeOf(types), &camera, nullptr);
        return *level;
    }

    // Casting to a reference throws std::bad_cast if the stage has another type, so a wrong
    // template stops the test here. The index is not checked.
    template <class T>
    T& StageAt(Level& level, int index) {
        return dynamic_cast<T&>(*level.CurrentLevelStages()[index]);
    }

    std::shared_ptr<TablewarePackShopItem> pack;
    // Must be set before Build to affect that level; when false the customization is empty and the
    // plate stage has no plate.
    bool equipped = true;
    Camera camera;

private:
    int _levels = 0;
};

// Creates cubes above `centre` in layers of six, three along x by two along z, and returns their
// bodies. The nodes are the caller's to destroy.
std::vector<Rigidbody*> DropFood(Vector3 centre, int count) {
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < count; ++i) {
        Node& node = Node::Create("piece");
        // Piece 4, for example, gets x = 0, y = 1, z = 1, and piece 6 begins a second layer at y =
        // 2.6. Steps of 2 and 1.6 keep cubes of edge 1.2 from overlapping at the start.
        node.SetPosition(centre + Vector3{-2.0f + 2.0f * (i % 3), 1.0f + 1.6f * (i / 6), -1.0f + 2.0f * ((i / 3) % 2)});
        node.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({1.2f, 1.2f, 1.2f}); });
        bodies.push_back(&node.Add<Rigidbody>());
    }
    return bodies;
}

// One row of the pouring test: the stage template to build, its recipe type and how far from the
// centre food may lie.
struct Kind {
    const char* stage;
    Type type;
    const char* piece;
    /// Of the piece's rim, in units.
    float radius;
};

// Follows the same six pieces through three containers, counting them at each one, so a loss can
// be placed at a particular hand-over.
TEST_F(PlatingStageTest, FoodSlidesOntoTheTablewareAndOnIntoTheNextContainerWithNoneLost) {
    const WallLayout floor = FloorLayout();
    Node& ground = Node::Create("floor");
    ground.SetPosition(floor.position + Vector3{0, -1, 0});
    ground.Add<BoxCollider>([&](BoxCollider& box) { box.SetSize(floor.size * Vector3{4, 1, 4}); });

    for (const Kind kind :
         {Kind{"PlateStage", Type::PlateStage, "PlateClassic", 5.2f}, Kind{"Bowl", Type::Bowl, "BowlClassic", 3.7f},
          Kind{"WafflePlate", Type::WafflePlate, "WafflePlateClassic", 4.6f},
          Kind{"PiePlate", Type::PiePlate, "PiePlateClassic", 4.9f}}) {
        SCOPED_TRACE(kind.stage);
        Level& level =
            Build({"BoxFryingPanStage", kind.stage, "BoxDrink"}, {Type::FryingPanStage, kind.type, Type::Drink});
        auto& giver = StageAt<PouringStage>(level, 0);
        auto& plating = StageAt<PlatingLevelStage>(level, 1);
        auto& next = StageAt<PouringStage>(level, 2);
        Plate* plate = plating.PlacedPlate();
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plating.TablewareContainer(), plate);
        ASSERT_NE(plate->Tray(), nullptr) << "the pack's tray stands under it";
        EXPECT_EQ(plate->Tray()->GetNode().Parent(), &plate->GetNode());
        EXPECT_GT(plate->GetNode().Position().y, 0.3f) << "on the tray's bed";
        // Of the four kinds, just the bowl is expected to have a rating.
        EXPECT_EQ(plating.Rating() != nullptr, kind.type == Type::Bowl);
        // Taken before the level starts, to check later that the piece returns to the same place
        // after pouring.
        const Vector3 home = plate->GetNode().Position();

        auto& box = static_cast<BoxContainer&>(*giver.tablewareContainer);
        const std::vector<Rigidbody*> food = DropFood(box.GetNode().Position(), 6);
        // The food has to come to rest in the box before it is claimed, so that the count below is
        // not taken while pieces are falling.
        ASSERT_TRUE(WaitUntil([&] { return std::ranges::all_of(food, &Rigidbody::IsSleeping); }, 10));
        bool held = false;
        box.PutCookedObjectsInsideTrigger([&] { held = true; });
        ASSERT_TRUE(WaitUntil([&] { return held; }, 1));
        ASSERT_EQ(box.CookedObjects().size(), food.size());

        level.StartLevel();
        level.StartNextStage();  // the box pours onto the tableware
        ASSERT_TRUE(WaitUntil([&] { return plating.CurrentState().Value() == LevelBehaviourState::Started; }, 10));
        // Long enough for the food to settle, yet short of the stage's timer, so the piece has not
        // begun to carry it on.
        Wait(1.5f);
        for (Rigidbody* body : food) {
            // Measured in the plate's own frame, so the limits hold wherever the plate stands.
            const Vector3 local = plate->GetNode().InverseTransformPoint(body->GetNode().Position());
            EXPECT_LT(std::hypot(local.x, local.z), kind.radius) << "lies on the piece";
            EXPECT_GT(local.y, -0.5f);
        }
        EXPECT_EQ(plate->CookedObjects().size(), food.size()) << "every piece is claimed by the piece";

        // Its own timer moves the level on; the piece carries the food to the next box and comes back to its tray.
        ASSERT_TRUE(WaitUntil([&] { return next.CurrentState().Value() == LevelBehaviourState::Started; }, 12));
        ASSERT_TRUE(WaitUntil([&] { return Distance(plate->GetNode().Position(), home) < 0.05f; }, 10));
        Wait(2);
        auto& receiver = static_cast<BoxContainer&>(*next.tablewareContainer);
        EXPECT_TRUE(plate->CookedObjects().empty());
        // Pieces still falling when the plate's hand-over ends are claimed by the receiving station itself.
        receiver.DetectObjectsTriggerHandler()->GetNode().SetActive(false);
        Step(3);
        // Reused from the first claim, where it became true; without the reset the wait below
        // would pass at once.
        held = false;
        receiver.PutCookedObjectsInsideTrigger([&] { held = true; });
        ASSERT_TRUE(WaitUntil([&] { return held; }, 1));
        EXPECT_EQ(receiver.CookedObjects().size(), food.size()) << "none lost";
        for (Rigidbody* body : food) {
            const Vector3 local = receiver.GetNode().InverseTransformPoint(body->GetNode().Position());
            EXPECT_LT(std::abs(local.x), kInner.x / 2 + 0.5f);
            EXPECT_LT(std::abs(local.z), kInner.z / 2 + 0.5f);
        }
        // The floor is shared by the four rounds, but the level and its food must go, or the next
        // count would start in a crowded scene.
        level.GetNode().Destroy();
        for (Rigidbody* body : food) body->GetNode().Destroy();
        Step();
    }
}

// Covers the endings without a pour: no stage after, a stage without a container, no plate
// equipped, and the clean stage.
TEST_F(PlatingStageTest, TheFinishCallsBackAtOnceWhenTheFoodStaysOnThePiece) {
    struct Case {
        const char* after;  // "" for none
        Type afterType;
        bool equipped;
    };
    for (const Case c : {Case{"", Type::None, true}, Case{"Plain", Type::HotDishDecoration, true},
                         Case{"Plain", Type::HotDishDecoration, false}, Case{"Clean", Type::Clean, true}}) {
        SCOPED_TRACE(std::string(c.after) + (c.equipped ? "" : " unequipped"));
        equipped = c.equipped;
        std::vector<std::string> names{"PlateStage"};
        std::vector<Type> types{Type::PlateStage};
        if (*c.after) {
            names.push_back(c.after);
            types.push_back(c.afterType);
        }
        Level& level = Build(names, types);
        auto& plating = StageAt<PlateLevelStage>(level, 0);
        EXPECT_EQ(plating.PlacedPlate() != nullptr, c.equipped);
        // The zero vector is a filler for the unequipped case and is not compared there.
        const Vector3 home = c.equipped ? plating.PlacedPlate()->GetNode().Position() : Vector3{};
        level.StartLevel();
        EXPECT_EQ(plating.CurrentState().Value(), LevelBehaviourState::Started) << "starts in the same call";
        EXPECT_TRUE(camera.moves.empty()) << "the previous stage frames it";
        // Together with the 0.4 s below this brackets the timer: still running at 2.8 s, run out
        // by 3.2 s.
        Wait(2.8f);
        EXPECT_EQ(plating.CurrentState().Value(), LevelBehaviourState::Started);
        Wait(0.4f);
        if (*c.after) {
            EXPECT_EQ(plating.CurrentState().Value(), LevelBehaviourState::Finished);
            EXPECT_EQ(level.CurrentLevelStage().Value(), level.CurrentLevelStages()[1].Get());
        } else {
            EXPECT_EQ(level.CurrentState().Value(), Level::State::Finish);
        }
        if (c.equipped) {
            // An exact comparison, without the tolerance used after a pour, because here the plate
            // should not have moved at all.
            EXPECT_EQ(plating.PlacedPlate()->GetNode().Position(), home);
        }
        EXPECT_TRUE(blockers.empty()) << "input is not left blocked";
        level.GetNode().Destroy();
        Step();
        // The camera outlives the level, and the next case expects an empty list after its start.
        camera.moves.clear();
    }
}

// Leaves the stage by hand while its timer is still pending, then waits past the moment when that
// timer would have run out.
TEST_F(PlatingStageTest, ALateTimerDoesNotSkipTheNextStage) {
    Level& level = Build({"PlateStage", "Plain"}, {Type::PlateStage, Type::HotDishDecoration});
    level.StartLevel();
    Wait(1);
    level.StartNextStage();  // the game screen's next button
    Wait(0.2f);
    ASSERT_EQ(level.CurrentLevelStage().Value(), level.CurrentLevelStages()[1].Get());
    // Now 4.2 s after the start. If the old timer still advanced the level, it would leave the
    // last stage and finish the level.
    Wait(3);
    EXPECT_EQ(level.CurrentLevelStage().Value(), level.CurrentLevelStages()[1].Get());
    EXPECT_NE(level.CurrentState().Value(), Level::State::Finish);
}

TEST_F(PlatingStageTest, ThePiePlatesTimerStartsWhenItsCameraHasArrived) {
    camera.deferred = true;
    Level& level =
        Build({"PlainPan", "PiePlate", "Plain"}, {Type::FryingPanStage, Type::PiePlate, Type::HotDishDecoration});
    auto& pie = StageAt<PiePlateLevelStage>(level, 1);
    level.StartLevel();
    level.StartNextStage();
    ASSERT_TRUE(WaitUntil([&] { return pie.CurrentState().Value() == LevelBehaviourState::Starting; }, 5));
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(camera.pending); }, 5));
    EXPECT_EQ(camera.moves.back(), "CameraView later");
    // Longer than the whole timer, so a countdown begun before the camera's arrival would show as
    // a finished stage.
    Wait(4);
    EXPECT_EQ(pie.CurrentState().Value(), LevelBehaviourState::Starting) << "no timer yet";
    std::exchange(camera.pending, {})();
    EXPECT_EQ(pie.CurrentState().Value(), LevelBehaviourState::Started);
    // The 2.8 s and 0.4 s count from the arrival just delivered, not from the start of the stage.
    Wait(2.8f);
    EXPECT_EQ(pie.CurrentState().Value(), LevelBehaviourState::Started);
    Wait(0.4f);
    EXPECT_EQ(pie.CurrentState().Value(), LevelBehaviourState::Finished);

    // First in the row, the view is taken at once.
    camera.moves.clear();
    // The camera is still deferred here, so reaching Started in the same call shows that this move
    // was asked for as immediate.
    Level& alone = Build({"PiePlate"}, {Type::PiePlate});
    alone.StartLevel();
    EXPECT_EQ(camera.moves, std::vector<std::string>{"CameraView now"});
    EXPECT_EQ(StageAt<PiePlateLevelStage>(alone, 0).CurrentState().Value(), LevelBehaviourState::Started);
}

TEST_F(PlatingStageTest, TheCleanStageTakesThePreviousContainerAndEndsTheLevel) {
    Level& level = Build({"BoxFryingPanStage", "Clean"}, {Type::FryingPanStage, Type::Clean});
    auto& giver = StageAt<PouringStage>(level, 0);
    auto& clean = StageAt<CleanLevelStage>(level, 1);
    level.StartLevel();
    // Set after the first stage has started, so only the move to the clean stage is held back.
    camera.deferred = true;
    level.StartNextStage();
    // The very same container, not a second one: the clean stage shows the tableware of the stage
    // before it.
    ASSERT_EQ(clean.TablewareContainer(), giver.TablewareContainer());
    // Checked without waiting, so the camera move must be requested within StartNextStage itself.
    ASSERT_TRUE(camera.pending);
    Wait(4);
    EXPECT_EQ(clean.CurrentState().Value(), LevelBehaviourState::Starting);
    std::exchange(camera.pending, {})();
    EXPECT_EQ(clean.CurrentState().Value(), LevelBehaviourState::Started);
    Wait(2.8f);
    EXPECT_NE(level.CurrentState().Value(), Level::State::Finish);
    Wait(0.4f);
    EXPECT_EQ(level.CurrentState().Value(), Level::State::Finish);
    EXPECT_TRUE(blockers.empty());

    // A stage after it no longer hangs the level; alone, the view is taken at once and the timer runs.
    camera.deferred = false;
    camera.moves.clear();
    Level& first = Build({"Clean", "Plain"}, {Type::Clean, Type::HotDishDecoration});
    auto& alone = StageAt<CleanLevelStage>(first, 0);
    first.StartLevel();
    EXPECT_EQ(camera.moves, std::vector<std::string>{"CameraView now"});
    // With no stage before it there is no container to take, and the timer still has to run.
    EXPECT_EQ(alone.TablewareContainer(), nullptr);
    Wait(3.2f);
    EXPECT_EQ(alone.CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(first.CurrentLevelStage().Value(), first.CurrentLevelStages()[1].Get());
    EXPECT_TRUE(blockers.empty());
}

// Delivers the camera's callback after its stage is gone. It must then do nothing; a callback that
// used the stage would touch destroyed objects.
TEST_F(PlatingStageTest, ALevelDestroyedWhileTheCameraMovesIsNotTouchedOnArrival) {
    const struct {
        std::vector<std::string> stages;
        std::vector<Type> types;
    } cases[] = {
        {{"PlainPan", "PiePlate"}, {Type::FryingPanStage, Type::PiePlate}},
        {{"BoxFryingPanStage", "Clean"}, {Type::FryingPanStage, Type::Clean}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stages[1]);
        // The previous round left this true; the first stage should start with a camera that
        // arrives at once.
        camera.deferred = false;
        Level& level = Build(c.stages, c.types);
        // A Ref turns false once its object is destroyed, which lets the test prove below that the
        // stage is gone before the arrival.
        Ref<LevelStage> stage = level.CurrentLevelStages()[1];
        level.StartLevel();
        camera.deferred = true;
        level.StartNextStage();
        ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(camera.pending); }, 5));
        level.GetNode().Destroy();
        Step(2);
        ASSERT_FALSE(stage);
        std::exchange(camera.pending, {})();
        // Outlasts the three-second timer, so one wrongly started by the late arrival would also
        // fire inside the test. There is no further check: getting through is the result.
        Wait(3.5f);
    }
}

}  // namespace
}  // namespace julienne
