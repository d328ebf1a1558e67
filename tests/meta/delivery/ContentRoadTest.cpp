/*
 * Feeds JSON texts to the content road, the list of days on which items unlock, and checks what
 * the manager keeps of them. Keys in the text are matched against the manager's catalogue, so both
 * items must be in it before a text is applied. The last tests cover box look-up by item and the
 * stored open flag.
 */
#include <gtest/gtest.h>

#include "foundation/prefs/CustomPrefs.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "kit/BraskKitGameConfig.h"
#include "meta/delivery/ContentManager.h"
#include "meta/delivery/DeliverySetup.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

// Each call makes a new object, so two items with equal key and type are still different pointers.
// The box look-up test relies on that.
std::shared_ptr<ContentItem> Item(std::string key, ContentItemType type) {
    auto item = std::make_shared<ContentItem>();
    item->itemKey = std::move(key);
    item->itemType = type;
    return item;
}

class ContentRoadTest : public EngineTest {
protected:
    // The road starts with day 7 alone, a number that no text in these tests uses. Finding 7
    // afterwards proves that the old road was left in place.
    void SetUp() override {
        InstallDelivery();
        ContentManager& manager = Manager();
        manager.contentItems = {fryer, blender};
        manager.unlockContentRoad = UnlockContentRoad{{{7, {blender}}}};
    }
    static ContentManager& Manager() { return ContentManager::Instance(); }
    /// Applies the text as the remote configuration does at start-up.
    static void ApplyRemote(std::string text) {
        BraskKitGameConfig config;
        config.unlockContentRoadSerializedString = std::move(text);
        RemoteConfiguration::Apply(config);
    }
    static std::vector<int> DayNumbers() {
        std::vector<int> numbers;
        for (const UnlockContentRoad::Day& day : Manager().unlockContentRoad.days) numbers.push_back(day.dayNumber);
        return numbers;
    }

    std::shared_ptr<ContentItem> fryer = Item("fryer", ContentItemType::FryingPan);
    std::shared_ptr<ContentItem> blender = Item("blender", ContentItemType::Blender);
};

TEST_F(ContentRoadTest, IdentificationKeyUsesTheKindsMemberName) {
    EXPECT_EQ(fryer->IdentificationKey(), "fryer_FryingPan");
    EXPECT_EQ(Item("oven", ContentItemType::Baker)->IdentificationKey(), "oven_Baker");
}

// A missing, null or empty day list is treated like broken JSON or an empty text: the current road
// stays.
TEST_F(ContentRoadTest, RemoteRecordWithoutDaysIsRefused) {
    for (const char* text : {R"({"days":[]})", R"({})", R"({"days":null})", "not json", ""}) {
        ApplyRemote(text);
        EXPECT_EQ(DayNumbers(), std::vector<int>{7}) << text;
    }
}

// Days keep the order of the text, so 5 comes before 2, and a key given twice unlocks its item
// twice. Keys match by exact case. Null, empty and unknown ones are dropped, and a day left with
// no items goes too.
TEST_F(ContentRoadTest, RemoteRecordReplacesTheRoadKeepingOrderAndDroppingUnknownKeys) {
    ApplyRemote(R"({"days":[{"dayNumber":5,"unlockedItemsKeys":["fryer_FryingPan","fryer_FryingPan"]},
                            {"dayNumber":9,"unlockedItemsKeys":["fryer_fryingpan",""]},
                            {"dayNumber":2,"unlockedItemsKeys":[null,"blender_Blender","nothing_Baker"]}]})");
    const UnlockContentRoad& road = Manager().unlockContentRoad;
    // Day 9 names only a wrongly cased key and an empty one, so it goes.
    EXPECT_EQ(DayNumbers(), (std::vector<int>{5, 2}));
    ASSERT_EQ(road.days.size(), 2u);
    EXPECT_EQ(road.days[0].unlockedItems, (std::vector<std::shared_ptr<ContentItem>>{fryer, fryer}));
    const std::optional<UnlockContentRoad::Day> two = road.TryGetDay(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->unlockedItems, std::vector<std::shared_ptr<ContentItem>>{blender});
    EXPECT_FALSE(road.TryGetDay(9));
}

// Unlike a record without days, this one is accepted. Its only day loses both keys and is dropped,
// so the old road gives way to an empty one.
TEST_F(ContentRoadTest, RemoteRecordWhoseKeysAllMissGivesAnEmptyRoad) {
    ApplyRemote(R"({"days":[{"dayNumber":3,"unlockedItemsKeys":["","stove_None"]}]})");
    EXPECT_TRUE(Manager().unlockContentRoad.days.empty());
}

TEST_F(ContentRoadTest, WireFormRoundTripsThroughTheAuthoringText) {
    Manager().unlockContentRoad = UnlockContentRoad{{{3, {fryer}}, {4, {}}}};
    Manager().SerializeRecipes();
    EXPECT_EQ(
        Manager().unlockContentRoadSerializedString,
        R"({"days":[{"dayNumber":3,"unlockedItemsKeys":["fryer_FryingPan"]},{"dayNumber":4,"unlockedItemsKeys":[]}]})");
    // Clearing the road first means that day 3 can only have come back from the text.
    Manager().unlockContentRoad = {};
    Manager().DeserializeRecipes();
    // The empty day is written but not kept on reading.
    EXPECT_EQ(DayNumbers(), std::vector<int>{3});
}

TEST_F(ContentRoadTest, BoxLookupNeedsTheSameItemAndASetBox) {
    const Template box = Template::Register("Test.Box", [](Node&) {});
    Manager().contentItemsDescs = {{fryer, {}}, {blender, box}};
    // Starts out set, so the failed look-up must clear it rather than merely leave it alone. The
    // fryer is listed, but with an unset box, and that counts as not found.
    Template found = box;
    EXPECT_FALSE(Manager().TryGetContentBox(fryer.get(), found));
    EXPECT_FALSE(found);
    // Same key and type as the listed blender but another object, so it does not match.
    EXPECT_FALSE(Manager().TryGetContentBox(Item("blender", ContentItemType::Blender).get(), found));
    ASSERT_TRUE(Manager().TryGetContentBox(blender.get(), found));
    EXPECT_EQ(found, box);
}

TEST_F(ContentRoadTest, OpenFlagDefaultsUntilStored) {
    fryer->isDefaultOpen = true;
    EXPECT_TRUE(fryer->IsOpen());
    fryer->SetIsOpen(false);
    EXPECT_FALSE(fryer->IsOpen());
    // The flag is stored under the identification key plus "_is_open". The fallback passed here is
    // true, so reading false proves that a value was saved.
    EXPECT_FALSE(CustomPrefs::GetBool("fryer_FryingPan_is_open", true));
}

}  // namespace
}  // namespace julienne
