/*
 * Keeps the label equal to the profile's coins count through a subscription made at start; without
 * a profile the label's text is left alone.
 */
#include "meta/shop/ShopCoinsCounter.h"

#include <string>

#include "engine/canvas/Text.h"
#include "foundation/profile/StatisticsManager.h"

namespace julienne {

void ShopCoinsCounter::OnStart() {
    StatisticsManager* profile = StatisticsManager::Instance();
    if (!profile) return;
    _coins = profile->CoinsCount().Subscribe(this, [this](const int& coins) {
        if (Text* text = label.Get()) text->SetText(std::to_string(coins));
    });
}

}  // namespace julienne
