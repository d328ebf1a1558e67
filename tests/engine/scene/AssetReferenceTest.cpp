/*
 * Checks the life of asynchronous asset requests, from the call through completion to release.
 * Templates are registered or named by string, requests return handles at once, and Step runs the
 * frame on which they finish.
 */
#include "engine/scene/AssetReference.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using AssetReferenceTest = EngineTest;

TEST_F(AssetReferenceTest, WorkCompletesOnALaterFrame) {
    const AssetReference box{Template::Register("Box", [](Node& root) { root.AddChild("lid"); })};
    const AssetHandle load = AsyncAssets::LoadAsync(box);
    const AssetHandle instance = AsyncAssets::InstantiateAsync(box);
    int completions = 0;
    load->OnCompleted(kUnowned, [&] { ++completions; });
    EXPECT_FALSE(load->IsDone());
    // The instantiation is under way too, yet only the explicit load counts as held.
    EXPECT_EQ(AsyncAssets::HeldLoads("Box"), 1);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(load->Succeeded());
    ASSERT_TRUE(instance->Succeeded());
    ASSERT_NE(instance->Result(), nullptr);
    EXPECT_NE(instance->Result()->Find("lid"), nullptr);

    // Late listeners hear on the next frame, never inside the call.
    load->OnCompleted(kUnowned, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    Step();
    EXPECT_EQ(completions, 2);

    AsyncAssets::Release(load);
    // A second release of the same handle must change nothing: the count ends at 0, not at -1.
    AsyncAssets::Release(load);
    EXPECT_FALSE(load->IsValid());
    EXPECT_EQ(AsyncAssets::HeldLoads("Box"), 0);
    AsyncAssets::ReleaseInstance(*instance->Result());
    Step();
    // The handle outlives its instance, and its result reads as null once the node is gone.
    EXPECT_EQ(instance->Result(), nullptr);
}

TEST_F(AssetReferenceTest, AMissingAssetFailsAndADeadOwnerHearsNothing) {
    const Ref<Node> owner = &Node::Create("owner");
    owner->Destroy();
    // Lets the destruction take effect before the owner is handed to the request.
    Step();
    const AssetHandle instance = AsyncAssets::InstantiateAsync({Template::Named("Missing")});
    bool heard = false;
    instance->OnCompleted(owner, [&] { heard = true; });
    Step();
    EXPECT_TRUE(instance->IsDone());
    EXPECT_FALSE(instance->Succeeded());
    // The request did finish, so only the dead owner can have kept the callback from running.
    EXPECT_FALSE(heard);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace julienne
