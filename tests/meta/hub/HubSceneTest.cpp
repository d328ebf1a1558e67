/*
 * Checks how a hub's object levels travel between the stored record, the live objects and their
 * looks. The fixture builds a hub in code; waking it loads the record kept under its scene key,
 * and upgrades or the destruction of the hub write it back. Each object's parts start at a scale
 * that neither end of their animation uses, so a test can tell an untouched part from one set to a
 * level. The record has to be stored before the hub is made, because nothing here loads it later.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "foundation/prefs/CustomPrefs.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubScene.h"
#include "meta/hub/HubSceneSerialization.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

/// A hub of small objects, each level a part that grows in; built as a template would, so the load runs on creation.
class HubSceneTest : public EngineTest {
protected:
    struct Object {
        std::string key;
        int levels;
    };

    HubScene& MakeHub(const std::string& sceneKey, const std::vector<Object>& objects) {
        // Kept dormant until the key, the objects and their levels are in place. If it woke
        // sooner, the load would run on a hub that is still incomplete.
        Node& root = Node::CreateDormant("Hub");
        HubScene& hub = root.Add<HubScene>();
        hub.sceneKey = sceneKey;
        for (const Object& object : objects) {
            Node& node = root.AddChild(object.key);
            HubContent& content = node.Add<HubContent>();
            content.itemKey = object.key;
            for (int i = 0; i < object.levels; ++i) {
                Node& part = node.AddChild("Part" + std::to_string(i));
                // With 0 for a level not reached and 1 for a finished one, 0.5 proves that the
                // load left the part alone.
                part.SetLocalScale(0.5f);  // authored neither grown nor shrunk
                HubContent::UpgradeLevel level;
                // Grows the part from 0 to 1 in 0.2 seconds, so the waits of half a second below
                // outlast it.
                level.upgradeAnimation = &Timeline(node).On(part).Scale(0.2f, 0, 1).Get();
                // The key and index are copied because the event fires long after this loop has
                // ended. Index i belongs to the step from level i to i + 1, so building the lamp
                // records "lamp0".
                level.onUpgradeEvent.AddAuthored(
                    &content, [this, key = object.key, i] { events.push_back(key + std::to_string(i)); });
                content.upgradeLevels.push_back(std::move(level));
            }
            // The order here is the index that Content takes and also the order of entries in the
            // written record.
            hub.hubContents.emplace_back(&content);
        }
        root.Wake();
        return hub;
    }
    static float PartScale(HubContent& content, int part) {
        return content.GetNode().Find("Part" + std::to_string(part))->LocalScale().x;
    }
    static HubContent& Content(HubScene& hub, int index) { return *hub.hubContents.at(static_cast<size_t>(index)); }
    // The fallback tells a record that was never written from one that was written with no
    // entries.
    static std::string Record(const std::string& sceneKey) {
        return CustomPrefs::GetString(HubScene::PrefsKey(sceneKey), "<none>");
    }

    std::vector<std::string> events;
};

TEST_F(HubSceneTest, AFirstVisitStartsEveryObjectAtLevelZeroAndLeavingWritesThemAll) {
    HubScene& hub = MakeHub("cafe", {{"lamp", 3}, {"sofa", 2}});
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Content(hub, i).CurrentLevel(), 0);
        EXPECT_FLOAT_EQ(PartScale(Content(hub, i), 0), 0) << "the begin state of every level";
    }
    EXPECT_FALSE(Content(hub, 0).IsOpen());
    EXPECT_EQ(Content(hub, 0).MaxLevel(), 3);
    hub.GetNode().Destroy();
    Step();
    EXPECT_EQ(Record("cafe"),
              R"({"contentsData":[{"contentKey":"lamp","contentLevel":0},{"contentKey":"sofa","contentLevel":0}]})");
}

TEST_F(HubSceneTest, AStoredRecordSetsLevelsAndLooksWithoutEvents) {
    // Unknown keys are skipped, a later entry for a key wins, null entries and levels past the last are taken.
    CustomPrefs::SetString(HubScene::PrefsKey("cafe"),
                           R"({"contentsData":[{"contentKey":"lamp","contentLevel":1},null,)"
                           R"({"contentKey":"ghost","contentLevel":2},{"contentKey":"lamp","contentLevel":2},)"
                           R"({"contentKey":"sofa","contentLevel":7}]})");
    // Traced for the lamp: its entries say 1 and then 2, so it ends at 2 with parts 0 and 1 grown
    // and part 2 at 0.
    HubScene& hub = MakeHub("cafe", {{"lamp", 3}, {"sofa", 2}, {"rug", 2}});
    HubContent& lamp = Content(hub, 0);
    HubContent& sofa = Content(hub, 1);
    HubContent& rug = Content(hub, 2);
    EXPECT_EQ(lamp.CurrentLevel(), 2);
    EXPECT_FLOAT_EQ(PartScale(lamp, 0), 1);
    EXPECT_FLOAT_EQ(PartScale(lamp, 1), 1);
    EXPECT_FLOAT_EQ(PartScale(lamp, 2), 0);
    // The sofa has two levels but keeps the stored 7, so a record is not cut down to what the hub
    // now offers.
    EXPECT_EQ(sofa.CurrentLevel(), 7);
    EXPECT_TRUE(sofa.IsOpen());
    EXPECT_FLOAT_EQ(PartScale(sofa, 1), 1);
    // An object added after the save is not in the record: it stays as authored and is written next time.
    EXPECT_EQ(rug.CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(PartScale(rug, 0), 0.5f);
    // Loading puts the parts at their end state without playing the levels again, so their events
    // stay silent.
    EXPECT_TRUE(events.empty());
    // The text is made from the hub's objects and not from the loaded record: the ghost and the
    // null entry are gone, and the rug is there.
    EXPECT_EQ(HubSceneSerialization::CreateSerializeString(hub),
              R"({"contentsData":[{"contentKey":"lamp","contentLevel":2},{"contentKey":"sofa","contentLevel":7},)"
              R"({"contentKey":"rug","contentLevel":0}]})");
}

TEST_F(HubSceneTest, AnEmptyRecordChangesNothingAndAnUnreadableOneIsReported) {
    CustomPrefs::SetString(HubScene::PrefsKey("empty"), R"({"contentsData":[]})");
    // A record that exists but is empty differs from no record at all: on a first visit the parts
    // go to 0, while here they stay at 0.5.
    HubScene& empty = MakeHub("empty", {{"lamp", 2}});
    EXPECT_EQ(Content(empty, 0).CurrentLevel(), 0);
    EXPECT_FLOAT_EQ(PartScale(Content(empty, 0), 0), 0.5f) << "not even initialised to level 0";

    CustomPrefs::SetString(HubScene::PrefsKey("broken"), R"({"contentsData":[{"contentKey":)");
    HubScene& broken = MakeHub("broken", {{"lamp", 2}});
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_FLOAT_EQ(PartScale(Content(broken, 0), 0), 0.5f);
    // Well-formed JSON, but with an array at the top where an object is expected. TakeErrors
    // emptied the log above, so the next count holds this failure alone.
    EXPECT_FALSE(HubSceneSerialization::Deserialize(broken, "[1,2]"));
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(HubSceneTest, UpgradesPlayEachNewLevelAndAreStoredAtOnceUnderTheirOwnHub) {
    HubScene& cafe = MakeHub("cafe", {{"lamp", 2}});
    // Both hubs use the key "lamp", so only the scene key keeps their records apart.
    HubScene& bar = MakeHub("bar", {{"lamp", 2}});
    HubContent& lamp = Content(cafe, 0);
    lamp.Open(OpenItemMethodType::SoftMoney);
    // Written before the hub closes, so that quitting inside it keeps what was paid for.
    EXPECT_EQ(Record("cafe"), R"({"contentsData":[{"contentKey":"lamp","contentLevel":1}]})");
    // Making a hub writes nothing, and the café's upgrade has not touched this record.
    EXPECT_EQ(Record("bar"), "<none>");
    Wait(0.5f);
    EXPECT_FLOAT_EQ(PartScale(lamp, 0), 1);
    EXPECT_FLOAT_EQ(PartScale(lamp, 1), 0);
    // From level 1 this asks for five more, giving 6, but just one level is left to play: the
    // events gain "lamp1" and nothing else.
    lamp.Upgrade(5);
    EXPECT_EQ(lamp.CurrentLevel(), 6) << "the level rises past the last";
    EXPECT_EQ(events, (std::vector<std::string>{"lamp0", "lamp1"}));
    Wait(0.5f);
    EXPECT_FLOAT_EQ(PartScale(lamp, 1), 1);
    lamp.Upgrade(1);
    EXPECT_EQ(events.size(), 2u) << "nothing is left to play at the last level";
    EXPECT_EQ(lamp.CurrentLevel(), 7);
    bar.GetNode().Destroy();
    cafe.GetNode().Destroy();
    Step();
    EXPECT_EQ(Record("bar"), R"({"contentsData":[{"contentKey":"lamp","contentLevel":0}]})");
    EXPECT_EQ(Record("cafe"), R"({"contentsData":[{"contentKey":"lamp","contentLevel":7}]})");
}

}  // namespace
}  // namespace julienne
