/*
 * Runs the delivery of a newly unlocked station as a chain of states: the box shows, opens, and
 * its item is collected. Show queues the item and opens the unlock screen; OpenCurrentContentBox
 * and CollectReward then move things along, each accepted only in the state it expects. Animation
 * callbacks set the states in between, and the last one asks for the next queued item. Once the
 * queue is empty, Finish reports back to whoever called Show.
 */
#include "meta/delivery/ContentRoom.h"

#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "meta/delivery/ContentBox.h"
#include "meta/delivery/ContentManager.h"
#include "meta/delivery/ContentUnlockScreen.h"
#include "restaurant/recipes/RecipeManager.h"
#include "ui/screens/GUIManager.h"

namespace julienne {
namespace {

ContentItemType CurrentUnlockedItem() {
    const RecipeData recipe = RecipeManager::Instance().GetCurrentRecipe();
    return recipe.recipe ? recipe.recipe->UnlockedItem() : ContentItemType::None;
}

}  // namespace

void ContentRoom::Initialize(Node& camera) {
    if (!cameraTransform) return;
    camera.SetPosition(cameraTransform->Position());
    camera.SetRotation(cameraTransform->Rotation());
}

bool ContentRoom::NeedShow() { return CurrentUnlockedItem() != ContentItemType::None; }

void ContentRoom::Show(Callback onFinishCallback) {
    // Stored before anything can fail, because the early exit below also reports through Finish.
    _finishCallback = std::move(onFinishCallback);
    const std::shared_ptr<ContentItem> item = ContentManager::Instance().FindItem(CurrentUnlockedItem());
    Template box;
    if (!item || !ContentManager::Instance().TryGetContentBox(item.get(), box)) {
        // Nothing to deliver: no screen opens, so no late screen callback can reach this room.
        if (item) Log::Warning("The station {} has no delivery box; it is skipped", item->IdentificationKey());
        Finish();
        return;
    }
    const Ref<ContentRoom> self = this;
    // The screen may be created after this room has gone, so the room is tested before it is
    // handed over.
    GUIManager::ShowScreen(ScreenType::ContentUnlockScreen, [self](Screen& screen) {
        auto* unlock = dynamic_cast<ContentUnlockScreen*>(&screen);
        if (unlock && self) unlock->Initialize(self.Get());
    });
    _contentItemsQueue.push_back(item);
    ShowNextContentItem();
}

void ContentRoom::ShowNextContentItem() {
    if (_contentItemsQueue.empty()) {
        Finish();
        return;
    }
    const std::shared_ptr<ContentItem> item = _contentItemsQueue.front();
    _contentItemsQueue.pop_front();
    ShowContentItem(item);
}

void ContentRoom::ShowContentItem(const std::shared_ptr<ContentItem>& item) {
    Template boxTemplate;
    if (!item || !ContentManager::Instance().TryGetContentBox(item.get(), boxTemplate)) {
        // An item that cannot be shown is skipped. Each round takes one item off the queue, so the
        // two methods calling each other come to an end in Finish.
        ShowNextContentItem();
        return;
    }
    Node* spot = contentBoxTransform.Get();
    Node* node = spot ? Instantiate(boxTemplate, spot->Position(), spot->Rotation(), spot)
                      : Instantiate(boxTemplate, &GetNode());
    ContentBox* box = node ? node->Get<ContentBox>() : nullptr;
    if (!box) {
        ShowNextContentItem();
        return;
    }
    _currentContentBox = box;
    box->Initialize(*item);
    _currentContentItem.Set(item);
    // Set before the animation starts, so the callback's ContentBoxShown is not overwritten even
    // if it runs at once.
    _currentState.Set(State::ContentBoxShowing);
    const Ref<ContentRoom> self = this;
    box->Show([self] {
        ContentRoom* room = self.Get();
        if (!room) return;
        if (room->contentBoxRaysEffect) room->contentBoxRaysEffect->Play();
        room->_currentState.Set(State::ContentBoxShown);
    });
    deliveryBoxShowFeedback.Play();
}

void ContentRoom::OpenCurrentContentBox() {
    ContentBox* box = _currentContentBox.Get();
    // Accepts a tap only once the box has fully arrived. The state changes right after, so a
    // second tap during the opening does nothing.
    if (!box || _currentState.Value() != State::ContentBoxShown) return;
    _currentState.Set(State::ContentBoxOpening);
    if (contentBoxRaysEffect) contentBoxRaysEffect->GetNode().SetActive(false);
    if (contentBoxOpenEffect) contentBoxOpenEffect->Play();
    const Ref<ContentRoom> self = this;
    box->OpenBox([self] {
        if (ContentRoom* room = self.Get()) room->_currentState.Set(State::ContentBoxOpened);
    });
    deliveryBoxOpenFeedback.Play();
}

void ContentRoom::CollectReward() {
    ContentBox* box = _currentContentBox.Get();
    // Collecting has to wait for ContentBoxOpened, which is set only after the lid and the item
    // have both finished their animations.
    if (!box || _currentState.Value() != State::ContentBoxOpened) return;
    _currentState.Set(State::ContentItemCollecting);
    const Ref<ContentRoom> self = this;
    box->CollectContentItem([self] {
        ContentRoom* room = self.Get();
        if (!room) return;
        room->_currentState.Set(State::ContentItemCollected);
        // Comes last, since with an empty queue it leads to Finish, whose callback may destroy
        // this room.
        room->ShowNextContentItem();
    });
}

void ContentRoom::Finish() {
    // Called once: whoever finishes may destroy this room inside the callback.
    Callback callback = std::exchange(_finishCallback, {});
    Call(callback);
}

}  // namespace julienne
