#include "content/Content.h"

#include "engine/scene/Scene.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, TheGameStartsIntoTheMainScene) {
    content::StartGame();
    EXPECT_TRUE(WaitUntil([] { return Scene::Current().Name() == "SampleScene"; }));
}

TEST_F(ContentTest, EveryRemoteTableHasItsReceiverBeforeTheLoadingScene) {
    content::RegisterAll();
    for (const std::string_view field : RemoteConfiguration::TableFields())
        EXPECT_TRUE(RemoteConfiguration::HasReceiver(field)) << field;
    EXPECT_EQ(RemoteConfiguration::TableFields().size(), 13u);
}

}  // namespace
}  // namespace julienne
