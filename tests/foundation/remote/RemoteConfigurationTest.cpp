/*
 * Checks how RemoteConfiguration::Apply carries a BraskKitGameConfig record into the shared
 * GameSettings, the debug GUI switch, the camera's light, the coin statistics and the table
 * receivers. Most tests fill a record, apply it and read GameSettings::Instance(), which is why
 * values are often set beforehand to show whether Apply touched them. Tables travel as JSON text:
 * a text is read into a struct through its Fields method and handed to the receiver registered
 * under the name of the record's field. The last test does without the fixture and starts a whole
 * game on a folder with a partly damaged remote_config.json.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "foundation/debug/CustomGUI.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "foundation/settings/GameSettings.h"
#include "kit/BraskKitGameConfig.h"
#include "playtest/Driver.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// A table of the kind that another subsystem owns.
struct Table {
    // Optional, so that a table without the key can be told from one with an empty list: Listen
    // records -1 for "{}" and 0 for an empty "data".
    std::optional<std::vector<int>> data;

    void Fields(Archive& archive) { archive("data", data); }
};

class RemoteConfigurationTest : public EngineTest {
protected:
    GameSettings& Settings() { return GameSettings::Instance(); }

    /// Records what reaches a table receiver.
    void Listen(std::string_view field) {
        // The name is copied into the closure because field is only a view and may be gone when
        // the receiver runs. The cast makes both branches int; against a size_t, the -1 would turn
        // into a huge unsigned number before to_string sees it.
        RemoteConfiguration::SetReceiver<Table>(field, [this, name = std::string(field)](const Table& table) {
            received.push_back(name + ":" + std::to_string(table.data ? static_cast<int>(table.data->size()) : -1));
        });
    }

    // Looks for part anywhere in a captured warning, so a test can name the field alone and does
    // not depend on the wording around it.
    bool Warned(const std::string& part) const {
        for (const std::string& line : log.warnings)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // One entry per delivery in order of arrival, such as "shopInfoSerializedString:-1", so
    // comparing with ElementsAre also checks the order in which Apply serves the tables.
    std::vector<std::string> received;
};

TEST_F(RemoteConfigurationTest, TheRecordsDefaultsOverwriteTheSettings) {
    // These three differ from the record's defaults (10.25, 3 and false), so the checks below fail
    // if Apply leaves one of them untouched.
    Settings().progressionPerLevel = 2.5f;
    Settings().collectXReward = 9;
    Settings().showHubButton = true;
    RemoteConfiguration::Apply(BraskKitGameConfig{});
    EXPECT_EQ(Settings().rateUsPopupLevel, 4);
    EXPECT_FLOAT_EQ(Settings().progressionPerLevel, 10.25f);
    EXPECT_EQ(Settings().collectXReward, 3);
    EXPECT_FALSE(Settings().showHubButton);
    EXPECT_FLOAT_EQ(Settings().nextResultScreenStageButtonShowDelay, 5);
    EXPECT_FALSE(CustomGUI::NeedShowDebugForced());
}

TEST_F(RemoteConfigurationTest, ScalarsAndFlagsAreCopiedAsTheirRulesSay) {
    BraskKitGameConfig config;
    config.needShowDebugGUI = 1;
    // The level arrives one lower than it was sent: 1 becomes 0.
    config.rateUsPopupLevel = 1;
    // Together with the 2 below this shows that these flags are on for values other than 1 too,
    // unlike useShadows and useRandomRecipes, where 2 counts as off.
    config.finishCuttingOnMaxProgress = -1;
    config.showHubAfterDayResult = 2;
    config.rouletteSeed = 77;
    config.gemsRewardMultiplier = 5;
    config.surpriseBoxSkipButtonShowDelay = 1.5f;
    RemoteConfiguration::Apply(config);
    EXPECT_TRUE(CustomGUI::NeedShowDebugForced());
    EXPECT_EQ(Settings().rateUsPopupLevel, 0);
    EXPECT_TRUE(Settings().finishCuttingOnMaxProgress);
    EXPECT_TRUE(Settings().showHubAfterDayResult);
    EXPECT_EQ(Settings().rouletteSeed, 77);
    EXPECT_EQ(Settings().gemsRewardMultiplier, 5);
    EXPECT_FLOAT_EQ(Settings().surpriseBoxSkipButtonShowDelay, 1.5f);

    // Taking one off the smallest int would overflow, which is undefined for signed numbers; the
    // level is expected to stay at the limit.
    config.rateUsPopupLevel = std::numeric_limits<int>::min();
    RemoteConfiguration::Apply(config);
    EXPECT_EQ(Settings().rateUsPopupLevel, std::numeric_limits<int>::min());
}

TEST_F(RemoteConfigurationTest, ShadowsGoOffUnlessTheValueIsOne) {
    Node& camera = Node::Create("Camera");
    // The 2 tells a comparison with exactly 1 from a plain non-zero test. It comes right after 1,
    // so the shadows have to be switched off and not merely left off.
    for (const int value : {1, 2, 0}) {
        BraskKitGameConfig config;
        config.useShadows = value;
        RemoteConfiguration::Apply(config);
        EXPECT_EQ(Light::For(camera).shadows, value == 1 ? true : false) << value;
    }
}

TEST_F(RemoteConfigurationTest, EnumerationsAreTakenByTheirExactMemberName) {
    // The record below gets no name for this setting, and Auto has to come through Apply
    // unchanged.
    Settings().cuttingBoardCleanType = CuttingBoardCleanType::Auto;
    BraskKitGameConfig config;
    config.knifeCutMoveType = "New";
    // Case matters: "new" matches no member, so the setting ends at Default, as does the result
    // screen with the unknown "Fancy".
    config.knifeCleanMoveType = "new";
    config.doughBagMoveType = "New";
    config.decorationSelectionType = "DownAndSwipe";
    config.resultScreenType = "Fancy";
    RemoteConfiguration::Apply(config);
    EXPECT_EQ(Settings().knifeCutMoveType, MoverType::New);
    EXPECT_EQ(Settings().knifeCleanMoveType, MoverType::Default);
    EXPECT_EQ(Settings().doughBagMoveType, MoverType::New);
    EXPECT_EQ(Settings().cuttingBoardCleanType, CuttingBoardCleanType::Auto);
    EXPECT_EQ(Settings().decorationSelectionType, DecorationSelectionType::DownAndSwipe);
    EXPECT_EQ(Settings().resultScreenType, ResultScreenType::Default);
}

TEST_F(RemoteConfigurationTest, StartCoinsAreGrantedOnTheFirstLaunchOnly) {
    BraskKitGameConfig config;
    config.startCoinsCount = 250;
    RemoteConfiguration::Apply(config);
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 250);
    EXPECT_FALSE(StatisticsManager::Instance()->IsFirstLaunch().Value());
    // Moving the balance to 40 keeps the outcomes after the restart apart: 40 means it was kept,
    // 250 or 900 that coins were granted again. Save has to come before Restart, so that the next
    // session starts from the stored balance and launch flag.
    StatisticsManager::Instance()->CoinsCount().Set(40);
    CustomPrefs::Save();
    Restart();

    config.startCoinsCount = 900;
    RemoteConfiguration::Apply(config);
    EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 40);
}

TEST_F(RemoteConfigurationTest, TablesReachTheirReceiversInOrderAndOnlyOneRecipeSourceIsRead) {
    for (const std::string_view field : RemoteConfiguration::TableFields()) {
        // Fields that already have a receiver keep it, so their tables are delivered there and do
        // not show up in received.
        if (!RemoteConfiguration::HasReceiver(field)) Listen(field);
    }
    std::vector<bool> randomSwitch;
    RemoteConfiguration::SetUseRandomDataReceiver([&](bool on) { randomSwitch.push_back(on); });

    BraskKitGameConfig config;
    config.ingredientsSerializedString = R"({"data": [1]})";
    config.shopInfoSerializedString = "{}";
    config.costValuesSerializedString = "";
    config.unlockContentRoadSerializedString = R"({"data": [1, 2]})";
    config.randomDataSerializedString = R"({"data": []})";
    config.recipesSetsSerializedString = R"({"data": [3]})";
    // Only 1 selects the random source. With 2 the switch receives false and the recipe sets are
    // read, while the random data is passed over although its text is valid.
    config.useRandomRecipes = 2;
    RemoteConfiguration::Apply(config);
    // The order is that of Apply, not that of the assignments above: the ingredients are filled in
    // first and arrive last.
    EXPECT_THAT(received, ElementsAre("unlockContentRoadSerializedString:2", "shopInfoSerializedString:-1",
                                      "recipesSetsSerializedString:1", "ingredientsSerializedString:1"));
    EXPECT_THAT(randomSwitch, ElementsAre(false));

    // Only the deliveries are cleared. randomSwitch keeps its first entry, so the final check sees
    // one call per Apply: false, then true.
    received.clear();
    config.useRandomRecipes = 1;
    RemoteConfiguration::Apply(config);
    EXPECT_THAT(received, Contains("randomDataSerializedString:0"));
    EXPECT_THAT(received, testing::Not(Contains("recipesSetsSerializedString:1")));
    EXPECT_THAT(randomSwitch, ElementsAre(false, true));
}

TEST_F(RemoteConfigurationTest, ADamagedTextIsNamedAndSkippedAndTheRestIsApplied) {
    Listen("shopInfoSerializedString");
    Listen("costValuesSerializedString");
    Listen("ingredientsSerializedString");
    BraskKitGameConfig config;
    // Three kinds of damage follow: JSON that breaks off, JSON with a field of the wrong type, and
    // text that is no JSON. The broken-off table never reaches its receiver, whereas the wrongly
    // typed one arrives without data and is recorded as -1.
    config.shopInfoSerializedString = R"({"data": [1, )";
    config.costValuesSerializedString = R"({"data": "many"})";
    config.knifeRageSettingsSerializedString = "not json";
    config.ingredientsSerializedString = R"({"data": [5, 6]})";
    config.collectXReward = 8;
    RemoteConfiguration::Apply(config);

    EXPECT_TRUE(Warned("shopInfoSerializedString"));
    EXPECT_TRUE(Warned("knifeRageSettingsSerializedString"));
    // A field of the wrong type inside a table keeps its default; the table is applied.
    EXPECT_TRUE(Warned("costValuesSerializedString"));
    EXPECT_THAT(received, ElementsAre("costValuesSerializedString:-1", "ingredientsSerializedString:2"));
    EXPECT_EQ(Settings().collectXReward, 8);
}

TEST_F(RemoteConfigurationTest, TheKnifeTakesOnlyANonEmptyRageList) {
    // A recognisable entry to lose: the empty list sent below is valid JSON, yet it must not
    // replace this one.
    Settings().knifeRageSettings.rageSettings = {RageSettings{.cutCountToNextRage = 4}};
    BraskKitGameConfig config;
    config.knifeRageSettingsSerializedString = R"({"rageSettings": []})";
    RemoteConfiguration::Apply(config);
    ASSERT_EQ(Settings().knifeRageSettings.rageSettings.size(), 1u);
    EXPECT_EQ(Settings().knifeRageSettings.rageSettings[0].cutCountToNextRage, 4);

    // Each entry leaves something out, the first its curve and the second its cut count and force,
    // so partial entries must be accepted too. The new list replaces the old one as a whole, from
    // one entry to two.
    config.knifeRageSettingsSerializedString =
        R"({"rageSettings": [{"rageIndex": 0, "cutCountToNextRage": 6, "pushForce": 2},
                             {"rageIndex": 1, "rotateCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]})";
    RemoteConfiguration::Apply(config);
    ASSERT_EQ(Settings().knifeRageSettings.rageSettings.size(), 2u);
    EXPECT_EQ(Settings().knifeRageSettings.rageSettings[0].cutCountToNextRage, 6);
    EXPECT_FLOAT_EQ(Settings().knifeRageSettings.rageSettings[0].pushForce, 2);
    ASSERT_TRUE(Settings().knifeRageSettings.rageSettings[1].rotateCurve.has_value());
    EXPECT_FLOAT_EQ(Settings().knifeRageSettings.rageSettings[1].rotateCurve->Evaluate(1), 1);
}

/// Stands for the frying pan's recipe stage.
class PanStage final : public Asset, public IPanControllerStrategyHolder {
public:
    // Keeps every offer instead of acting on it, so a refused text shows as an empty list and an
    // accepted one can be inspected.
    void SetPanControllerStrategyInfo(PanControllerStrategyInfo info) override { received.push_back(info); }
    void Fields(Archive&) override {}
    std::vector<PanControllerStrategyInfo> received;
};

TEST_F(RemoteConfigurationTest, ThePanTakesTimingsOnlyWhenEveryTierHasSome) {
    // Apply reaches the stage through the settings; the test holds on to the concrete type to read
    // what was received.
    auto stage = std::make_shared<PanStage>();
    Settings().fryingPanRecipeStage = stage;
    // Each text lacks timings in a different place: no tier list, an empty one, a second tier with
    // empty descs, a null tier, a tier without descs. The third and fourth begin with a good tier,
    // so a single bad one refuses the whole text.
    const std::vector<std::string> refused{
        R"({"seed": 1})",
        R"({"seed": 1, "descInfos": []})",
        R"({"seed": 1, "descInfos": [{"startNumber": 0, "descs": [{}]}, {"startNumber": 5, "descs": []}]})",
        R"({"seed": 1, "descInfos": [{"startNumber": 0, "descs": [{}]}, null]})",
        R"({"seed": 1, "descInfos": [{"startNumber": 0}]})",
    };
    // The stage is shared by all rounds, so once a text is accepted the later rounds fail as well;
    // the first text reported is the one to look at.
    for (const std::string& text : refused) {
        BraskKitGameConfig config;
        config.panControllerStrategyInfoSerializedString = text;
        RemoteConfiguration::Apply(config);
        EXPECT_TRUE(stage->received.empty()) << text;
    }
    BraskKitGameConfig config;
    config.panControllerStrategyInfoSerializedString =
        R"({"seed": 3, "descInfos": [{"startNumber": 0, "descs": [{"generalDuration": 4}]}]})";
    RemoteConfiguration::Apply(config);
    ASSERT_EQ(stage->received.size(), 1u);
    EXPECT_EQ(stage->received[0].seed, 3);
    // The tier list, the tier and its descs can each be absent, hence the chain of dereferences.
    // The ASSERT on the size has to come first, since indexing an empty list is undefined.
    EXPECT_FLOAT_EQ((*stage->received[0].descInfos)[0]->descs->at(0).generalDuration, 4);
    // The accepted info is handed to the stage only; the one in the settings stays without tiers.
    EXPECT_FALSE(Settings().panControllerStrategyInfo.descInfos.has_value());
}

TEST(RemoteConfigurationStartTest, ABadRemoteFileStillLeadsToTheMainScene) {
    // Created before the driver, so it catches what is logged during start-up and can still be
    // read once the driver is gone.
    LogCapture log;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "/remote_bad_" + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the game starts. Two plain fields have the wrong type and two table texts are
    // damaged; the multiplier and the start coins are good and must still arrive.
    std::ofstream(folder + "/remote_config.json") << R"({"game_settings": {
        "collectXReward": "many", "gemsRewardMultiplier": 6, "knifeCutMoveType": 3,
        "shopInfoSerializedString": "{\"data\": [", "knifeRageSettingsSerializedString": "{\"rageSettings\": 5}",
        "startCoinsCount": 120}})";
    {
        // The driver lives in an inner block so that the game has ended before its data folder is
        // deleted.
        playtest::Driver driver({.dataFolder = folder});
        driver.Wait(3);
        EXPECT_EQ(Scene::Current().Name(), "SampleScene");
        // 3 is the record's default, which a field of the wrong type falls back to.
        EXPECT_EQ(GameSettings::Instance().collectXReward, 3);
        EXPECT_EQ(GameSettings::Instance().gemsRewardMultiplier, 6);
        EXPECT_EQ(StatisticsManager::Instance()->CoinsCount().Value(), 120);
        driver.Quit();
    }
    std::filesystem::remove_all(folder);
    for (const std::string field :
         {"collectXReward", "knifeCutMoveType", "shopInfoSerializedString", "knifeRageSettingsSerializedString"}) {
        EXPECT_THAT(log.warnings, Contains(HasSubstr(field)));
    }
}

}  // namespace
}  // namespace julienne
