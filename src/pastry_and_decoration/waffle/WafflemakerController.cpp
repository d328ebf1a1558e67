#include "pastry_and_decoration/waffle/WafflemakerController.h"

#include "engine/scene/Node.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"

namespace julienne {

void WafflemakerController::OnCreate() { _wafflemaker = Get<julienne::Wafflemaker>(); }

void WafflemakerController::OnDestroy() { onClosed.RemoveAll(); }

void WafflemakerController::StartInteract() {
    MTweenAnimation* close = _wafflemaker ? _wafflemaker->CloseAnimation() : nullptr;
    if (!close) {
        onClosed.Raise();
        onClosed.RemoveAll();
        return;
    }
    OnNextEnd(*close, this, [this] {
        wafflemakerCloseFeedback.Play();
        onClosed.Raise();
        onClosed.RemoveAll();
    });
    close->PlayForwardFromStart();
}

}  // namespace julienne
