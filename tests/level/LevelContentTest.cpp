#include <gtest/gtest.h>

#include "camera/CameraTranslateSettings.h"
#include "content/Content.h"
#include "engine/scene/Template.h"
#include "engine/serialization/Assets.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/qte/MultiReleaseInTimeEvent.h"
#include "level/qte/QuickTimeEvent.h"
#include "level/qte/ReleaseInTimeEvent.h"
#include "level/rating/LevelResultSettings.h"
#include "level/rating/LevelStageRatingController.h"
#include "level/stage/LevelStage.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class LevelContentTest : public EngineTest {};

TEST_F(LevelContentTest, AuthoredSettingsLoadAndKeepTheirPromises) {
    content::RegisterAll();
    const Level* level = LevelManager::Instance().levels.at(0).Peek<Level>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->stagesTemplate.size(), 19u);
    ASSERT_TRUE(level->ratingController);
    EXPECT_EQ(level->ratingController.get(),
              Assets::Load<LevelStageRatingController>("LevelStageRatingController").get())
        << "one controller, shared";
    EXPECT_EQ(level->ratingController->negativeRatingInfos.size(), 11u);

    // Every stage has a play view that looks down on its work. Those that take food from another (all but the
    // fridge, which opens its levels and places the camera itself) have a loading view and move the camera there
    // at an authored speed: the defaults crawl, and a move of the kitchen's length would take minutes.
    for (const Template& stageTemplate : level->stagesTemplate) {
        const LevelStage* stage = stageTemplate.Peek<LevelStage>();
        ASSERT_TRUE(stage) << stageTemplate.Name();
        const Node* play = stage->DefaultCameraTransform();
        EXPECT_TRUE(play && play->Forward().y < 0) << stageTemplate.Name();
        if (stage->StageType() == LevelStageType::Fridge) continue;
        const CameraTranslateSettings* speeds = stage->cameraTranslateSettings.get();
        EXPECT_TRUE(speeds && speeds->velocity >= 5 && speeds->angularVelocity >= 5) << stageTemplate.Name();
        EXPECT_TRUE(stage->LoadingCameraTransform()) << stageTemplate.Name();
    }

    // The bands must reach 1 and name the four reactions.
    const LevelResultSettings& results = LevelResultSettings::Instance();
    for (float result : {0.0f, 0.3f, 0.31f, 0.6f, 0.85f, 0.99f, 1.0f}) EXPECT_TRUE(results.GetResultInfo(result));
    for (CustomerReactionType reaction : {CustomerReactionType::VeryHappy, CustomerReactionType::Happy,
                                          CustomerReactionType::Sad, CustomerReactionType::VerySad}) {
        EXPECT_TRUE(results.GetResultInfo(reaction));
    }

    // Every preset has a positive duration and windows inside it.
    auto bars = Assets::Load<ReleaseInTimeEvents>("ReleaseInTimeEvents");
    ASSERT_TRUE(bars);
    EXPECT_FALSE(bars->ReleaseInTimeEventsPresets().empty());
    for (const auto& desc : bars->ReleaseInTimeEventsPresets()) {
        EXPECT_GT(desc->generalDuration, 0);
        EXPECT_LE(desc->correctTimeDelay + desc->correctTimeDuration, desc->generalDuration);
    }
    auto multi = Assets::Load<MultiReleaseInTimeEvents>("MultiReleaseInTimeEvents");
    ASSERT_TRUE(multi);
    for (const auto& desc : multi->MultiReleaseInTimeEventsPresets()) {
        EXPECT_GT(desc->generalDuration, 0);
        for (const auto& window : desc->events) EXPECT_FALSE(window.quickTimeEventType.empty());
    }
    auto prompts = Assets::Load<QuickTimeEvents>("QuickTimeEvents");
    ASSERT_TRUE(prompts);
    for (const auto& preset : prompts->QuickTimeEventsPresets()) {
        for (const auto& desc : preset.quickTimeEventDescs) {
            EXPECT_GT(desc.duration, 0);
            EXPECT_NE(desc.quickTimeEventType, QuickTimeEventType::None);
        }
    }
    auto pairs = Assets::Load<QuickTimeEventsPairs>("QuickTimeEventsPairs");
    ASSERT_TRUE(pairs);
    for (const auto& preset : pairs->QuickTimeEventsPairsPresets()) {
        EXPECT_FALSE(preset.quickTimeEventsPairsPresets.empty());
        for (const auto& pair : preset.quickTimeEventsPairsPresets) {
            EXPECT_GT(pair.releaseInTimeEventDesc.generalDuration, 0);
        }
    }
}

}  // namespace
}  // namespace julienne
