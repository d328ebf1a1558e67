/*
 * Plays the dough, oven and waffle stages inside a real level, driven by pointer presses and
 * simulated time, and checks what each hands on. The fixture registers the templates, Build makes
 * a level for a given recipe, and StageOf and PlayableNow then work on that level, so Build has to
 * come first. Some tests play a stage to its end, while others cut it short with StartNextStage
 * and then wait to see that nothing late still fires. The last one skips playing and calls the
 * waffle iron directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/pastry/PastryTemplates.h"
#include "content/shell/Shell.h"
#include "cutting/Cuttable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "input/PlayerController.h"
#include "input/movers/Mover.h"
#include "level/ILevelCamera.h"
#include "level/LevelFixture.h"
#include "level/LevelManager.h"
#include "level/hands/Hand.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/dough/DoughBag.h"
#include "pastry_and_decoration/dough/DoughContainer.h"
#include "pastry_and_decoration/dough/DoughLevelStage.h"
#include "pastry_and_decoration/dough/DoughRecipeStage.h"
#include "pastry_and_decoration/oven/BakerControllerStrategy.h"
#include "pastry_and_decoration/oven/BakerLevelStage.h"
#include "pastry_and_decoration/oven/BakerRecipeStage.h"
#include "pastry_and_decoration/pastry/PastryContent.h"
#include "pastry_and_decoration/waffle/Waffle.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"
#include "pastry_and_decoration/waffle/WafflemakerLevelStage.h"
#include "pastry_and_decoration/waffle/WafflemakerRecipeStage.h"

namespace julienne {
namespace {

/// Takes what it is given where it stands.
class PastryTray : public TablewareContainer {
public:
    // Reports the end within the same call and moves nothing, so a level that waits for this
    // callback is not held up by the tray.
    void UnloadCookedObjects(ITablewareContainer&, Callback onFinish) override { onFinish(); }
};

/// The real dough, oven and waffle stages in a row, with a tray after them (stage type Bowl) or a stage that has no
/// container at all (stage type Clean).
class PastryStageTest : public LevelTestBase {
protected:
    // The test's own stages are registered ahead of the level whose builder looks them up by name,
    // along with the pastry templates from RegisterPastryWithHand.
    void SetUp() override {
        LevelTestBase::SetUp();
        RegisterPastryWithHand();
        Template::Register("PastryTestTray", [](Node& root) {
            Node& holder = root.AddChild("Holder");
            Node& spot = holder.AddChild("Spot", {0, 0.5f, 0});
            Node& food = holder.AddChild("Food");
            holder.AddChild("Floor", {0, -0.5f, 0}).Add<BoxCollider>([](BoxCollider& b) { b.SetSize({12, 1, 12}); });
            auto& tray = holder.Add<PastryTray>([&](PastryTray& t) {
                t.defaultTransform = &holder;
                t.unloadTransform = &holder;
                // Food that has landed becomes a child of this node. The tests recognise the end
                // of a flight by the parent's name, "Food", so the name must stay in step with
                // them.
                t.objectParentTransform = &food;
                t.unloadContainerTransform = &spot;
            });
            root.Add<TestStage>([&](TestStage& stage) {
                stage.type = LevelStageType::Bowl;
                stage.width = 30;
                stage.tablewareContainer = &tray;
            });
        });
        Template::Register("PastryTestBare", [](Node& root) {
            root.Add<TestStage>([](TestStage& stage) { stage.type = LevelStageType::Clean; });
        });
        Template::Register("PastryTestLevel", [](Node& root) {
            root.Add<Level>([](Level& level) {
                // The level offers all five stages, and the recipe passed to Build decides which a
                // test plays. That is why one level template serves every test here.
                for (const char* name : {content::kDoughStage, content::kBakerStage, content::kWafflemakerStage,
                                         "PastryTestTray", "PastryTestBare"}) {
                    level.stagesTemplate.push_back(Template::Named(name));
                }
                level.ratingController = std::make_shared<LevelStageRatingController>();
            });
        });
        Node::Create("ground").Add<BoxCollider>([](BoxCollider& b) { b.SetSize({600, 2, 600}); });
        player = &Node::Create("player").Add<PlayerController>();
    }

    // An oven recipe with a single four-second dial. The curve is linear, so progress is seconds /
    // 4: the perfect window covers 0.5 to 0.6 and the correct one 0.4 to 0.75. A misconduct costs
    // 0.1 of the level result.
    static std::shared_ptr<BakerRecipeStage> Oven() {
        auto stage = std::make_shared<BakerRecipeStage>();
        stage->misconductPenalty = 0.1f;
        auto preset = std::make_shared<ReleaseInTimeEventDesc>();
        preset->generalDuration = 4;
        preset->minThreshold = 0.1f;
        preset->perfectTimeDelay = 2.0f;
        preset->perfectTimeDuration = 0.4f;
        preset->correctTimeDelay = 1.6f;
        preset->correctTimeDuration = 1.4f;
        preset->timerCurve = Curve::Linear();
        stage->releaseInTimeEvents = std::make_shared<ReleaseInTimeEvents>();
        stage->releaseInTimeEvents->releaseInTimeEventsPresets = {preset};
        return stage;
    }

    // A test that empties the bag passes a small number to keep the piping short; one that leaves
    // the stage early can pass more than it will ever pipe.
    static std::shared_ptr<DoughRecipeStage> Dough(int drops) {
        auto stage = std::make_shared<DoughRecipeStage>();
        stage->dropsCount = drops;
        return stage;
    }

    // Builds the registered level and initialises it with a recipe made of these stages, but does
    // not start it. The callback must have run before TryBuildLevel returns, because the level is
    // used straight afterwards. The fixture's level pointer is set last.
    Level& Build(IRecipe::StageList stages) {
        LevelManager::Instance().levels = {Template::Named("PastryTestLevel")};
        Level* built = nullptr;
        EXPECT_TRUE(LevelManager::Instance().TryBuildLevel({0, nullptr}, [&](Level& l) { built = &l; }));
        auto recipe = std::make_shared<TestRecipe>();
        recipe->stages = std::move(stages);
        built->InitializeLevel(recipe, &camera, player);
        level = built;
        return *built;
    }

    // Returns the first of the level's current stages that is a T, or null when there is none, so
    // callers check the result before relying on it.
    template <class T>
    T* StageOf() const {
        for (const Ref<LevelStage>& stage : level->CurrentLevelStages()) {
            if (auto* found = dynamic_cast<T*>(stage.Get())) return found;
        }
        return nullptr;
    }

    // Waits for both conditions, since a stage can be the current one before its state has reached
    // Started, and input is meant for a started stage.
    bool PlayableNow(LevelStage* stage) {
        return WaitUntil([&] {
            return level->CurrentLevelStage().Value() == stage &&
                   stage->CurrentState().Value() == LevelBehaviourState::Started;
        });
    }

    /// Holds the bag down over the middle of the pan until it is empty.
    void PipeUntilEmpty(DoughLevelStage& dough) {
        // The press comes after the bag's mover is enabled, so that there is something to take it.
        // A failed ASSERT here leaves this helper but not the calling test.
        ASSERT_TRUE(WaitUntil([&] { return dough.DoughBag()->Mover()->Enabled(); }, 5));
        player->PointerDown({270, 480, 0});
        EXPECT_TRUE(WaitUntil([&] { return dough.DoughBag()->CurrentDropsCount() == 0; }, 20));
        player->PointerUp({270, 480, 0});
    }

    SnapCamera camera;
    PlayerController* player = nullptr;
    Level* level = nullptr;
};

TEST_F(PastryStageTest, APiePipedAndTakenOutInThePerfectWindowFliesOntoTheTrayWithItsCoins) {
    Level& built = Build({Dough(12), Oven(), std::make_shared<TestRecipeStage>(LevelStageType::Bowl)});
    auto* dough = StageOf<DoughLevelStage>();
    auto* oven = StageOf<BakerLevelStage>();
    ASSERT_TRUE(dough && oven);
    built.StartLevel();
    ASSERT_TRUE(PlayableNow(dough));
    PipeUntilEmpty(*dough);
    EXPECT_FLOAT_EQ(dough->StageProgress().Value(), 1.0f);
    ASSERT_TRUE(PlayableNow(oven)) << "an empty bag moves the level on, into the oven";
    // Remembered before the pie changes stages, so the checks below follow this same node from the
    // pan to the tray.
    const Ref<Node> pie = dough->DoughContainer()->Pie();
    // 0.55 of the dial is 2.2 s. The perfect window lasts until 0.6, which leaves 0.2 s of room
    // for the step in which the wait ends and the tap is made.
    ASSERT_TRUE(
        WaitUntil([&] { return oven->Strategy()->ReleaseInTimeEvent()->RelativeCurvedProgress.Value() >= 0.55f; }, 5));
    // Read just before the tap, so the difference below is what the tap itself earned and not
    // coins from the piping.
    const int coins = built.CoinsReward();
    player->PointerDown({270, 480, 0});
    player->PointerUp({270, 480, 0});
    EXPECT_EQ(built.CoinsReward(), coins + 10) << "a tap at 2.2 s of 4 is perfect";
    EXPECT_FLOAT_EQ(built.LevelResult(), 1.0f);
    auto* tray = StageOf<TestStage>();
    ASSERT_TRUE(WaitUntil([&] { return built.CurrentLevelStage().Value() == tray; }, 15));
    ASSERT_TRUE(pie);
    // The level may reach the tray's stage while the pie is still in the air, so landing gets a
    // wait of its own.
    EXPECT_TRUE(WaitUntil([&] { return pie->Parent() && pie->Parent()->Name() == "Food"; }, 6))
        << "the pie lies on the tray";
    EXPECT_TRUE(dough->DoughContainer()->pieSurface->Enabled()) << "and takes toppings on its top";
    log.TakeErrors();
}

TEST_F(PastryStageTest, AStageWithoutAContainerAfterTheDoughStillGetsTheLevel) {
    Level& built = Build({Dough(50), std::make_shared<TestRecipeStage>(LevelStageType::Clean)});
    auto* dough = StageOf<DoughLevelStage>();
    built.StartLevel();
    ASSERT_TRUE(PlayableNow(dough));
    // The pointer never goes down, so the stage is left with its bag unpiped, and the next stage
    // has no container to receive a pie. The level must move on regardless.
    built.StartNextStage();
    EXPECT_TRUE(WaitUntil([&] { return built.CurrentLevelStage().Value() != dough; }, 5));
    EXPECT_EQ(dough->CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_TRUE(dough->DoughBag()->DoughDrops().empty());
    log.TakeErrors();
}

TEST_F(PastryStageTest, AnOvenLeftMidBakeIsJudgedOnceAsUntouchedAndStops) {
    Level& built = Build({Dough(5), Oven(), std::make_shared<TestRecipeStage>(LevelStageType::Clean)});
    auto* dough = StageOf<DoughLevelStage>();
    auto* oven = StageOf<BakerLevelStage>();
    built.StartLevel();
    ASSERT_TRUE(PlayableNow(dough));
    PipeUntilEmpty(*dough);
    ASSERT_TRUE(PlayableNow(oven));
    // One second puts the dial near 0.25, well before the correct window opens at 0.4, so the bake
    // is cut off with no tap made.
    Wait(1);
    BakerControllerStrategy* strategy = oven->Strategy();
    ASSERT_TRUE(strategy->IsRunning());
    built.StartNextStage();
    // No time passes between StartNextStage and these checks: the dial has to stop and the verdict
    // has to fall inside that call. The result is 1 - 0.1 = 0.9.
    EXPECT_FALSE(strategy->IsRunning()) << "the dial's hand stops with the stage";
    EXPECT_TRUE(oven->IsJudged());
    EXPECT_NEAR(built.LevelResult(), 0.9f, 1e-5f) << "no tap costs the misconduct penalty";
    const float progress = strategy->ReleaseInTimeEvent()->RelativeCurvedProgress.Value();
    // Longer than the whole four-second dial. A dial still running would reach its end in this
    // time, change the progress and could be judged a second time.
    Wait(6);
    EXPECT_NEAR(built.LevelResult(), 0.9f, 1e-5f) << "and only once";
    EXPECT_FLOAT_EQ(strategy->ReleaseInTimeEvent()->RelativeCurvedProgress.Value(), progress);
    EXPECT_EQ(std::ranges::count(oven->Rating()->NegativeRatingTypes, LevelStageNegativeRatingType::OvenQte), 1);
    EXPECT_NE(built.CurrentLevelStage().Value(), oven);
    log.TakeErrors();
}

TEST_F(PastryStageTest, AWaffleIronLeftWhileTheBatterIsPipedServesAVisibleWaffle) {
    auto waffleStage = std::make_shared<WafflemakerRecipeStage>();
    waffleStage->dropsCount = 10;
    Level& built = Build({waffleStage, std::make_shared<TestRecipeStage>(LevelStageType::Bowl)});
    auto* waffle = StageOf<WafflemakerLevelStage>();
    ASSERT_TRUE(waffle && waffle->Wafflemaker()->Waffle());
    EXPECT_NE(waffle->Wafflemaker()->CurrentWaffleType(), WaffleType::None);
    // Kept from before the start, so the checks further down concern this very waffle once it has
    // left the iron for the tray.
    const Ref<Waffle> dish = waffle->Wafflemaker()->Waffle();
    EXPECT_FALSE(dish->Get<MeshRenderer>()->Enabled()) << "hidden until the lid shuts";
    built.StartLevel();
    ASSERT_TRUE(WaitUntil([&] { return waffle->DoughBag()->Mover()->Enabled(); }, 5));
    player->PointerDown({270, 480, 0});
    Wait(0.5f);
    EXPECT_GT(waffle->DoughBag()->CurrentDropsCount(), 0) << "the nozzle starts over the waffle";
    // The pointer is still down here and is released at the end of the test, so it is the change
    // of stage, not a release, that must stop the squeezing.
    built.StartNextStage();
    EXPECT_FALSE(waffle->DoughBag()->IsSqueezing());
    EXPECT_TRUE(dish->Get<MeshRenderer>()->Enabled());
    ASSERT_TRUE(WaitUntil([&] { return dish->GetNode().Parent() && dish->GetNode().Parent()->Name() == "Food"; }, 5));
    // Gives any delayed step of closing the lid or baking time to run; the state must still be the
    // one in which the stage was left.
    Wait(6);
    EXPECT_EQ(waffle->CurrentWafflemakerLevelStageState().Value(),
              WafflemakerLevelStage::WafflemakerLevelStageState::DoughBag)
        << "no step of the bake comes after the stage has gone";
    player->PointerUp({270, 480, 0});
    log.TakeErrors();
}

TEST_F(PastryStageTest, TheWaffleTakesEveryPieceThatLiesOnOrAgainstItAdoptedOrNotAndLeavesWhatLiesBeside) {
    auto waffleStage = std::make_shared<WafflemakerRecipeStage>();
    waffleStage->dropsCount = 10;
    Build({waffleStage, std::make_shared<TestRecipeStage>(LevelStageType::Bowl)});
    Wafflemaker& iron = *StageOf<WafflemakerLevelStage>()->Wafflemaker();
    ASSERT_TRUE(iron.Waffle());
    const Bounds area = iron.Waffle()->Get<MeshRenderer>()->GetBounds();
    // Offsets count from the middle of the waffle's top. Pieces are half a unit wide, so at 1.2
    // past the edge the near side is 0.95 away and the piece is taken, while at 2.5 it is 2.25
    // away and is left. Whether the iron held the piece makes no difference to the outcome.
    const struct {
        const char* what;
        Vector3 offset;
        bool adopted;
        bool baked;
    } cases[] = {
        {"held by the iron, on the waffle", {0.5f, 1, 0.5f}, true, true},
        // It slid into the form after the board's hand-over had ended.
        {"never adopted, on the waffle", {-1, 1, -1}, false, true},
        // Fruit heaped on the waffle spreads a little over its edge.
        {"held by the iron, over the waffle's edge", {area.Extents().x + 1.2f, 1, 0}, true, true},
        {"never adopted, against the waffle's side", {0, 0, -area.Extents().z - 0.6f}, false, true},
        {"held by the iron, beside the waffle", {area.Extents().x + 2.5f, 0, 0}, true, false},
        {"never adopted, beside the waffle", {0, 0, area.Extents().z + 2.5f}, false, false},
        {"never adopted, far above the waffle", {0, 12, 0}, false, false},
    };
    std::vector<Rigidbody*> pieces;
    for (const auto& c : cases) {
        Node& node = Node::Create(c.what);
        node.SetPosition(area.center + Vector3{0, area.Extents().y, 0} + c.offset);
        // Without gravity, and with no time passing before PrepareWaffle, each piece is judged
        // exactly where its case puts it.
        Rigidbody& body = node.Add<Rigidbody>([](Rigidbody& b) { b.SetUseGravity(false); });
        // The collider sits on a child node, so the layer check below shows that baking changes
        // the layer of a piece's children too.
        node.AddChild("Shape").Add<BoxCollider>([](BoxCollider& box) { box.SetSize({0.5f, 0.5f, 0.5f}); });
        node.Add<Cuttable>();
        pieces.push_back(&body);
        if (c.adopted) iron.PutCookedObjectsInside({&body});
    }
    iron.PrepareWaffle();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // A baked piece hangs from the waffle and is kinematic, so it travels with the waffle
        // instead of falling off; one left out keeps its own body in motion.
        EXPECT_EQ(pieces[i]->GetNode().IsChildOf(&iron.Waffle()->GetNode()), cases[i].baked) << cases[i].what;
        EXPECT_EQ(pieces[i]->IsKinematic(), cases[i].baked) << cases[i].what;
        // Baked in, it is part of the food that a sauce bottle looks for.
        EXPECT_EQ(pieces[i]->GetNode().Find("Shape")->Layer() == iron.Waffle()->GetNode().Layer(), cases[i].baked)
            << cases[i].what;
    }
    // Holds for the adopted piece beside the waffle as well: it is not baked in, yet the iron no
    // longer lists it.
    EXPECT_TRUE(iron.CookedObjects().empty());
    log.TakeErrors();
}

}  // namespace
}  // namespace julienne
