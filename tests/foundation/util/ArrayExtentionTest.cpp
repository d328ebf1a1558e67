/*
 * Checks list helpers, weighted picks and identifier registries, and above all how they use the
 * shared random stream. The recurring pattern is to seed, note the number that comes next, seed
 * again, run the helper and compare the next number: equality means that the helper drew nothing.
 * Seeding twice with one value also replays a sequence, which shows repeatable picks and forces an
 * identifier collision.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "foundation/util/ArrayExtention.h"
#include "foundation/util/UniqueIDCreater.h"
#include "foundation/util/WeightIndex.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using AE = ArrayExtention;

using ArrayExtentionTest = EngineTest;

/// The shared generator's next number, without disturbing what the test compares.
std::uint32_t NextShared() { return Random::Stream().NextBits(); }

TEST_F(ArrayExtentionTest, EmptyListsGiveDefaultsAndDrawNothing) {
    const std::vector<int> empty;
    Random::Seed(4);
    const std::uint32_t expected = NextShared();
    Random::Seed(4);
    EXPECT_EQ(AE::FirstObject(empty), 0);
    EXPECT_EQ(AE::LastObject(empty), 0);
    // An empty list returns the default value before drawing; otherwise NextShared() below would
    // already be one number further on.
    EXPECT_EQ(AE::RandomObject(empty), 0);
    EXPECT_EQ(NextShared(), expected);

    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(AE::FirstObject(list), 4);
    EXPECT_EQ(AE::LastObject(list), 6);
    EXPECT_FALSE(AE::IndexExist(list, -1));
    EXPECT_FALSE(AE::IndexExist(list, 3));
    EXPECT_TRUE(AE::IndexExist(list, 2));
}

TEST_F(ArrayExtentionTest, ListOperations) {
    std::vector<int> items{1};
    AE::AddExclusive(items, 2);
    AE::AddExclusive(items, 2);
    EXPECT_THAT(items, ElementsAre(1, 2));
    // Appends what the target lacks and checks against the growing target, so the second 3 is
    // dropped just like the 2 that was there already.
    AE::FindExclusiveItems({2, 3, 3, 4}, items);
    EXPECT_THAT(items, ElementsAre(1, 2, 3, 4));
    // Items found in one list but not in the other, first list first. Duplicates stay: both 1s
    // survive, the shared 2 goes.
    EXPECT_THAT(AE::Diff<int>({1, 1, 2}, {2, 3}), ElementsAre(1, 1, 3));

    const std::vector<int> three{1, 2, 3};
    // With true, a list that is long enough comes back as it was, not cut to 2. With false, the
    // result has exactly the length asked for and default values, without the old contents.
    EXPECT_EQ(AE::EnsureLength(three, 2, true), three);
    EXPECT_THAT(AE::EnsureLength(three, 2, false), ElementsAre(0, 0));

    Node& a = Node::Create("a");
    Node& b = Node::Create("b");
    // A null in the first list matches whatever stands at that place in the second.
    EXPECT_TRUE(AE::ArrayEqual<Node*>({nullptr, &a}, {&b, &a}));
    EXPECT_FALSE(AE::ArrayEqual<Node*>({&b, &a}, {&a, &a}));
    EXPECT_TRUE(AE::ArrayContains(std::vector<Ref<Node>>{&a, &b}, Ref<Node>(&b)));
    const Ref<Node> gone = &b;
    b.Destroy();
    // The node is gone after this step, and a reference to it no longer matches even the same
    // reference in the list.
    Step();
    EXPECT_FALSE(AE::ArrayContains(std::vector<Ref<Node>>{&a, gone}, gone));
}

TEST_F(ArrayExtentionTest, ShufflingKeepsEveryElementAndLeavesTheSharedSequenceAlone) {
    std::vector<int> input{1, 2, 3, 4, 5, 6};
    Random::Seed(9);
    const std::uint32_t expected = NextShared();
    Random::Seed(9);
    // The input is emptied by the call, and the order comes from somewhere other than the shared
    // stream.
    const std::vector<int> shuffled = AE::ShuffleList(input);
    EXPECT_TRUE(input.empty());
    EXPECT_THAT(shuffled, UnorderedElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(NextShared(), expected);
}

TEST_F(ArrayExtentionTest, WeightedPicksFollowTheRunningSums) {
    // The running sums are 0, 1, 1 and 4, so index 1 gets 1/4 of 2000 picks and index 3 gets 3/4.
    // Index 2 adds nothing to the sum and cannot be hit. The tolerance of 100 is about five
    // standard deviations.
    const std::vector<WeightIndex> weights{{0, 0}, {1, 1}, {2, 0}, {3, 3}};
    std::vector<int> picks(4);
    Random::Seed(1);
    for (int i = 0; i < 2000; ++i) ++picks[ArrayRandomExtension::RandomObjectWithWeights(weights).index];
    EXPECT_EQ(picks[2], 0);
    EXPECT_NEAR(picks[1], 500, 100);
    EXPECT_NEAR(picks[3], 1500, 100);

    Random::Seed(3);
    std::vector<int> first, second;
    for (int i = 0; i < 20; ++i) first.push_back(ArrayRandomExtension::RandomObjectWithWeights(weights).index);
    Random::Seed(3);
    for (int i = 0; i < 20; ++i) second.push_back(ArrayRandomExtension::RandomObjectWithWeights(weights).index);
    EXPECT_EQ(first, second);

    // The draw happens for an empty list too.
    Random::Seed(5);
    // Skips one number, so the expected value is the second after the seed: the pick below must
    // use up exactly one, unlike RandomObject.
    NextShared();
    const std::uint32_t expected = NextShared();
    Random::Seed(5);
    EXPECT_EQ(ArrayRandomExtension::RandomObjectWithWeights(std::vector<WeightIndex>{}).index, 0);
    EXPECT_EQ(NextShared(), expected);

    const std::vector<WeightIndex> created = WeightIndex::Create(3);
    ASSERT_EQ(created.size(), 3u);
    EXPECT_EQ(created[2].index, 2);
    EXPECT_EQ(created[2].weight, 0);
}

TEST_F(ArrayExtentionTest, UniqueIdentifiersAvoidTheRegistry) {
    // The registry is static and outlives a test, so it is emptied before use.
    UniqueIDCreater::Clear();
    Random::Seed(2);
    const int first = UniqueIDCreater::GetNewID();
    // GetNewID() has registered its number already, so adding it again is refused and logged.
    EXPECT_FALSE(UniqueIDCreater::AddID(first));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(fmt::format("----[UniqueIDCreater] ID already [{}] Exist!!!", first)));
    // The same seed would draw the same number first; it is skipped.
    Random::Seed(2);
    const int second = UniqueIDCreater::GetNewID();
    EXPECT_NE(second, first);
    EXPECT_TRUE(UniqueIDCreater::AddID(42));
    UniqueIDCreater::Clear();
    EXPECT_TRUE(UniqueIDCreater::AddID(42));

    IDRandomizer randomizer;
    Random::Seed(6);
    const int free = randomizer.GetFreeID();
    randomizer.AddID(free);
    Random::Seed(6);
    EXPECT_NE(randomizer.GetFreeID(), free);
}

}  // namespace
}  // namespace julienne
