#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "foundation/audio/Feedback.h"

namespace julienne {

class Wafflemaker;

/// Closes the waffle iron's lid and tells when it is shut.
class WafflemakerController : public Component {
public:
    /// Raised once the lid is shut; its run-time listeners go after each raise.
    Event<> onClosed;
    Feedback wafflemakerCloseFeedback;

    Event<>& OnClosed() { return onClosed; }
    julienne::Wafflemaker* Wafflemaker() const { return _wafflemaker.Get(); }
    /// Shuts the lid onto the food.
    void StartInteract();

    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<julienne::Wafflemaker> _wafflemaker;
};

}  // namespace julienne
