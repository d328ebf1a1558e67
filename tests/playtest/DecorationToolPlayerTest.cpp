/*
 * Plays the first level up to its food decoration stage, lets the station's bot player dress the
 * dish, and counts what ended up on it. Each case sets one pick gesture in the shared game
 * settings and one skill for the bot. The setting has to be in place before the player touches
 * anything, and it goes back when the test body ends. The counts are taken after the stage has
 * been left, from the sauce drops and shaker pieces still in the scene.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "foundation/settings/GameSettings.h"
#include "level/Level.h"
#include "level/tableware/TablewareContainer.h"
#include "pastry_and_decoration/decoration/BaseDecoration.h"
#include "pastry_and_decoration/decoration/FoodDecorationLevelStage.h"
#include "pastry_and_decoration/decoration/SauceComponent.h"
#include "pastry_and_decoration/decoration/ShakerParticle.h"
#include "playtest/Driver.h"
#include "playtest/StateReport.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {
namespace {

struct GestureCase {
    DecorationSelectionType gesture;
    BotSkill skill;
};

class DecorationToolPlayerTest : public ::testing::TestWithParam<GestureCase> {};

/// The first level's dressing, reached by the next button, played by the decoration player with each pick gesture:
/// whatever it picks by touch goes on the dish and stays there, and its done button ends the stage.
TEST_P(DecorationToolPlayerTest, PicksByTheConfiguredGestureAndDressesTheDish) {
    Driver driver({});
    std::ostringstream out;
    std::string problem;
    ASSERT_TRUE(driver.Execute("until screen=CustomerScreen 30", out, problem)) << problem;
    // The game reads the setting at every touch; it is put back for the tests that follow.
    struct Restore {
        // Reads the old gesture as the object is made, so it must stand before the line that
        // writes the new one. The destructor also runs when an ASSERT or the skip below leaves the
        // test early.
        DecorationSelectionType was = GameSettings::Instance().decorationSelectionType;
        ~Restore() { GameSettings::Instance().decorationSelectionType = was; }
    } restore;
    GameSettings::Instance().decorationSelectionType = GetParam().gesture;
    for (int frame = 0; frame < 60 * 30 && !ButtonPoint("ActiveArea"); ++frame) driver.Step();
    ASSERT_TRUE(driver.Press("ActiveArea", problem)) << problem;
    FoodDecorationLevelStage* stage = nullptr;
    // Runs until a decoration stage has started; one that is still being set up is put back to
    // null and waited for. On the way, a started stage of another kind gets Next on every
    // thirtieth count only: a press at 30, then plain steps from 31 to 59, which gives the game
    // time to change stages.
    for (int frame = 0; frame < 60 * 60 && !stage; ++frame) {
        Level* level = CurrentLevel();
        LevelStage* current = level ? level->CurrentLevelStage().Value() : nullptr;
        stage = dynamic_cast<FoodDecorationLevelStage*>(current);
        if (stage && stage->CurrentState().Value() != LevelBehaviourState::Started) stage = nullptr;
        if (!stage && current && current->CurrentState().Value() == LevelBehaviourState::Started && frame % 30 == 0 &&
            ButtonPoint("Next")) {
            std::string ignored;
            driver.Press("Next", ignored);
        } else {
            driver.Step();
        }
    }
    ASSERT_NE(stage, nullptr) << "no food decoration stage came";
    if (!stage->tablewareContainer) GTEST_SKIP() << "the plating stage left no dish to dress";
    // The stage may be destroyed once done is pressed, so later checks go through this Ref and
    // take an empty one as ended. The dish is looked up now for the same reason.
    const Ref<FoodDecorationLevelStage> held = stage;
    Node& dish = stage->tablewareContainer->GetNode();

    std::unique_ptr<StagePlayer> player = PlayerRegistry::Make(stage->StageType());
    ASSERT_TRUE(player);
    BotTurn turn(driver, GetParam().skill, {}, *stage);
    ASSERT_TRUE(player->Play(turn, problem)) << problem;
    driver.Wait(2);
    EXPECT_TRUE(!held || held->CurrentState().Value() != LevelBehaviourState::Started) << "done did not end it";

    // The two kinds show that they landed in different ways: a sauce drop becomes a child of the
    // dish, a shaker piece carries its own flag.
    int onDish = 0, drops = 0, pieces = 0;
    for (SauceComponent* drop : Node::FindAllInScene<SauceComponent>()) {
        ++drops;
        if (drop->GetNode().IsChildOf(&dish)) ++onDish;
    }
    for (ShakerParticle* piece : Node::FindAllInScene<ShakerParticle>()) {
        ++pieces;
        if (piece->IsInsideTableware()) ++onDish;
    }
    // Without this check a player that put out nothing would pass the perfect case with 0 equal to
    // 0.
    EXPECT_GT(drops + pieces, 0) << "nothing was put out";
    // A perfect player keeps everything on the food; a sloppy one may lose a few drops over the edge.
    if (GetParam().skill == BotSkill::Perfect) {
        EXPECT_EQ(onDish, drops + pieces);
    }
}

INSTANTIATE_TEST_SUITE_P(Gestures, DecorationToolPlayerTest,
                         ::testing::Values(GestureCase{DecorationSelectionType::Down, BotSkill::Perfect},
                                           GestureCase{DecorationSelectionType::DownAndUp, BotSkill::Sloppy},
                                           GestureCase{DecorationSelectionType::DownAndSwipe, BotSkill::Perfect}),
                         [](const ::testing::TestParamInfo<GestureCase>& info) {
                             // Joins both names, as in DownAndUpSloppy; GoogleTest needs each name
                             // in a suite to be unique.
                             return EnumName(info.param.gesture) + EnumName(info.param.skill);
                         });

}  // namespace
}  // namespace julienne::playtest
