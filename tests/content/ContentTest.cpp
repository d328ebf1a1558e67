#include "content/Content.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "foundation/audio/BackgroundMusicController.h"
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

TEST_F(ContentTest, TheMainSceneFadesItsMenuMusicInAndKeepsTheCookingMusicSilent) {
    content::StartGame();
    ASSERT_TRUE(WaitUntil([] { return Scene::Current().Name() == "SampleScene"; }));
    BackgroundMusicController* music = BackgroundMusicController::InstanceIfExist();
    ASSERT_NE(music, nullptr);
    using MusicType = BackgroundMusicController::MusicType;
    // Past the longest fade-in, every track of the menus is heard and none of the kitchen's.
    Step(4 * 60);
    int heard = 0;
    for (size_t i = 0; i < music->musicInfos.size(); ++i) {
        const AudioSource* source = music->SourceOf(i);
        ASSERT_NE(source, nullptr) << music->musicInfos[i].audioName;
        const bool isMain = music->musicInfos[i].type == MusicType::Main;
        EXPECT_EQ(source->IsPlaying(), isMain) << music->musicInfos[i].audioName;
        if (isMain && source->IsPlaying() && source->Volume() > 0.99f) ++heard;
    }
    EXPECT_GE(heard, 1);
}

}  // namespace
}  // namespace julienne
