/*
 * Exercises pools and containers whose nodes are made asynchronously from asset references, so the
 * tests step frames or wait until a node is delivered. The fixture registers a single template,
 * Crate, and the tests follow it from request to callback, into storage and on to its destruction.
 * AsyncAssets::HeldLoads shows whether the load behind the nodes is still held, and the spawner's
 * map from reference to spawned nodes shows which instances count towards it.
 */
#include <gmock/gmock.h>

#include "foundation/pool/AssetRefObjectContainer.h"
#include "foundation/pool/AssetRefPool.h"
#include "foundation/pool/NotifyOnDestroy.h"
#include "foundation/pool/PoolManager.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::Contains;
using testing::ElementsAre;

class AssetRefPoolTest : public EngineTest {
protected:
    // Matches the whole log line, so the result is the number of times the last Crate instance of
    // a container was seen to go.
    int RemovedLines() const { return static_cast<int>(std::ranges::count(log.infos, "Removed all Crate")); }

    AssetReference crate{Template::Register("Crate", [](Node&) {})};
    PoolManager& manager = *PoolManager::Instance();
    Node& owner = Node::Create("owner");
};

TEST_F(AssetRefPoolTest, APopFromAnEmptyPoolArrivesLaterUnderTheParent) {
    AssetRefPool* pool = manager.GetAssetRefPool("crates", {crate});
    ASSERT_NE(pool, nullptr);
    // The name is taken by a pool of asset references, and a lookup for a template pool does not
    // hand that one out.
    EXPECT_EQ(manager.GetTemplatePool("crates", {}), nullptr);
    Node& parent = Node::Create("parent");
    std::vector<Node*> delivered;
    pool->Pop(&parent)->AddListener(&owner, [&](Node* node) { delivered.push_back(node); });
    // Pop returns its callback object before any node exists, so the listener is in place well
    // ahead of the delivery.
    EXPECT_TRUE(delivered.empty());
    EXPECT_TRUE(WaitUntil([&] { return !delivered.empty(); }, 1));
    ASSERT_NE(delivered[0], nullptr);
    EXPECT_EQ(delivered[0]->Parent(), &parent);
    EXPECT_TRUE(delivered[0]->ActiveSelf());
    EXPECT_NE(delivered[0]->Get<AssetRefPoolableObject>(), nullptr);
    EXPECT_EQ(AsyncAssets::HeldLoads("Crate"), 1);
}

TEST_F(AssetRefPoolTest, AStoredNodeReachesAListenerAddedAfterThePop) {
    PoolSettings settings;
    settings.SetPrewarm(true);
    settings.SetMinItems(3);
    settings.SetThreshold(3);
    AssetRefPool* pool = manager.CreateAssetRefPool("crates", settings, {crate});
    EXPECT_EQ(pool->Count(), 0);
    // The start repeats the prewarm before the first three have arrived, so six come; the surplus is trimmed later.
    Step(5);
    EXPECT_EQ(pool->Count(), 6);
    for (const Ref<Node>& stored : pool->Spawner().SpawnedAssets().at(crate)) EXPECT_FALSE(stored->ActiveSelf());
    // With the threshold at 3 and the default pace of one node per second, the surplus of three is
    // gone after about three seconds. The remaining wait shows that trimming stops at 3.
    Wait(4.5f);
    EXPECT_EQ(pool->Count(), 3);

    const AssetRefPoolCallbackPtr callback = pool->Pop(nullptr);
    EXPECT_EQ(pool->Count(), 2);
    std::vector<Node*> delivered;
    // The node was taken from the store during Pop, so the late listener is called inside
    // AddListener; no step is needed before the size check.
    callback->AddListener(&owner, [&](Node* node) { delivered.push_back(node); });
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(delivered[0]->ActiveSelf());
}

TEST_F(AssetRefPoolTest, TheLastInstanceOfAReferenceReleasesItsLoad) {
    AssetRefObjectContainer container({crate});
    for (int i = 0; i < 3; ++i) container.CreateAsset();
    ASSERT_TRUE(WaitUntil(
        [&] {
            // The key appears only once a spawn has arrived, and at() throws on a missing key, so
            // contains() has to come first.
            return container.Spawner().SpawnedAssets().contains(crate) &&
                   container.Spawner().SpawnedAssets().at(crate).size() == 3;
        },
        1));
    // Each spawn loads anew and replaces the handle before; the replaced ones are given up.
    EXPECT_EQ(AsyncAssets::HeldLoads("Crate"), 1);

    // A copy, so that the three nodes stay reachable by index whatever the container does to its
    // own list as they go.
    std::vector<Ref<Node>> instances = container.Spawner().SpawnedAssets().at(crate);
    instances[0]->Destroy();
    instances[1]->Destroy();
    Step();
    EXPECT_EQ(RemovedLines(), 0);
    EXPECT_EQ(AsyncAssets::HeldLoads("Crate"), 1);
    instances[2]->Destroy();
    Step();
    EXPECT_EQ(RemovedLines(), 1);
    EXPECT_EQ(AsyncAssets::HeldLoads("Crate"), 0);
    EXPECT_TRUE(container.Spawner().AsyncOperationHandles().empty());
}

TEST_F(AssetRefPoolTest, AFailedInstantiationCompletesWithNone) {
    AssetRefObjectContainer container;
    std::vector<Node*> delivered;
    bool completed = false;
    container.LoadAndSpawn(AssetReference{Template::Named("Missing")}, [&](Node* node) {
        completed = true;
        delivered.push_back(node);
    });
    EXPECT_TRUE(WaitUntil([&] { return completed; }, 1));
    // A failure still calls back exactly once, with null, so a waiting caller can tell it from a
    // load that is still running.
    EXPECT_THAT(delivered, ElementsAre(nullptr));
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(AssetRefPoolTest, AContainerThatIsGoneHearsNothingAndHoldsNothing) {
    auto container = std::make_unique<AssetRefObjectContainer>(std::vector<AssetReference>{crate});
    int completions = 0;
    container->LoadAndSpawn(crate, [&](Node*) { ++completions; });
    Step(3);
    ASSERT_EQ(completions, 1);
    Ref<Node> instance = container->Spawner().SpawnedAssets().at(crate).front();
    // This second load is still under way when the container goes. Its callback must stay silent,
    // which keeps completions at 1, and its handle must be given up at once along with that of the
    // first.
    container->LoadAndSpawn(crate, [&](Node*) { ++completions; });
    container.reset();
    EXPECT_EQ(AsyncAssets::HeldLoads("Crate"), 0);
    instance->Destroy();
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(RemovedLines(), 0);
}

TEST_F(AssetRefPoolTest, WithoutReferencesNothingIsMade) {
    AssetRefPool* pool = manager.CreateAssetRefPool("none", std::nullopt, {});
    bool called = false;
    pool->Create([&](Node*) { called = true; });
    // Pop still returns a callback object that can be listened to, but it never fires. This
    // differs from a failed load, which completes with null.
    pool->Pop(nullptr)->AddListener(&owner, [&](Node*) { called = true; });
    Step(3);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace julienne
