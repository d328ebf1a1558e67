#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace julienne {

class MTweenAnimation;

/// An element with a show timeline and a hide timeline.
class BasePanel : public Component {
public:
    Ref<MTweenAnimation> showAnimation;
    Ref<MTweenAnimation> hideAnimation;

    /// The show timeline is at its end, or else the hide timeline at its begin.
    bool IsShown() const;
    /// `fromStart` plays the show from its begin, else from where it stands. Callers that pass `immediately` pass no
    /// callback: it would not come.
    virtual void Show(bool immediately, bool fromStart, Callback onShow);
    virtual void Hide(bool immediately, bool fromStart);

private:
    Subscription _showListener;
};

}  // namespace julienne
