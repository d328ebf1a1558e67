#include <gtest/gtest.h>

#include "ReachStage.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "input/PlayerController.h"

namespace julienne::playtest {
namespace {

struct ToolStage {
    int level;
    LevelStageType type;
    const char* name;
};

class ToolsWaitForTheViewTest : public testing::TestWithParam<ToolStage> {};

/// A stage whose tool follows the finger gives it the finger only once the camera has come to rest: a finger held
/// while the view still flies in would drag the tool with the view. The knife, the pan and the two piping bags.
TEST_P(ToolsWaitForTheViewTest, NoToolTakesTheFingerWhileTheViewMoves) {
    Driver driver({});
    ASSERT_TRUE(ReachStage(driver, GetParam().level, GetParam().type));
    const auto* player = Node::FindInScene<PlayerController>();
    ASSERT_TRUE(player);
    bool listened = false;
    float movedWhileListening = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        const Camera* camera = Camera::Main();
        ASSERT_TRUE(camera);
        const Vector3 before = camera->GetNode().Position();
        driver.Step();
        bool listening = false;
        for (const auto& listener : player->Interactables()) listening |= listener.Get() != nullptr;
        listened |= listening;
        if (listening) movedWhileListening += Distance(before, camera->GetNode().Position());
    }
    EXPECT_TRUE(listened) << "the tool takes the finger in the end";
    EXPECT_LT(movedWhileListening, 1e-3f) << "the view moved while the tool had the finger";
}

INSTANTIATE_TEST_SUITE_P(Stages, ToolsWaitForTheViewTest,
                         testing::Values(ToolStage{0, LevelStageType::CuttingBoardStage, "Board"},
                                         ToolStage{1, LevelStageType::FryingPanStage, "Pan"},
                                         ToolStage{12, LevelStageType::Dough, "Dough"},
                                         ToolStage{18, LevelStageType::Wafflemaker, "Waffle"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace julienne::playtest
