/*
 * Forwards screen and popup requests to their managers and switches interface input through a list
 * of blockers. Input changes go through SetInput, which edits the list and then sets the event
 * system's node active only if the list is empty. Late update prunes blockers that have died.
 */
#include "ui/screens/GUIManager.h"

#include <algorithm>

#include "engine/canvas/pointer/EventSystem.h"
#include "foundation/util/CommonUtility.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {

void GUIManager::ShowScreen(ScreenType screenType, ScreenCallback onShowStart, ScreenCallback onShowComplete) {
    // Memory is freed as it goes, so there is no collection to force before the change.
    GUIManager* manager = Instance();
    // Without a manager the request is dropped and neither callback runs.
    if (!manager || !manager->screenManager) return;
    manager->screenManager->ShowScreen(screenType, std::move(onShowStart), std::move(onShowComplete));
}

Popup* GUIManager::ShowPopup(PopupType type, std::function<void(Popup&)> onShowCallback) {
    GUIManager* manager = Instance();
    if (!manager || !manager->popupManager) return nullptr;
    return manager->popupManager->ShowPopup(type, std::move(onShowCallback));
}

void GUIManager::Input(const Object* sender, bool enable) {
    if (GUIManager* manager = Instance()) manager->SetInput(sender, enable);
}

void GUIManager::SetInput(const Object* sender, bool enable) {
    Prune();
    if (!sender || !sender->GetHandle().IsAlive()) return;
    // Each sender is listed once. If A blocks twice and B once, the list is A, B; one enable by A
    // leaves B, and input stays off until B enables.
    const auto listed = std::find_if(_disablesInput.begin(), _disablesInput.end(),
                                     [&](const Ref<Object>& blocker) { return blocker.Get() == sender; });
    if (enable) {
        if (listed != _disablesInput.end()) _disablesInput.erase(listed);
    } else if (listed == _disablesInput.end()) {
        _disablesInput.emplace_back(const_cast<Object*>(sender));
    }
    Apply();
}

void GUIManager::Prune() {
    const size_t before = _disablesInput.size();
    std::erase_if(_disablesInput, [](const Ref<Object>& blocker) { return !blocker; });
    // Applied only when something was dropped, so the pass in late update normally leaves the node
    // alone.
    if (_disablesInput.size() != before) Apply();
}

void GUIManager::Apply() {
    if (!eventSystems) return;
    CommonUtility::SetObjectActive(eventSystems->GetNode(), _disablesInput.empty());
}

int GUIManager::BlockerCount() const {
    // Dead entries can remain until the next prune, so they are skipped here rather than counted.
    return static_cast<int>(std::count_if(_disablesInput.begin(), _disablesInput.end(),
                                          [](const Ref<Object>& blocker) { return blocker.Get() != nullptr; }));
}

// Reads the node's actual switch, not the list; without an event system the answer is true even
// with blockers listed.
bool GUIManager::IsInputEnabled() const { return !eventSystems || eventSystems->GetNode().ActiveSelf(); }

// Covers a blocker that dies with no later input call, which would otherwise leave input off.
void GUIManager::OnLateUpdate() { Prune(); }

}  // namespace julienne
