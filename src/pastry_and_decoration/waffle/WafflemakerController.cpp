/*
 * Shuts the lid and then raises `onClosed`, at once within `StartInteract` if there is no iron or
 * closing animation, so a listener has to be added before that call.
 */
#include "pastry_and_decoration/waffle/WafflemakerController.h"

#include "engine/scene/Node.h"
#include "pastry_and_decoration/waffle/Wafflemaker.h"

namespace julienne {

void WafflemakerController::OnCreate() { _wafflemaker = Get<julienne::Wafflemaker>(); }

void WafflemakerController::OnDestroy() { onClosed.RemoveAll(); }

void WafflemakerController::StartInteract() {
    if (!_wafflemaker || !_wafflemaker->CloseAnimation()) {
        onClosed.Raise();
        onClosed.RemoveAll();
        return;
    }
    _wafflemaker->Close(false, [this] {
        wafflemakerCloseFeedback.Play();
        onClosed.Raise();
        onClosed.RemoveAll();
    });
}

}  // namespace julienne
