/*
 * Runs the order screen on two separate timelines started by `ShowStart`: one brings the order
 * caption up and away, the other brings up the tap caption and then opens the touch area. A tap
 * that is let through closes the area, starts cooking and clears the menu panels. The tap timeline
 * can be restarted by `OnEnable`, because a hidden node loses its routines.
 */
#include "restaurant/loop/CustomerScreen.h"

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "foundation/kit/BraskKitManager.h"
#include "foundation/profile/StatisticsManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "input/drag/UIDraggedActiveArea.h"
#include "restaurant/loop/GameManager.h"
#include "restaurant/loop/Restaurant.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/widgets/BasePanel.h"

namespace julienne {

namespace {

// Both parameters are taken by value because they live in the coroutine's frame across the wait; a
// reference to the caller's temporary lambda would dangle by the time it is called.
Routine After(float seconds, Callback action) {
    co_await WaitSeconds{seconds};
    action();
}

}  // namespace

// Looked up at each use and null while there is no game manager, so callers check it.
Restaurant* CustomerScreen::CurrentRestaurant() {
    GameManager* game = GameManager::InstanceIfExist();
    return game ? game->CurrentRestaurant() : nullptr;
}

void CustomerScreen::OnCreate() {
    if (activeArea) activeArea->OnPointerDownEvent().Add(this, [this](Vector3) { OnTap(); });
    if (openHubButton) openHubButton->onClick.Add(this, [this] { OnHubClicked(); });
}

void CustomerScreen::OnDestroy() {
    if (activeArea) activeArea->OnPointerDownEvent().RemoveAll();
    if (openHubButton) openHubButton->onClick.RemoveAll();
}

void CustomerScreen::ShowStart() {
    if (hideOrderAnimation) hideOrderAnimation->SetBeginState();
    if (activeArea) activeArea->SetEnabled(false);
    // The tap caption stays away until its delay has passed.
    if (showTapToPlayAnimation) showTapToPlayAnimation->SetBeginState();
    BraskKitManager::TrackScreen("main_menu");
    StartTapToPlay();

    if (showOrderAnimation) showOrderAnimation->SetBeginState();
    StatisticsManager* statistics = StatisticsManager::Instance();
    const int levelNumber = statistics ? statistics->CurrentLevelNumber().Value() : 0;
    // The stored number counts from 0 and the caption from 1: level 0 reads as order 1.
    if (orderLabel) orderLabel->SetText(std::to_string(levelNumber + 1));

    _orderTimer = StartRoutine(After(showOrderDelay, [this] {
        if (showOrderAnimation) showOrderAnimation->PlayForwardFromStart();
        // The second wait starts together with the show animation, not after it. With both delays
        // at 1, the caption starts to appear at 1 second and to hide at 2.
        _orderTimer = StartRoutine(After(hideOrderDelay, [this] {
            if (hideOrderAnimation) hideOrderAnimation->PlayForward();
        }));
    }));

    GUIManager* gui = GUIManager::InstanceIfExist();
    ScreenManager* screens = gui ? gui->GetScreenManager() : nullptr;
    if (UISharedObjects* shared = screens ? screens->UiSharedObjects() : nullptr)
        if (UIValueCounter* coins = shared->CoinsCounter()) coins->Show(true);
}

void CustomerScreen::OnEnable() {
    if (_isWaitingForTapToPlay) StartTapToPlay();
}

void CustomerScreen::StartTapToPlay() {
    _isWaitingForTapToPlay = true;
    // Drops the listener of an earlier wait, which could otherwise open the touch area before the
    // new delay has passed.
    _tapToPlayEnd.Dispose();
    // The waiting flag is already set here, so `OnEnable` calls this again when the node becomes
    // active.
    if (!GetNode().ActiveInHierarchy()) return;
    _tapToPlayTimer = StartRoutine(After(showTapToPlayDelay, [this] {
        if (!showTapToPlayAnimation) {
            EnableActiveArea();
            return;
        }
        MTweenAnimation& show = *showTapToPlayAnimation;
        // The listener is added before the animation plays, so that even an animation that ends at
        // once opens the touch area.
        _tapToPlayEnd = show.OnSetEndState().Add(this, [this, &show] {
            show.OnSetEndState().RemoveAll();
            EnableActiveArea();
        });
        show.PlayForwardFromStart();
    }));
}

void CustomerScreen::EnableActiveArea() {
    _isWaitingForTapToPlay = false;
    if (activeArea) activeArea->SetEnabled(true);
}

void CustomerScreen::OnTap() {
    if (!activeArea || !activeArea->Enabled()) return;
    // A popup that is still growing in does not cover the order yet; cooking must not start under it.
    GUIManager* gui = GUIManager::InstanceIfExist();
    if (PopupManager* popups = gui ? gui->GetPopupManager() : nullptr; popups && !popups->ActivePopups().empty())
        return;
    // Closed before anything else happens, so that a second tap stops at the check above. The next
    // show opens it again after its caption.
    activeArea->SetEnabled(false);
    if (Restaurant* restaurant = CurrentRestaurant()) restaurant->StartCooking();
    if (hideTapToPlayAnimation) hideTapToPlayAnimation->PlayForwardFromStart();
    if (hideOrderAnimation) hideOrderAnimation->PlayForward();
    for (BasePanel* panel : {shopButtonPanel.Get(), hubButtonPanel.Get(), settingsButtonPanel.Get()})
        if (panel && panel->IsShown()) panel->Hide(false, true);
    BraskKitManager::TrackClick("shop", "main_menu");
}

void CustomerScreen::OnHubClicked() {
    if (Restaurant* restaurant = CurrentRestaurant()) restaurant->CreateHub();
    BraskKitManager::TrackClick("hub", "main_menu");
}

}  // namespace julienne
