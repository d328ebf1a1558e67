/*
 * Checks pools that build nodes from templates at once, within the call. Pop hands out a stored
 * node or makes a new one, Push switches the node off and keeps it under the pool's own node, and
 * a timed tick trims or tops up the store as PoolSettings asks. The pools are mostly created
 * through PoolManager, whose lookup, naming and deletion are covered too. A small counting
 * component on the template shows when a node is told of either move.
 */
#include <gmock/gmock.h>

#include "engine/scene/Template.h"
#include "foundation/pool/PoolExtension.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "foundation/pool/TemplatePoolableObject.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Counts what the pool tells it.
class Pooled final : public Component, public IPoolable {
public:
    // Counters rather than flags, so that a test can tell one notification from two.
    void OnBeforePush() override { ++pushes; }
    void OnAfterPop() override { ++pops; }
    int pushes = 0, pops = 0;
};

class TemplatePoolTest : public EngineTest {
protected:
    // An empty list is replaced by the Item template, so a pool that really has no templates must
    // be made through the manager directly. The fixed name "items" is what the debug lines and the
    // lookup by name rely on.
    TemplatePool& MakePool(PoolSettings settings, std::vector<Template> templates = {}) {
        if (templates.empty()) templates = {item};
        TemplatePool* pool = manager.CreateTemplatePool("items", settings, std::move(templates));
        EXPECT_NE(pool, nullptr);
        return *pool;
    }

    // The component is added while the node is built, so each Item brings its own counters. The
    // position away from the origin makes it visible whether placement keeps it.
    Template item = Template::Register("Item", [](Node& root) {
        root.SetLocalPosition({1, 2, 3});
        root.Add<Pooled>();
    });
    PoolManager& manager = *PoolManager::Instance();
};

TEST_F(TemplatePoolTest, PopPlacesUnderTheParentAndPushStoresSwitchedOff) {
    TemplatePool& pool = MakePool({});
    Node& parent = Node::Create("parent");
    parent.SetPosition({10, 0, 0});

    Node* object = pool.Pop(&parent);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Name(), "Item");
    EXPECT_EQ(object->Parent(), &parent);
    // The parent stands at x = 10, so keeping the local position would give (11, 2, 3). The
    // template's position is applied in world space instead.
    EXPECT_EQ(object->Position(), Vector3(1, 2, 3));
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->Get<Pooled>()->pops, 1);
    ASSERT_NE(object->Get<TemplatePoolableObject>(), nullptr);
    // This component ties the node to its pool, which lets the node be returned below without
    // naming the pool.
    EXPECT_EQ(object->Get<TemplatePoolableObject>()->Pool(), &pool);

    object->SetPosition({4, 4, 4});
    PoolExtension::ReturnToPoolOrDestroy(*object);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(object->Parent(), &pool.GetNode());
    EXPECT_FALSE(object->ActiveSelf());
    // Moving under the pool's node keeps the world position; nothing is reset on the way into the
    // store.
    EXPECT_EQ(object->Position(), Vector3(4, 4, 4));
    EXPECT_EQ(object->Get<Pooled>()->pushes, 1);

    EXPECT_EQ(pool.Pop(nullptr), object);
    EXPECT_EQ(object->Parent(), nullptr);
    EXPECT_EQ(pool.Count(), 0);
}

TEST_F(TemplatePoolTest, ANodeIsStoredOnceAndADestroyedOneIsSkipped) {
    TemplatePool& pool = MakePool({});
    Node* first = pool.Pop(nullptr);
    Node* second = pool.Pop(nullptr);
    pool.Push(first);
    // The repeated push is ignored: the node is neither stored nor notified twice. Otherwise two
    // later pops could hand the same node to two users.
    pool.Push(first);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(first->Get<Pooled>()->pushes, 1);

    pool.Push(second);
    // Destroyed while stored. The count leaves it out, and the next Pop passes over it to reach
    // the second node; the Pop after that finds the store empty and makes a new one.
    first->Destroy();
    Step();
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Pop(nullptr), second);
    Node* fresh = pool.Pop(nullptr);
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, second);
}

TEST_F(TemplatePoolTest, DefaultSettingsGiveBackOneStoredNodePerSecond) {
    TemplatePool& pool = MakePool({});
    std::vector<Node*> objects{pool.Pop(nullptr), pool.Pop(nullptr), pool.Pop(nullptr)};
    for (Node* object : objects) pool.Push(object);
    // Just short of the first one-second period, so nothing has been trimmed yet. The next wait
    // brings the total to 4.1 seconds, enough for three removals.
    Wait(0.9f);
    EXPECT_EQ(pool.Count(), 3);
    Wait(3.2f);
    EXPECT_EQ(pool.Count(), 0);
    // Trimmed nodes are destroyed, not merely dropped from the store.
    EXPECT_EQ(Node::FindInScene("Item"), nullptr);
}

TEST_F(TemplatePoolTest, SpeedZeroNeverTrims) {
    PoolSettings settings;
    // Zero switches the timed work off instead of making it immediate; at the default speed the
    // stored node would be gone within these three seconds.
    settings.SetSpeed(0);
    TemplatePool& pool = MakePool(settings);
    pool.Push(pool.Pop(nullptr));
    Wait(3);
    EXPECT_EQ(pool.Count(), 1);
}

TEST_F(TemplatePoolTest, APrewarmedPoolFillsAtOnceAndTopsUpAPeriodAtATime) {
    PoolSettings settings;
    settings.SetPrewarm(true);
    settings.SetMinItems(4);
    settings.SetThreshold(4);
    TemplatePool& pool = MakePool(settings);
    // Template pools prewarm inside the creating call, so all four are there before a single frame
    // has passed.
    EXPECT_EQ(pool.Count(), 4);
    Node* object = pool.Pop(nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->IsChildOf(&pool.GetNode()));
    pool.Pop(nullptr);
    EXPECT_EQ(pool.Count(), 2);
    Wait(2.05f);
    // Two were taken, leaving 2, and one comes back per period. The lower bound allows for where
    // in its period the timer stood; after 3.55 seconds in all the store is back at 4.
    EXPECT_GE(pool.Count(), 3);
    Wait(1.5f);
    EXPECT_EQ(pool.Count(), 4);
}

TEST_F(TemplatePoolTest, APrewarmedPoolWithoutTemplatesStaysEmpty) {
    PoolSettings settings;
    settings.SetPrewarm(true);
    settings.SetMinItems(3);
    TemplatePool* pool = manager.CreateTemplatePool("empty", settings, {});
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Count(), 0);
    EXPECT_EQ(pool->Pop(nullptr), nullptr);
    // Gives the timed top-up a chance to run as well; without a template it adds nothing, not even
    // empty entries.
    Wait(2);
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(TemplatePoolTest, WithoutAutoCreationNothingIsMadeOrLogged) {
    PoolSettings settings;
    settings.SetAutoCreate(false);
    // Debug is on so that any creation or pop would leave a line. The empty log then shows that
    // the refused Pop did neither.
    settings.SetDebug(true);
    TemplatePool& pool = MakePool(settings);
    EXPECT_EQ(pool.Pop(nullptr), nullptr);
    EXPECT_THAT(log.infos, IsEmpty());

    // This switch concerns the making of pools, not of nodes: an unknown name gives null even when
    // templates are supplied, while an existing pool is still found without them.
    manager.SetAutoCreatePools(false);
    EXPECT_EQ(manager.GetTemplatePool("unknown", {item}), nullptr);
    EXPECT_EQ(manager.GetTemplatePool("items", {}), &pool);
}

TEST_F(TemplatePoolTest, DebugLinesNameThePoolAndItsCount) {
    PoolSettings settings;
    settings.SetDebug(true);
    TemplatePool& pool = MakePool(settings);
    Node* object = pool.Pop(nullptr);
    pool.Push(object);
    // The first Pop logs the creation and then the pop, both with nothing in store. The push line
    // also says 0 because it is written before the node is added.
    EXPECT_THAT(log.infos, testing::ElementsAre("[items] (0 items) Auto create item", "[items] (0 items) Pop Item",
                                                "[items] (0 items) Push Item"));
}

TEST_F(TemplatePoolTest, SettingsClampTheirNumbers) {
    PoolSettings settings;
    settings.SetMinItems(5);
    // The threshold may not lie below the minimum, so 2 is raised to 5.
    settings.SetThreshold(2);
    EXPECT_EQ(settings.Threshold(), 5);
    // The negative minimum becomes 0. Lowering it does not pull the threshold down again, which is
    // why the copy still reports 5.
    settings.SetMinItems(-3);
    EXPECT_EQ(settings.MinItems(), 0);
    settings.SetSpeed(-1);
    EXPECT_EQ(settings.Speed(), 0);
    settings.SetAutoEnableDisable(false);
    const PoolSettings copy(settings);
    EXPECT_FALSE(copy.AutoEnableDisable());
    EXPECT_EQ(copy.Threshold(), 5);
}

TEST_F(TemplatePoolTest, PoolsOnTheManagersNodeGetUniqueIdentifiers) {
    // The pools are added to the node directly, so nothing checks their names until Initialize
    // collects them. The first keeps "twin" and the others get the lowest free number.
    for (int i = 0; i < 3; ++i) manager.GetNode().Add<TemplatePool>().SetIdentifier("twin");
    manager.Initialize();
    EXPECT_TRUE(manager.HasTemplatePool("twin"));
    EXPECT_TRUE(manager.HasTemplatePool("twin1"));
    EXPECT_TRUE(manager.HasTemplatePool("twin2"));
    EXPECT_EQ(manager.GetUniqueIdentifier("twin"), "twin3");
    // The search also covers the numbered names, and DeletePools follows the same rule: deleting
    // "twin" removes "twin1" with it.
    EXPECT_EQ(manager.FindPools("twin").size(), 3u);
    manager.DeletePools("twin");
    EXPECT_FALSE(manager.HasTemplatePool("twin1"));
}

TEST_F(TemplatePoolTest, ReturningWithoutAPoolDestroysOrLeavesTheNode) {
    Node& plain = Node::Create("plain");
    PoolExtension::ReturnToPoolOrDestroy(plain);
    // A node that never came from a pool has nowhere to go back to, so it is marked for
    // destruction at once.
    EXPECT_TRUE(plain.IsDoomed());

    TemplatePool& pool = MakePool({});
    Node* object = pool.Pop(nullptr);
    // The pool goes while its node is out. Returning the node later neither destroys nor moves it,
    // so whoever holds it stays responsible for it.
    manager.DeletePool(pool);
    Step();
    PoolExtension::ReturnToPoolOrDestroy(*object);
    EXPECT_FALSE(object->IsDoomed());
    EXPECT_EQ(object->Parent(), nullptr);
}

}  // namespace
}  // namespace julienne
