#include "meta/hub/HubScene.h"

#include "camera/CameraController.h"
#include "engine/scene/Node.h"
#include "foundation/prefs/CustomPrefs.h"
#include "meta/hub/HubContent.h"
#include "meta/hub/HubSceneSerialization.h"
#include "meta/hub/HubScreen.h"
#include "restaurant/loop/CustomerScreen.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne {

void HubScene::OnCreate() {
    _cachedCameraController = Node::FindInScene<CameraController>();
    HubSceneSerialization::Deserialize(*this, CustomPrefs::GetString(PrefsKey(sceneKey), ""));
    for (const Ref<HubContent>& content : hubContents) {
        if (content) _levelChanges.Add(content->OnLevelChanged().Add(this, [this] { Save(); }));
    }
}

void HubScene::OnDestroy() {
    _levelChanges.Clear();
    Save();
}

void HubScene::Save() const {
    CustomPrefs::SetString(PrefsKey(sceneKey), HubSceneSerialization::CreateSerializeString(*this), false);
}

void HubScene::SetOrderScreenActive(bool active) {
    GUIManager* gui = GUIManager::InstanceIfExist();
    ScreenManager* screens = gui ? gui->GetScreenManager() : nullptr;
    Screen* screen = screens ? screens->ActualScreen() : nullptr;
    if (dynamic_cast<CustomerScreen*>(screen)) screen->GetNode().SetActive(active);
}

void HubScene::Show(Callback onFinishCallback) {
    _onFinishCallback = std::move(onFinishCallback);
    if (CameraController* camera = _cachedCameraController.Get(); camera && cameraTransform) {
        // A move still under way (the walk to a new order) would pull the view away from the room.
        camera->StopAllMoves();
        camera->SetPose(cameraTransform->Position(), cameraTransform->Rotation());
    }
    const Ref<HubScene> self = this;
    hubPopup = GUIManager::ShowPopup(PopupType::Hub, [self](Popup& popup) {
        auto* screen = dynamic_cast<HubScreen*>(&popup);
        if (self && screen && !self->_hidden) screen->Initialize(*self);
    });
    // Its close button works from the first frame on; the object buttons come once the popup has shown.
    if (auto* screen = dynamic_cast<HubScreen*>(hubPopup.Get())) screen->SetHubScene(*this);
    SetOrderScreenActive(false);
}

void HubScene::Hide() {
    if (std::exchange(_hidden, true)) return;
    // The restaurant's callback destroys this scene at the end of the frame, which stores the levels once more.
    Call(std::exchange(_onFinishCallback, {}));
    GUIManager* gui = GUIManager::InstanceIfExist();
    if (PopupManager* popups = gui ? gui->GetPopupManager() : nullptr) popups->HidePopup(PopupType::Hub);
    SetOrderScreenActive(true);
}

}  // namespace julienne
