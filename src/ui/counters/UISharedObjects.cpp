/*
 * Copies the profile's coin and gem balances into the two counters once at start; without a
 * profile the counters are left alone.
 */
#include "ui/counters/UISharedObjects.h"

#include "foundation/profile/StatisticsManager.h"
#include "ui/counters/UIValueCounter.h"

namespace julienne {

void UISharedObjects::OnStart() {
    StatisticsManager* profile = StatisticsManager::Instance();
    if (!profile) return;
    if (coinsCounter) coinsCounter->SetValue(profile->CoinsCount().Value());
    if (gemsCounter) gemsCounter->SetValue(profile->GemsCount().Value());
}

}  // namespace julienne
