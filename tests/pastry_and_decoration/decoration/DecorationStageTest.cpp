/*
 * Plays the whole decoration stage: tools offered on the plate, one picked and flown to the dish,
 * its use scored, and the finish that sends it back and hides the plate. Tests get a stage from
 * Play, choose with TryStartDecoration and move on with StartNextStage. A choice waits for the
 * next frame, so whether a Step or Wait comes before the following call decides which path is
 * tested. IsSkipAvailable and Listeners show when a flight is over and input has been handed on.
 * Waits are built from about 0.8 s for a flight and 0.6 s for hiding the plate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DecorationFixture.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"
#include "kit/BraskKit.h"
#include "pastry_and_decoration/decoration/DecorationLevelStageRating.h"

namespace julienne {

namespace {

// Empty references are skipped before the state is read, so a list with a destroyed decoration can
// still be counted.
int ActiveCount(const FoodDecorationLevelStage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.Decorations(), [](const Ref<BaseDecoration>& d) {
        return d && d->CurrentState() == FoodDecorationState::Active;
    }));
}

}  // namespace

TEST_F(DecorationTest, StageOffersOnThePlateTakesAToolAndScoresWhatWasUsed) {
    HotDishDecorationLevelStage& stage = Play();
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Started);
    // A first-time player gets three matching defaults and the locked premium one.
    ASSERT_EQ(stage.Decorations().size(), 4u);
    EXPECT_EQ(stage.Decorations()[3]->ValueType(), FoodDecorationValueType::Premium);
    EXPECT_FALSE(stage.Decorations()[3]->IsPurchased());
    EXPECT_TRUE(stage.IsNonPurchasedPremiumDecorationExist());
    for (const auto& decoration : stage.Decorations()) {
        EXPECT_TRUE(decoration->DecorationPlateObject()->Transform().IsChildOf(&stage.Plate()->GetNode()));
    }
    EXPECT_EQ(Listeners(), (std::vector<IInteractable*>{&stage}));

    // The dish already holds the plate stage's food.
    auto* dish = stage.tablewareContainer.Get();
    ASSERT_NE(dish, nullptr);

    auto* sauce = Find<FoodDecorationWithSauce>(stage);
    ASSERT_NE(sauce, nullptr);
    int minEvents = 0;
    stage.OnMinProgressReached().Add(stage, [&] { ++minEvents; });
    stage.TryStartDecoration(sauce);
    EXPECT_TRUE(stage.IsSkipAvailable.Value());  // the choice takes effect on the next frame
    Step();
    EXPECT_FALSE(stage.IsSkipAvailable.Value());
    // During the flight the listener list is empty: the stage gives up its own place too, and
    // takes it back together with the tool on landing.
    EXPECT_TRUE(Listeners().empty());
    Wait(0.8f);
    EXPECT_TRUE(stage.IsSkipAvailable.Value());
    EXPECT_EQ(Listeners(), (std::vector<IInteractable*>{&stage, sauce}));
    EXPECT_EQ(dish->GetState(), TablewareContainerState::Decoration);
    // The bottle stands over the dish at its working height.
    EXPECT_NEAR(sauce->Bottle()->GetNode().Position().y, 6, 1e-3f);

    SauceContainer& bottle = *sauce->Bottle();
    bottle.StartSpawn();
    EXPECT_TRUE(sauce->IsUsed());
    EXPECT_EQ(bottle.CurrentDropsCount(), 1);
    // StartSpawn has already made one drop within the call, and a drop about every 0.1 s adds some
    // 30 more in 3.05 s, which carries the bottle past the 30 at which it reports its minimum.
    Wait(3.05f);
    EXPECT_GE(bottle.CurrentDropsCount(), 30);
    EXPECT_EQ(minEvents, 1);
    bottle.StopSpawn();

    level->StartNextStage();
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finishing);
    // The bottle is still in use, so the finish has two parts, one after the other: the flight
    // back, then the hiding of the plate.
    Wait(0.8f + 0.6f);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(sauce->CurrentState(), FoodDecorationState::Inactive);
    EXPECT_TRUE(Listeners().empty());
    // Only a default was used: its bonus and no penalty.
    EXPECT_NEAR(level->LevelResult(), 1.0f, 1e-5f);  // clamped at the top
    EXPECT_FALSE(stage.WasPremiumDecorationUsed());
    auto used = controller->UsedIngredients();
    EXPECT_NE(std::ranges::find(used, IngredientType::Ketchup), used.end());
    EXPECT_TRUE(stage.DecorationRating()->IncompatiblePairs().empty());
}

TEST_F(DecorationTest, ScoringTable) {
    const RecipeBook& book = RecipeBook::Instance();
    const float bonus = book.FoodDecorationInfos()[0].usageBonus, premium = book.FoodDecorationInfos()[1].usageBonus;
    const float penalty = book.IncompatibleFoodDecorationExistencePenalty();
    // The clash cases need banana to clash with both sauces, since either may be the one filled in
    // as the third default. If the recipe book changes, these asserts stop the test before the
    // table gives misleading failures.
    ASSERT_FALSE(book.FindIncompatiblePairs({IngredientType::Banana, IngredientType::Ketchup}).empty());
    ASSERT_FALSE(book.FindIncompatiblePairs({IngredientType::Banana, IngredientType::Mayonnaise}).empty());
    struct Case {
        const char* name;
        bool useDefault, usePremium;
        std::vector<IngredientType> dish;
        float change;
        bool clash;
    };
    const std::vector<Case> cases{
        {"nothing used", false, false, {IngredientType::Banana}, 0, false},
        {"default only", true, false, {}, bonus, false},
        {"default and premium", true, true, {}, bonus + premium, false},
        {"one clash", true, false, {IngredientType::Banana}, bonus - penalty, true},
        {"three clashing pairs cost once",
         true,
         false,
         {IngredientType::Banana, IngredientType::Strawberry, IngredientType::Orange},
         bonus - penalty,
         true},
    };
    // Each case plays a level of its own and destroys it at the end. The warnings are cleared as
    // well, or a message left by an earlier case could satisfy the searches below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.warnings.clear();
        HotDishDecorationLevelStage& stage = Play(c.dish);
        if (!c.dish.empty()) {
            // Only the two shakers go with fruit: the third default is filled from the sauces.
            EXPECT_NE(std::ranges::find(log.warnings, "NO 1 DECORATION(S)"), log.warnings.end());
        }
        // Starting halfway leaves room in both directions: near the top, a bonus would be lost in
        // the clamp at 1 and a wrong sum could pass.
        level->SetLevelResult(0.5f);
        for (const auto& decoration : stage.Decorations()) {
            const bool isPremium = decoration->ValueType() == FoodDecorationValueType::Premium;
            const bool isSauce = decoration->GetIngredientType() == IngredientType::Ketchup ||
                                 decoration->GetIngredientType() == IngredientType::Mayonnaise;
            // A clash case uses the filled-in sauce, the others a shaker.
            if (c.useDefault && !isPremium && isSauce == c.clash) {
                // Marked by hand in place of a real squeeze or shake; the break keeps it to one
                // default per case.
                decoration->SetIsUsed(true);
                break;
            }
        }
        if (c.usePremium) stage.Decorations().back()->SetIsUsed(true);
        stage.CheckUsedDecorations();
        // With banana, strawberry and orange against one sauce the result is 0.5 + bonus -
        // penalty, not 0.5 + bonus - 3 * penalty.
        EXPECT_NEAR(level->LevelResult(), 0.5f + c.change, 1e-5f);
        EXPECT_EQ(stage.WasPremiumDecorationUsed(), c.usePremium);
        // The negative rating is likewise entered once, however many pairs clash.
        EXPECT_EQ(std::ranges::count(stage.DecorationRating()->NegativeRatingTypes,
                                     LevelStageNegativeRatingType::IncompatibleFoodDecoration),
                  c.clash ? 1 : 0);
        EXPECT_EQ(stage.DecorationRating()->IncompatiblePairs().empty(), !c.clash);
        if (!c.clash) {
            EXPECT_NE(std::ranges::find(log.warnings, "No Incompatible Ingredient Pairs"), log.warnings.end());
        }
        level->GetNode().Destroy();
        // Gives the destroyed level a frame to go before the next case plays a new one.
        Step();
    }
}

TEST_F(DecorationTest, AChoiceDeferredIntoTheFinishIsDropped) {
    HotDishDecorationLevelStage& stage = Play();
    stage.TryStartDecoration(Find<FoodDecorationWithSauce>(stage));
    // No frame has run since the choice, so it is still pending when the stage begins to finish.
    // It has to be dropped there; started later, a tool would be active on a finished stage.
    level->StartNextStage();
    Wait(1.5f);
    EXPECT_EQ(ActiveCount(stage), 0);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_TRUE(Listeners().empty());
}

TEST_F(DecorationTest, ALevelDestroyedMidStageLeavesNothingListening) {
    HotDishDecorationLevelStage& stage = Play();
    // A Ref turns false once its target is destroyed, so it can be tested after the level has
    // gone, when the plain reference may no longer be touched.
    Ref<HotDishDecorationLevelStage> ref(&stage);
    stage.TryStartDecoration(Find<FoodDecorationWithSauce>(stage));
    // The choice has not taken effect yet, so the level goes while a deferred start is
    // outstanding.
    level->GetNode().Destroy();
    Step(3);
    EXPECT_FALSE(ref);
    // OnUsed belongs to the class and outlives the stage; a subscription left behind would call
    // into a destroyed object.
    EXPECT_FALSE(BaseDecoration::OnUsed().HasListeners());
}

TEST_F(DecorationTest, SwitchingToolsInFlightStopsTheFirstAndHandsInputToTheSecond) {
    HotDishDecorationLevelStage& stage = Play();
    auto* sauce = Find<FoodDecorationWithSauce>(stage);
    auto* shaker = Find<FoodDecorationWithParticles>(stage);
    ASSERT_TRUE(sauce && shaker);
    stage.TryStartDecoration(sauce);
    Wait(0.3f);  // the bottle is in the air
    stage.TryStartDecoration(shaker);
    // Two seconds take in both the bottle's return and the shaker's own flight, so the swap is
    // complete when the states are read.
    Wait(2);
    EXPECT_EQ(sauce->CurrentState(), FoodDecorationState::Inactive);
    EXPECT_EQ(shaker->CurrentState(), FoodDecorationState::Active);
    EXPECT_EQ(stage.CurrentDecoration(), shaker);
    EXPECT_EQ(Listeners(), (std::vector<IInteractable*>{&stage, shaker}));
    EXPECT_TRUE(stage.IsSkipAvailable.Value());
    // The bottle is back in its slot on the plate.
    EXPECT_TRUE(sauce->Bottle()->GetNode().IsChildOf(&stage.Plate()->GetNode()));

    // The next button while the shaker is in use: it flies back, then the plate hides.
    level->StartNextStage();
    Wait(1.5f);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(shaker->CurrentState(), FoodDecorationState::Inactive);
}

TEST_F(DecorationTest, TheFinishWaitsForAToolStillFlyingIn) {
    HotDishDecorationLevelStage& stage = Play();
    auto* sauce = Find<FoodDecorationWithSauce>(stage);
    stage.TryStartDecoration(sauce);
    Wait(0.2f);
    level->StartNextStage();
    // At 0.5 s into a flight of about 0.8 s the bottle has not landed, so the stage must still be
    // finishing.
    Wait(0.3f);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finishing);
    // The allowances in order: the rest of the flight in, the flight back, and the hiding of the
    // plate.
    Wait(0.5f + 0.8f + 0.6f);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(sauce->CurrentState(), FoodDecorationState::Inactive);
    EXPECT_TRUE(Listeners().empty());
}

TEST_F(DecorationTest, AToolWhoseFlightNeverLandsStillLetsTheStageFinish) {
    HotDishDecorationLevelStage& stage = Play();
    auto* sauce = Find<FoodDecorationWithSauce>(stage);
    stage.TryStartDecoration(sauce);
    Wait(0.2f);
    // Switched off on the way, its flight stops and its "ready" never comes.
    sauce->GetNode().SetActive(false);
    level->StartNextStage();
    // The stage does not give up on the tool at once, nor does it wait without end: the finish
    // completes somewhere between these two checks, 1 s and 6 s after it was asked for.
    Wait(1);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finishing);
    Wait(5);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finished);
}

TEST_F(DecorationTest, APremiumVideoStillPlayingLetsTheFlyingToolTakeTheFinger) {
    BraskKit::init({});
    ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    HotDishDecorationLevelStage& stage = Play();
    auto* sauce = Find<FoodDecorationWithSauce>(stage);
    stage.TryStartDecoration(sauce);
    Wait(0.2f);
    // The premium button while the bottle is in the air: the game stands still under the video, and the bottle
    // lands once the player has closed it (early, so earning nothing).
    stage.TryPurchasePremiumDecoration();
    // 0.2 + 1 = 1.2 s is longer than the flight takes, yet the bottle must not have landed: time
    // spent under the video does not count towards it.
    Wait(1);
    ASSERT_TRUE(BraskKit::isShowingAdvertisement());
    EXPECT_FALSE(stage.IsSkipAvailable.Value()) << "the bottle is still in the air";
    const std::vector<PressableArea> areas = EventSystem::PressableAreas();
    ASSERT_EQ(areas.size(), 1u) << "only the card's close button";
    Input::Press(1, areas[0].point);
    // The press gets a frame of its own before the release, so that the two do not fall into the
    // same frame.
    Step();
    Input::Release(1, areas[0].point);
    ASSERT_TRUE(WaitUntil([] { return !BraskKit::isShowingAdvertisement(); }, 1));
    // About 0.6 s of the flight is left when the game resumes, so one second sees the bottle
    // landed.
    Wait(1);
    EXPECT_TRUE(stage.IsSkipAvailable.Value());
    EXPECT_EQ(Listeners(), (std::vector<IInteractable*>{&stage, sauce}));

    // Moving on now flies the bottle back and hides the plate, without waiting out any safety limit.
    level->StartNextStage();
    Wait(0.8f + 0.6f);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_EQ(sauce->CurrentState(), FoodDecorationState::Inactive);
}

// A second sauce drawn along the first lies over it, a little thicker, instead of meeting it surface to surface and
// flickering through it in stripes; the lines of one sauce keep one thickness.
TEST_F(DecorationTest, EachSauceLiesALittleThickerOverTheSaucesBeforeIt) {
    HotDishDecorationLevelStage& stage = Play();
    std::vector<FoodDecorationWithSauce*> sauces;
    // The premium tool is left out because it starts locked; the two default sauces are the ones
    // that can be drawn with here.
    for (const auto& decoration : stage.Decorations())
        if (auto* sauce = dynamic_cast<FoodDecorationWithSauce*>(decoration.Get());
            sauce && decoration->ValueType() == FoodDecorationValueType::Default)
            sauces.push_back(sauce);
    ASSERT_EQ(sauces.size(), 2u);
    for (FoodDecorationWithSauce* sauce : sauces) {
        stage.TryStartDecoration(sauce);
        Wait(1);
        // Two squeezes over the food: two lines of the same sauce.
        for (int squeeze = 0; squeeze < 2; ++squeeze) {
            // Each press starts a new line, so two squeezes should leave two tubes for each sauce.
            sauce->Bottle()->PointerDown({});
            Wait(0.3f);
            sauce->Bottle()->PointerUp({});
            Step();
        }
        // The tool is stopped and given time to fly back, so the next sauce starts with no flight
        // under way.
        stage.TryStopCurrentDecoration();
        Wait(1);
    }
    // Each decoration keeps its lines under an anchor of its own on the dish's food.
    const Node& food = *stage.tablewareContainer->ObjectParentTransform();
    std::vector<std::vector<float>> radii;
    // Tubes are grouped by anchor, in the order of the food's children, so the first group is
    // expected to be the sauce used first. Children without tubes are passed over.
    for (const Node* anchor : food.Children()) {
        std::vector<float> lines;
        for (const SplineTubeRenderer* tube : anchor->GetAllInChildren<SplineTubeRenderer>())
            lines.push_back(tube->radius);
        if (!lines.empty()) radii.push_back(lines);
    }
    ASSERT_EQ(radii.size(), 2u);
    // A default-made renderer supplies the plain radius, which spares the test a fixed number. The
    // first sauce must equal it exactly; the second must lie between 1.05 and 1.1 times it.
    const float base = SplineTubeRenderer().radius;
    EXPECT_EQ(radii[0], (std::vector<float>{base, base}));
    ASSERT_EQ(radii[1].size(), 2u);
    EXPECT_EQ(radii[1][0], radii[1][1]);
    EXPECT_GT(radii[1][0], base * 1.05f);
    EXPECT_LT(radii[1][0], base * 1.1f);
}

TEST_F(DecorationTest, RecipeStageOfAnotherDishIsRefused) {
    // The block runs in a child process, so the template and nodes it makes do not reach the other
    // tests. EXPECT_DEATH looks for the message in the child's stderr. The mismatch is a salad
    // recipe stage handed to a hot dish stage.
    EXPECT_DEATH(
        {
            Log::SetSink({});
            Template::Register("Wrong", [](Node& root) { root.Add<HotDishDecorationLevelStage>(); });
            Node& node = *Instantiate(Template::Named("Wrong"));
            Level& lvl = Node::Create("lvl").Add<Level>();
            node.Get<HotDishDecorationLevelStage>()->Initialize(
                lvl, nullptr, std::make_shared<SaladDecorationRecipeStage>(), nullptr, nullptr);
        },
        "cannot take the recipe stage");
}

TEST_F(DecorationTest, PlateLaysObjectsOutInEqualSlotsAlongItsArea) {
    auto& plate = Node::Create("plate").Add<DecorationObjectsPlate>([](DecorationObjectsPlate& p) {
        // Centre (0, 1, 2) and size (4, 1, 1): the area spans x from -2 to 2, four objects get
        // slots 1 wide, and the slot centres fall at -1.5, -0.5, 0.5 and 1.5.
        p.objectsAreaBounds = {{0, 1, 2}, {4, 1, 1}};
    });
    std::vector<IDecorationPlateObject*> objects;
    for (int i = 0; i < 4; ++i) {
        auto* sauce = Instantiate<FoodDecorationWithSauce>(Template::Named("KetchupSauce"));
        // The bottle's own spawn offset is added to its slot: 1 + 0.5 gives the height of 1.5
        // checked below.
        sauce->Bottle()->spawnTransformData.position = {0, 0.5f, 0};
        objects.push_back(sauce->DecorationPlateObject());
    }
    plate.AddPlateObjects(objects);
    plate.AddPremiumPlateObjects({});
    plate.SwitchPremiumEffect(true);  // no effect authored: nothing happens
    const float expected[] = {-1.5f, -0.5f, 0.5f, 1.5f};
    for (int i = 0; i < 4; ++i) {
        const Vector3 at = objects[i]->Transform().Position();
        EXPECT_NEAR(at.x, expected[i], 1e-5f);
        EXPECT_NEAR(at.y, 1.5f, 1e-5f);
        EXPECT_NEAR(at.z, 2, 1e-5f);
    }
    EXPECT_EQ(plate.GetNode().ChildCount(), 4);
}

TEST_F(DecorationTest, ADeclinedVideoLeavesThePremiumLockedAndALateOneStartsNothing) {
    BraskKit::init({});
    ASSERT_TRUE(WaitUntil(BraskKit::isInitialized, 2));
    HotDishDecorationLevelStage& stage = Play();
    BaseDecoration& premium = *stage.Decorations().back();
    int purchased = 0;
    stage.OnPremiumDecorationPurchased.Add(stage, [&] { ++purchased; });

    // Closed early: nothing changes.
    stage.TryPurchasePremiumDecoration();
    // The video gets some frames to appear and put up its close button, the one area that can be
    // pressed while it shows.
    Step(30);
    ASSERT_TRUE(BraskKit::isShowingAdvertisement());
    const std::vector<PressableArea> areas = EventSystem::PressableAreas();
    ASSERT_EQ(areas.size(), 1u);
    Input::Press(1, areas[0].point);
    Step();
    Input::Release(1, areas[0].point);
    Step(3);
    EXPECT_FALSE(premium.IsPurchased());
    EXPECT_EQ(purchased, 0);
    EXPECT_EQ(ActiveCount(stage), 0);

    // Watched to the end after the player moved on: unlocked, but nothing starts on the finished stage.
    stage.TryPurchasePremiumDecoration();
    Step(2);
    // The stage begins to finish while the video is still playing, so the reward arrives after the
    // player has moved on. The purchase is kept, but the purchased event is not raised and the
    // tool does not start.
    level->StartNextStage();
    ASSERT_TRUE(WaitUntil([] { return !BraskKit::isShowingAdvertisement(); }, 10));
    Wait(1.5f);
    EXPECT_TRUE(premium.IsPurchased());
    EXPECT_EQ(purchased, 0);
    EXPECT_EQ(ActiveCount(stage), 0);
    EXPECT_EQ(stage.CurrentState().Value(), LevelBehaviourState::Finished);
    EXPECT_TRUE(Listeners().empty());
}

}  // namespace julienne
