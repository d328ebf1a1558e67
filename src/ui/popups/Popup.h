#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "ui/popups/PopupType.h"

namespace julienne {

class MTweenAnimation;

/// The base of every dialog that opens over the current screen. Without a hide animation it hides by playing its show
/// animation backward; without either, show and hide complete inside the call.
class Popup : public Component {
public:
    /// Raised after any popup has been shown or hidden.
    static Event<Popup&>& OnShow();
    static Event<Popup&>& OnHide();

    PopupType type = PopupType::None;
    Ref<MTweenAnimation> showAnimation;
    /// A subclass may swap in another timeline before it asks to be hidden.
    Ref<MTweenAnimation> hideAnimation;

    PopupType Type() const { return type; }
    bool IsHiding() const { return _isHiding; }

    void Show(Callback onShowComplete);
    /// A second hide while one is under way completes with the first, once.
    void Hide(Callback onHideComplete);

    /// Subclasses that override it call the base first.
    void OnCreate() override;

protected:
    virtual void ShowStart() {}
    virtual void ShowFinish() {}
    virtual void HideStart() {}
    virtual void HideFinish() {}

private:
    void FinishShow(Callback onShowComplete);
    void FinishHide();

    std::vector<Callback> _hideCompletions;
    bool _isHiding = false;
};

}  // namespace julienne
