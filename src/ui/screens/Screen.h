#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/screens/ScreenType.h"

namespace julienne {

class MBTweenAnimation;
class Screen;

/// Told about a screen's show or hide; may be empty.
using ScreenCallback = std::function<void(Screen&)>;

/// The base of every full screen. Without an animation a show or hide completes inside the call, the finish hook
/// first; with one, the completion comes at the animation's end, before the finish hook.
class Screen : public Component {
public:
    ScreenType currentScreenType = ScreenType::None;
    /// Optional; an animation without entries never ends, so leave it empty instead.
    Ref<MBTweenAnimation> showAnimation;
    Ref<MBTweenAnimation> hideAnimation;

    ScreenType CurrentScreenType() const { return currentScreenType; }

    void Show(ScreenCallback onShowStart, ScreenCallback onShowComplete);
    virtual void Hide(ScreenCallback onHideStart, ScreenCallback onHideComplete);

protected:
    virtual void ShowStart() {}
    virtual void ShowFinish() {}
    virtual void HideStart() {}
    virtual void HideFinish() {}

private:
    Subscription _showListener;
    Subscription _hideListener;
};

}  // namespace julienne
