#include "content/shell/Shell.h"

#include "camera/CameraController.h"
#include "content/popups/RateUsPopup.h"
#include "content/ui/Ui.h"
#include "economy/Economy.h"
#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "foundation/kit/RateUsPopupNew.h"
#include "input/PlayerController.h"
#include "level/LevelServices.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GUIManager.h"
#include "ui/screens/ScreenManager.h"

namespace julienne::content {

void RegisterShell() {
    Template::Register(kGameScreen, BuildGameScreen);
    Template::Register(kSettingsPopup, BuildSettingsPopup);
    Template::Register(kDefaultHand, BuildHand);
    RegisterBars();
    RegisterPrompts();
}

Shell AddShell(Node& scene) {
    const ui::Rig rig = ui::AddRig(scene);
    Node& canvas = rig.canvas.GetNode();
    // Later siblings lie on top: screens, then the counters above every screen, then popups, then the fade.
    Node& screens = ui::Layer(canvas, "Screens");
    auto& screenManager = screens.Add<ScreenManager>();
    BuildSharedObjects(canvas, screens);
    Node& popups = ui::Layer(canvas, "Popups");
    // The rating popup waits, switched off, above the popups until the result screen opens it.
    if (Node* rateUs = Template::Named(kRateUsPopup) ? Instantiate(Template::Named(kRateUsPopup), &canvas) : nullptr) {
        screenManager.rateUsPopup = rateUs->GetInChildren<RateUsPopupNew>(true);
        rateUs->SetActive(false);
    }
    auto& popupManager = popups.Add<PopupManager>([&](PopupManager& manager) {
        manager.popupParent = &popups;
        manager.popupTemplates = {Template::Named(kSettingsPopup), Template::Named("Popup.SurpriseBox"),
                                  Template::Named("Popup.Hub"), Template::Named("Popup.Shop")};
    });
    // The screens of other areas register their templates under these names; until then the names stand empty.
    screenManager.screens = {Template::Named(kGameScreen),
                             Template::Named("Screen.DefaultResult"),
                             Template::Named("Screen.Customer"),
                             Template::Named("Screen.ContentUnlock"),
                             Template::Named("Screen.DayResult"),
                             Template::Named("Screen.RewardCustomer"),
                             Template::Named("Screen.RewardIngredients")};
    GUIManager& gui = scene.AddChild("GUIManager").Add<GUIManager>([&](GUIManager& manager) {
        manager.eventSystems = &rig.eventSystem;
        manager.screenManager = &screenManager;
        manager.popupManager = &popupManager;
        manager.guiCamera = &rig.camera;
    });
    PlayerController& player = scene.AddChild("PlayerController").Add<PlayerController>();
    // Stages block all interface input while they start and finish.
    LevelServices& services = LevelServices::Current();
    services.inputDisable = [](const Object& blocker) { GUIManager::InputDisable(&blocker); };
    services.inputEnable = [](const Object& blocker) { GUIManager::InputEnable(&blocker); };
    // The stations dress themselves in what the player has equipped: the knife, the pan, the tableware.
    services.collectCustomization = [] {
        std::vector<std::shared_ptr<ShopItemBase>> items;
        // A bare shell without the economy, as some tests build, dresses nothing.
        if (!IsEconomyRegistered()) return items;
        ShopManager* shop = &ShopManager::Instance();
        const ShopEquippedItems equipped = ShopEquippedItems::LoadData();
        for (const ItemType type : kAllItemTypes) {
            const std::vector<std::shared_ptr<ShopItemBase>>* all = nullptr;
            if (!shop->TryGetAll(type, all) || !all || all->empty()) continue;
            std::string key;
            equipped.TryGetEquippedItem(type, key);
            std::shared_ptr<ShopItemBase> item;
            if (shop->TryGetCurrentOrDefaultShopItem(key, type, item) && item) items.push_back(std::move(item));
        }
        return items;
    };
    return {gui, player};
}

CameraController& AddCameraRig(Node& scene) {
    Node& rig = scene.AddChild("CameraController", {0, 30, -36}, {38, 0, 0});
    Node& root = rig.AddChild("CameraRoot");
    Camera& camera = root.AddChild("MainCamera").Add<Camera>([](Camera& lens) {
        lens.fieldOfView = 40;
        // Stations are framed at 9:16: a taller screen shows more room above and below them, never less of them.
        lens.designAspect = 9.0f / 16.0f;
        lens.clearsBackground = true;
        // The dough's drops are drawn only into the dough surfaces' own pictures.
        lens.cullingMask = ~Layers::Mask({"DoughResult"});
    });
    return rig.Add<CameraController>([&](CameraController& controller) {
        controller.currentCamera = &camera;
        controller.rootCameraTransform = &root;
    });
}

}  // namespace julienne::content
