/*
 * Checks pools of ordinary C++ objects, which PoolManager keeps one per type and hands out as
 * shared pointers. Objects go back through Push or, for the poolable lists, through their own
 * ReturnToPool, and the manager's tick trims them as it does other pools. The tests cover reuse,
 * returns that must be ignored, and ticking after a pool has been deleted.
 */
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/PoolableList.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

// Has no pooling base or hooks, which shows that a type pool asks for neither.
struct Splitter {
    int uses = 0;
};

using TypePoolTest = EngineTest;

TEST_F(TypePoolTest, AListComesBackEmptyWithItsCapacity) {
    Pool<PoolableVector3List>* pool = PoolManager::Instance()->GetTypePool<PoolableVector3List>();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(PoolManager::Instance()->GetTypePool<PoolableVector3List>(), pool);

    std::shared_ptr<PoolableVector3List> list = pool->Pop();
    EXPECT_EQ(list->CurrentPool(), pool);
    for (int i = 0; i < 100; ++i) list->push_back({1, 2, 3});
    PoolableVector3List* raw = list.get();
    list->ReturnToPool();
    // The second return is ignored, leaving a count of 1. After the reset below, the pool's own
    // share keeps the list alive, so the address can be compared later.
    list->ReturnToPool();
    list.reset();
    EXPECT_EQ(pool->Count(), 1);

    std::shared_ptr<PoolableVector3List> again = pool->Pop();
    EXPECT_EQ(again.get(), raw);
    EXPECT_TRUE(again->empty());
    // Contents are cleared but the memory stays, so refilling with up to 100 elements needs no new
    // allocation.
    EXPECT_GE(again->capacity(), 100u);

    PoolableIntList outside;
    // A list that no pool handed out has no current pool, and returning it does nothing.
    outside.ReturnToPool();
    EXPECT_EQ(outside.CurrentPool(), nullptr);
}

TEST_F(TypePoolTest, NothingIsStoredWhileTheGameIsNotPlaying) {
    Pool<PoolableIntList>* pool = PoolManager::Instance()->GetTypePool<PoolableIntList>();
    std::shared_ptr<PoolableIntList> list = pool->Pop();
    Application::Current().isPlaying = false;
    list->ReturnToPool();
    Application::Current().isPlaying = true;
    EXPECT_EQ(pool->Count(), 0);
}

TEST_F(TypePoolTest, TheManagerTicksAPoolMadeAfterAnotherWasDeleted) {
    PoolManager& manager = *PoolManager::Instance();
    Pool<Splitter>* first = manager.GetTypePool<Splitter>();
    // Lets the manager tick the first pool before it is deleted, so the second is added to a
    // manager whose tick has already run. Its three objects vanish only if that tick reaches it.
    first->Push(first->Pop());
    Step();
    manager.DeletePool<Splitter>();
    Pool<PoolableFloatList>* second = manager.GetTypePool<PoolableFloatList>();
    EXPECT_EQ(manager.Count(), 1);
    for (int i = 0; i < 3; ++i) second->Push(std::make_shared<PoolableFloatList>());
    Wait(4.5f);
    EXPECT_EQ(second->Count(), 0);
}

TEST_F(TypePoolTest, APoolOfPlainObjectsPrewarmsAndTrims) {
    PoolSettings settings;
    settings.SetPrewarm(true);
    settings.SetMinItems(2);
    settings.SetThreshold(3);
    Pool<Splitter>* pool = PoolManager::Instance()->CreateTypePool<Splitter>(settings);
    EXPECT_EQ(pool->Count(), 2);
    for (int i = 0; i < 3; ++i) pool->Push(std::make_shared<Splitter>());
    EXPECT_EQ(pool->Count(), 5);
    // Time enough for four removals, yet only two happen: trimming goes from 5 down to the
    // threshold of 3, not to the minimum of 2 that the prewarm filled.
    Wait(4.5f);
    EXPECT_EQ(pool->Count(), 3);
}

}  // namespace
}  // namespace julienne
