#include "playtest/bot/StagePlayer.h"

namespace julienne::playtest {

// Each station's player, defined in its own file here.
void RegisterCuttingBoardPlayer();
void RegisterFryingPanPlayer();
void RegisterFridgePlayer();
void RegisterDoughPlayer();
void RegisterOvenPlayer();
void RegisterWafflemakerPlayer();
void RegisterDecorationPlayers();
void RegisterBlenderPlayer();
void RegisterDrinkPlayers();
void RegisterDecorationToolPlayers();
void RegisterCleanPlayer();

void RegisterStationPlayers() {
    static const bool registered = [] {
        RegisterCuttingBoardPlayer();
        RegisterFryingPanPlayer();
        RegisterFridgePlayer();
        RegisterDoughPlayer();
        RegisterOvenPlayer();
        RegisterWafflemakerPlayer();
        RegisterDecorationPlayers();
        RegisterBlenderPlayer();
        RegisterDrinkPlayers();
        RegisterCleanPlayer();
        // Last, so that its players of the decoration stages win over any registered before.
        RegisterDecorationToolPlayers();
        return true;
    }();
    (void)registered;
}

}  // namespace julienne::playtest
