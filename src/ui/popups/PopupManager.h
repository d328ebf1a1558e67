#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/singleton/SingletonComponent.h"
#include "ui/popups/Popup.h"

namespace julienne {

/// Makes each popup from its template when it is shown and destroys it once hidden; at most one of each type exists.
class PopupManager final : public SingletonComponent<PopupManager> {
public:
    std::vector<Template> popupTemplates;
    Ref<Node> popupParent;

    /// Null, with nothing shown, when no template has that type. Showing an open type plays its show again; showing
    /// one that is still hiding makes a fresh instance, while the old one finishes hiding and goes.
    Popup* ShowPopup(PopupType type, std::function<void(Popup&)> onShowCallback = {});
    /// Hides and destroys the popup; the callback comes at once when none of that type is open.
    void HidePopup(PopupType type, Callback onHideCallback = {});
    /// The open one, or a new one.
    Popup* GetPopup(PopupType type);
    void DestroyPopup(Popup& popup);
    /// In the order they were made; destroyed ones are dropped.
    std::vector<Popup*> ActivePopups();

private:
    Popup* FindOpen(PopupType type);

    std::vector<Ref<Popup>> _activePopups;
};

}  // namespace julienne
