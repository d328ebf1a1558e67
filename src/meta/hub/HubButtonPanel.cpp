/*
 * Shows or hides the hub button by the player's level and the game settings, and has the current
 * restaurant create the hub on a click. The check runs at creation and again whenever a content
 * item is opened; a level change alone does not trigger it.
 */
#include "meta/hub/HubButtonPanel.h"

#include "economy/items/ContentItemBase.h"
#include "engine/canvas/Button.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/settings/GameSettings.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"

namespace julienne {

void HubButtonPanel::OnCreate() {
    CheckAvailability();
    if (hubButton) _click = hubButton->onClick.Add(this, [this] { OnClick(); });
    _opened = ContentItemBase::OnOpened().Add(this, [this](ContentItemBase&) { CheckAvailability(); });
}

void HubButtonPanel::OnDestroy() {
    _click.Dispose();
    _opened.Dispose();
}

void HubButtonPanel::OnClick() {
    GameFeedbacks::Instance().PlayButtonFeedback(hubButtonType);
    GameManager* game = GameManager::InstanceIfExist();
    // Without a game or a restaurant no hub is made, but the click is still tracked.
    if (Restaurant* restaurant = game ? game->CurrentRestaurant() : nullptr) restaurant->CreateHub();
    BraskKitManager::TrackClick("hub", "main_menu");
}

void HubButtonPanel::CheckAvailability() {
    StatisticsManager* profile = StatisticsManager::Instance();
    // A missing profile counts as level 0, so with `requiredLevelsCount` at 1 the button stays
    // hidden.
    const int level = profile ? profile->CurrentLevelNumber().Value() : 0;
    if (level < requiredLevelsCount || !GameSettings::Instance().showHubButton) {
        Hide(false, false);
    } else {
        Show(false, false, {});
    }
}

}  // namespace julienne
