/*
 * Turns the room's state into buttons and animations, and hands taps back to the room. When the
 * room reports ContentBoxShown the tap area comes on; a tap asks the room to open the box, and
 * ContentBoxOpened then brings in the collect button, whose click ends in the room's
 * CollectReward. The click subscriptions last from OnCreate to OnDestroy, while the room's are
 * replaced on each Initialize.
 */
#include "meta/delivery/ContentUnlockScreen.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Node.h"
#include "foundation/kit/BraskKitManager.h"
#include "meta/delivery/ContentItem.h"
#include "meta/delivery/ContentRoom.h"
#include "meta/result/ResultTweens.h"
#include "ui/widgets/UIAnimatedButtonWrapper.h"

namespace julienne {

void ContentUnlockScreen::OnCreate() {
    Screen::OnCreate();
    if (openGiftButton) {
        // The tap area stays off until the room reports ContentBoxShown, so no tap here can ask
        // for a box that has not arrived.
        openGiftButton->GetNode().SetActive(false);
        _clicks.Add(openGiftButton->onClick.Add(this, &ContentUnlockScreen::OpenGiftButton_OnClick));
    }
    if (collectRewardButton)
        _clicks.Add(collectRewardButton->OnClick().Add(this, &ContentUnlockScreen::CollectRewardButton_OnClick));
}

void ContentUnlockScreen::OnDestroy() {
    _clicks.Clear();
    _room.Clear();
    Screen::OnDestroy();
}

void ContentUnlockScreen::ShowStart() {
    Screen::ShowStart();
    BraskKitManager::TrackScreen("delivery_screen");
    if (collectRewardButton) collectRewardButton->Hide(true);
    PlayForward(titleTextShowAnimation.Get());
}

void ContentUnlockScreen::Initialize(ContentRoom* room) {
    // Dropping the earlier subscriptions first keeps a repeated call from handling each state
    // twice; a null room then leaves the screen detached.
    _room.Clear();
    _cachedContentRoom = room;
    if (!room) return;
    _room.Add(room->CurrentState().Subscribe(this, [this](ContentRoom::State state) {
        if (state == ContentRoom::State::ContentBoxShown) {
            if (openGiftButton) openGiftButton->GetNode().SetActive(true);
            PlayForward(tutorTapShowAnimation.Get());
        } else if (state == ContentRoom::State::ContentBoxOpened) {
            if (collectRewardButton) collectRewardButton->Show(false);
            const Ref<ContentUnlockScreen> self = this;
            // The gift text waits for the title to finish hiding, and the screen is looked up
            // again by then because it may be gone.
            _room.Add(PlayForwardThen(titleTextHideAnimation.Get(), this, [self] {
                if (ContentUnlockScreen* screen = self.Get()) PlayForward(screen->giftTextShowAnimation.Get());
            }));
        }
    }));
    _room.Add(room->CurrentContentItem().Subscribe(this, [this](const std::shared_ptr<ContentItem>& item) {
        if (item && itemNameLabel) itemNameLabel->SetText(item->ItemName());
    }));
}

void ContentUnlockScreen::OpenGiftButton_OnClick() {
    // Switched off before the room is told, so a second tap cannot ask for another opening.
    if (openGiftButton) openGiftButton->GetNode().SetActive(false);
    PlayForward(tutorTapHideAnimation.Get());
    if (ContentRoom* room = _cachedContentRoom.Get()) room->OpenCurrentContentBox();
}

void ContentUnlockScreen::CollectRewardButton_OnClick() {
    if (collectRewardButton) collectRewardButton->Hide(false);
    if (ContentRoom* room = _cachedContentRoom.Get()) room->CollectReward();
}

}  // namespace julienne
