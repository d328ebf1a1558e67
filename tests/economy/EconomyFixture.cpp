/*
 * Closes an advertisement that is already on screen by pressing and releasing its one pressable
 * area, with a step between the two.
 */
#include "economy/EconomyFixture.h"

#include "engine/canvas/pointer/EventSystem.h"
#include "engine/input/Input.h"

namespace julienne {

void EconomyTest::CloseAdvertisementEarly() {
    Step(30);
    const std::vector<PressableArea> areas = EventSystem::PressableAreas();
    // With a single area, areas[0] can only be the close button.
    ASSERT_EQ(areas.size(), 1u);
    Input::Press(1, areas[0].point);
    Step();
    Input::Release(1, areas[0].point);
    Step(3);
}

}  // namespace julienne
