#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

// Each station's player, defined in its own file here.
void RegisterCuttingBoardPlayer();
void RegisterFryingPanPlayer();
void RegisterFridgePlayer();
void RegisterDecorationPlayers();

void RegisterStationPlayers() {
    static const bool registered = [] {
        RegisterCuttingBoardPlayer();
        RegisterFryingPanPlayer();
        RegisterFridgePlayer();
        RegisterDecorationPlayers();
        return true;
    }();
    (void)registered;
}

}  // namespace julienne::playtest
