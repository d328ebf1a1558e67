/*
 * Keeps the list of open popups, makes missing ones from templates and destroys them after hiding.
 * Lookups go through ActivePopups, which first drops entries whose popup has died. A popup that is
 * still hiding can leave the list early; its own hide callback still destroys it.
 */
#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace julienne {

std::vector<Popup*> PopupManager::ActivePopups() {
    std::erase_if(_activePopups, [](const Ref<Popup>& popup) { return !popup; });
    std::vector<Popup*> popups;
    for (const Ref<Popup>& popup : _activePopups) popups.push_back(popup.Get());
    // The caller gets a copy, so it may change the list while walking the result.
    return popups;
}

Popup* PopupManager::FindOpen(PopupType type) {
    for (Popup* popup : ActivePopups()) {
        if (popup->Type() == type) return popup;
    }
    return nullptr;
}

Popup* PopupManager::GetPopup(PopupType type) {
    if (Popup* open = FindOpen(type)) return open;
    for (const Template& popupTemplate : popupTemplates) {
        // Reads the type from the template itself, so nothing is instantiated for templates that
        // do not match.
        const Popup* prototype = popupTemplate.Peek<Popup>();
        if (!prototype || prototype->Type() != type) continue;
        // Without a popupParent the popup goes under the manager's own node.
        Popup* popup = Instantiate<Popup>(popupTemplate, popupParent ? popupParent.Get() : &GetNode());
        if (popup) _activePopups.emplace_back(popup);
        return popup;
    }
    return nullptr;
}

Popup* PopupManager::ShowPopup(PopupType type, std::function<void(Popup&)> onShowCallback) {
    // A hiding popup must leave the list first, or GetPopup would return it instead of making a
    // new one.
    if (Popup* hiding = FindOpen(type); hiding && hiding->IsHiding()) {
        std::erase_if(_activePopups, [&](const Ref<Popup>& popup) { return popup.Get() == hiding; });
    }
    Popup* popup = GetPopup(type);
    if (!popup) return nullptr;
    const Ref<Popup> shown = popup;
    popup->Show([shown, onShowCallback] {
        if (shown) Call(onShowCallback, *shown);
    });
    return popup;
}

void PopupManager::HidePopup(PopupType type, Callback onHideCallback) {
    Popup* popup = FindOpen(type);
    if (!popup) {
        Call(onHideCallback);
        return;
    }
    // Hiding may outlast the manager or the popup, so both are checked when it ends; the caller's
    // callback runs either way.
    const Ref<PopupManager> self = this;
    const Ref<Popup> hidden = popup;
    popup->Hide([self, hidden, onHideCallback] {
        if (self && hidden) self->DestroyPopup(*hidden);
        Call(onHideCallback);
    });
}

void PopupManager::DestroyPopup(Popup& popup) {
    std::erase_if(_activePopups, [&](const Ref<Popup>& entry) { return entry.Get() == &popup || !entry; });
    // Skips a node that is already on its way out, so it is not destroyed twice.
    if (!popup.GetNode().IsDoomed()) popup.GetNode().Destroy();
}

}  // namespace julienne
