/*
 * Loads the authored RecipeManager and checks that the timing bands of its blender stages are in
 * order and within reach of the jug.
 */
#include <gtest/gtest.h>

#include "content/stations/BlenderTemplates.h"
#include "engine/serialization/Assets.h"
#include "restaurant/recipes/RecipeManager.h"
#include "stations/blender/BlenderRecipeStage.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

class BlenderContentTest : public EngineTest {};

TEST_F(BlenderContentTest, EveryAuthoredBlenderStageHasPlayableBandsThatFitTheJug) {
    content::RegisterBlender();
    auto manager = Assets::Load<RecipeManager>("RecipeManager");
    ASSERT_TRUE(manager);
    int stages = 0;
    for (const auto& stage : manager->recipeStages) {
        // The list holds stages of other types too; the cast gives null for those and they are
        // skipped.
        auto blender = std::dynamic_pointer_cast<BlenderRecipeStage>(stage);
        if (!blender) continue;
        ++stages;
        SCOPED_TRACE(blender->recipeStageKey);
        // Asserting here ends the test before the next line dereferences the pointer.
        ASSERT_TRUE(blender->GetReleaseInTimeEvents());
        const auto& presets = blender->GetReleaseInTimeEvents()->ReleaseInTimeEventsPresets();
        ASSERT_FALSE(presets.empty());
        for (const auto& preset : presets) {
            EXPECT_GT(preset->generalDuration, 0);
            EXPECT_GT(preset->minThreshold, 0);
            EXPECT_LT(preset->correctSpaceFactor.min, preset->perfectSpaceFactor.min) << "perfect inside correct";
            EXPECT_LT(preset->perfectSpaceFactor.min, preset->perfectSpaceFactor.max);
            EXPECT_LT(preset->perfectSpaceFactor.max, preset->correctSpaceFactor.max);
            EXPECT_LE(preset->correctSpaceFactor.max, content::kJugFull) << "the jug can reach every band";
        }
    }
    // Without this check, a manager with no blender stage would pass with nothing tested.
    EXPECT_GT(stages, 0);
}

}  // namespace
}  // namespace julienne
