#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

// Each station's player, defined in its own file here.
void RegisterCuttingBoardPlayer();
void RegisterFryingPanPlayer();
void RegisterFridgePlayer();
void RegisterDoughPlayer();
void RegisterOvenPlayer();
void RegisterWafflemakerPlayer();

void RegisterStationPlayers() {
    static const bool registered = [] {
        RegisterCuttingBoardPlayer();
        RegisterFryingPanPlayer();
        RegisterFridgePlayer();
        RegisterDoughPlayer();
        RegisterOvenPlayer();
        RegisterWafflemakerPlayer();
        return true;
    }();
    (void)registered;
}

}  // namespace julienne::playtest
