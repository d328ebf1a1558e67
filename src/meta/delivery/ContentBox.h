#pragma once

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class ContentItem;
class MTweenAnimation;

/// The delivery box of one station: it arrives, opens to show the station's model, and sends it off when collected.
class ContentBox final : public Component {
public:
    Ref<MTweenAnimation> showBoxAnimation;
    Ref<MTweenAnimation> hideBoxAnimation;
    Ref<MTweenAnimation> openBoxAnimation;
    Ref<MTweenAnimation> showContentItemAnimation;
    Ref<MTweenAnimation> collectContentItemAnimation;
    /// Pose and parent of the station's model.
    Ref<Node> contentItemTransform;

    /// Builds the station's model inside the box.
    void Initialize(const ContentItem& item);
    void Show(Callback onFinishCallback);
    void Hide(Callback onFinishCallback);
    /// The lid opens, then the station shows, then the callback.
    void OpenBox(Callback onFinishCallback);
    void CollectContentItem(Callback onFinishCallback);

    Node* CurrentContentItem() const { return _currentContentItem.Get(); }

    void OnCreate() override;

private:
    Ref<Node> _currentContentItem;
    Subscriptions _listeners;
};

}  // namespace julienne
