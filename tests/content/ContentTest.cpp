#include "content/Content.h"

#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, TheGameStartsIntoTheMainScene) {
    content::StartGame();
    EXPECT_TRUE(WaitUntil([] { return Scene::Current().Name() == "SampleScene"; }));
}

}  // namespace
}  // namespace julienne
