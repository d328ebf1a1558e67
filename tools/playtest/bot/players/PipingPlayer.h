#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "playtest/bot/StagePlayer.h"

namespace julienne {
class DoughBag;
}

namespace julienne::playtest {

/// Where a piping player leads the nozzle: round a spiral over `centre` out to `radius`, or, sloppily, holds it still
/// off the middle.
struct PipingPlan {
    Vector3 centre;
    float radius = 3;
    /// Seconds a turn of the spiral takes, and the seconds over which it widens to `radius`.
    float turnSeconds = 3.2f;
    float widenSeconds = 10;
};

/// Waits until the bag is in the player's hand, then holds the finger down and steers the bag along the plan until
/// `done` says so or the stage leaves play; the finger is lifted at the end. The bag follows the finger's movement,
/// so the finger is moved by what the nozzle still lacks.
bool PipeDough(BotTurn& turn, const std::function<DoughBag*()>& bag, const PipingPlan& plan,
               const std::function<bool()>& done, std::string& problem);

}  // namespace julienne::playtest
