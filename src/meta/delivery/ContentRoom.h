#pragma once

#include <deque>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "foundation/audio/Feedback.h"

namespace julienne {

class ContentBox;
class ContentItem;
class ParticleSystem;

/// The room where a new station is delivered: the camera looks at a spot where a box arrives, is opened by a tap and
/// gives up its station when collected. It walks a queue of stations and calls back once the queue is empty; the
/// delivery screen follows its state.
class ContentRoom final : public Component {
public:
    NESTED_NAMED_ENUM(State, None = 0, ContentBoxShowing = 1, ContentBoxShown = 2, ContentBoxOpening = 3,
                      ContentBoxOpened = 4, ContentItemCollecting = 5, ContentItemCollected = 6);

    /// Where the camera goes.
    Ref<Node> cameraTransform;
    /// Where the box stands, and its parent.
    Ref<Node> contentBoxTransform;
    Ref<ParticleSystem> contentBoxRaysEffect;
    Ref<ParticleSystem> contentBoxOpenEffect;
    Feedback deliveryBoxShowFeedback;
    Feedback deliveryBoxOpenFeedback;

    /// The station on show; null before the first.
    const Observable<std::shared_ptr<ContentItem>>& CurrentContentItem() const { return _currentContentItem; }
    const Observable<State>& CurrentState() const { return _currentState; }
    ContentBox* CurrentContentBox() const { return _currentContentBox.Get(); }

    /// Moves the camera object to the room's view at once.
    void Initialize(Node& camera);
    /// The current recipe unlocks a station.
    static bool NeedShow();
    /// Delivers the current recipe's station, opening the delivery screen, and calls `onFinishCallback` once it has
    /// been collected. Without a station or a box for it there is nothing to show: the callback comes at once and
    /// the screen stays as it is.
    void Show(Callback onFinishCallback);
    void ShowNextContentItem();
    void ShowContentItem(const std::shared_ptr<ContentItem>& item);
    void OpenCurrentContentBox();
    void CollectReward();

private:
    void Finish();

    Ref<ContentBox> _currentContentBox;
    std::deque<std::shared_ptr<ContentItem>> _contentItemsQueue;
    Callback _finishCallback;
    Observable<std::shared_ptr<ContentItem>> _currentContentItem;
    Observable<State> _currentState{State::None};
};

}  // namespace julienne
