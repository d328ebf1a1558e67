#include "meta/delivery/ContentBox.h"

#include "engine/scene/Node.h"
#include "meta/delivery/ContentItem.h"
#include "meta/result/ResultTweens.h"

namespace julienne {

void ContentBox::OnCreate() {
    for (MTweenAnimation* animation : {showBoxAnimation.Get(), hideBoxAnimation.Get(), openBoxAnimation.Get(),
                                       showContentItemAnimation.Get(), collectContentItemAnimation.Get()})
        SetBegin(animation);
}

void ContentBox::Initialize(const ContentItem& item) {
    // At the spot's own pose: built as its child with no local offset, which holds also while the spot is scaled
    // to nothing before the station shows.
    Node* model = Instantiate(item.ItemTemplate(), contentItemTransform ? contentItemTransform.Get() : &GetNode());
    if (model) model->SetLocalPosition({}).SetLocalRotation({}).SetActive(false);  // kept in the box until it opens
    _currentContentItem = model;
}

void ContentBox::Show(Callback onFinishCallback) {
    _listeners.Add(PlayForwardThen(showBoxAnimation.Get(), this, std::move(onFinishCallback)));
}

void ContentBox::Hide(Callback onFinishCallback) {
    _listeners.Add(PlayForwardThen(hideBoxAnimation.Get(), this, std::move(onFinishCallback)));
}

void ContentBox::OpenBox(Callback onFinishCallback) {
    const Ref<ContentBox> self = this;
    _listeners.Add(PlayForwardThen(openBoxAnimation.Get(), this, [self, onFinishCallback] {
        ContentBox* box = self.Get();
        if (!box) return;
        if (Node* model = box->_currentContentItem.Get()) model->SetActive(true);
        box->_listeners.Add(PlayForwardThen(box->showContentItemAnimation.Get(), box, onFinishCallback));
    }));
}

void ContentBox::CollectContentItem(Callback onFinishCallback) {
    _listeners.Add(PlayForwardThen(collectContentItemAnimation.Get(), this, std::move(onFinishCallback)));
}

}  // namespace julienne
