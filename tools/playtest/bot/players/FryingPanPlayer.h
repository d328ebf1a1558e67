#pragma once

#include "playtest/bot/StagePlayer.h"

namespace julienne {
class PanControllerStrategy5Timer;
}

namespace julienne::playtest {

/// Whether the frying pan's player holds its finger down this frame of a hold-to-heat game: a perfect one keeps the
/// heat in the middle of the perfect zone, a sloppy one never lets go.
bool FryingPanHolds(const PanControllerStrategy5Timer& timer, BotSkill skill);

}  // namespace julienne::playtest
