#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace julienne {

class CameraController;
class HubContent;
class Popup;

/// A small room of upgradable objects, made by the restaurant for one visit of the hub and shown with the hub popup.
/// The objects' levels are read from the preference store when it is made, and written after every upgrade and when
/// it goes, so that quitting inside the hub keeps what was paid for.
class HubScene final : public Component {
public:
    /// Where the camera stands while the hub is shown.
    Ref<Node> cameraTransform;
    /// The hub's key in the preference store.
    std::string sceneKey;
    /// In the order of the buttons and of the saved record.
    std::vector<Ref<HubContent>> hubContents;

    const std::vector<Ref<HubContent>>& HubContents() const { return hubContents; }
    /// The preference key of a hub's record.
    static std::string PrefsKey(const std::string& sceneKey) { return "hub_scene_" + sceneKey; }

    /// Puts the camera at the hub's pose (stopping any camera move under way), opens the hub popup and sets the order
    /// screen aside while it is up. `onFinishCallback` comes from `Hide`.
    void Show(Callback onFinishCallback);
    /// Closes the hub; only the first call acts.
    void Hide();
    bool IsHidden() const { return _hidden; }
    Popup* HubPopup() const { return hubPopup.Get(); }
    /// Writes the objects' levels under the hub's key, without flushing the store.
    void Save() const;

    void OnCreate() override;
    void OnDestroy() override;

private:
    static void SetOrderScreenActive(bool active);

    Ref<CameraController> _cachedCameraController;
    Callback _onFinishCallback;
    Ref<Popup> hubPopup;
    bool _hidden = false;
    Subscriptions _levelChanges;
};

}  // namespace julienne
