#include "content/Content.h"

#include "engine/scene/Scene.h"
#include "foundation/remote/RemoteConfiguration.h"
#include "foundation/settings/ResourceManager.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using ContentTest = EngineTest;

TEST_F(ContentTest, TheGameStartsIntoTheMainScene) {
    content::StartGame();
    EXPECT_TRUE(WaitUntil([] { return Scene::Current().Name() == "SampleScene"; }));
    // A healthy start warns of nothing but the singletons that are made on first use by design.
    for (const std::string& warning : log.warnings) EXPECT_TRUE(warning.starts_with("Create singleton : ")) << warning;
}

TEST_F(ContentTest, EveryRemoteTableHasItsReceiverBeforeTheLoadingScene) {
    content::RegisterAll();
    for (const std::string_view field : RemoteConfiguration::TableFields())
        EXPECT_TRUE(RemoteConfiguration::HasReceiver(field)) << field;
    EXPECT_EQ(RemoteConfiguration::TableFields().size(), 13u);
}

TEST_F(ContentTest, EveryFoodSauceAndToppingHasAnIconForTheBubbles) {
    content::RegisterAll();
    for (const IngredientType type : EnumValues<IngredientType>()) {
        // The two markers, and the pie, which nothing in the game makes.
        if (type == IngredientType::None || type == IngredientType::Any || type == IngredientType::Pie) continue;
        SpritePtr sprite;
        EXPECT_TRUE(ResourceManager::Instance().TryGetIngredientSprite(type, sprite)) << EnumName(type);
        EXPECT_NE(sprite, nullptr) << EnumName(type);
    }
}

}  // namespace
}  // namespace julienne
