#include <map>
#include <string>

#include "content/shop/ShopTemplates.h"
#include "content/ui/Ui.h"
#include "economy/items/ShopItemBase.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "meta/shop/ShopIcons.h"

namespace julienne::content {

namespace {

/// Pixels a side of an item's picture.
constexpr int kIconSize = 256;
/// Where pictures are taken: far from the kitchen and from the preview scene.
constexpr Vector3 kStudio{-1000, 1000, -1000};

struct IconCache {
    std::map<std::string, TexturePtr> icons;
};

struct Pose {
    Vector3 eye;
    Vector3 target;
    float fieldOfView;
};

/// Knives lie along +x from the handle's end; a tableware set spans about 32 units across.
Pose PoseFor(ItemType type) {
    if (type == ItemType::TablewarePack) return {{0, 36, -44}, {0, 0, 2.5f}, 38};
    return {{5, 16, -20}, {5.5f, 0, 0}, 34};
}

TexturePtr Draw(const ShopItemBase& item) {
    const int layer = Layers::Find("Preview") >= 0 ? Layers::Find("Preview") : Layers::kCount - 1;
    Node& studio = Node::Create("ShopIconStudio");
    studio.SetPosition(kStudio);
    Node* model = Instantiate(item.PreviewTemplate(), &studio);
    if (!model) {
        studio.Destroy();
        return nullptr;
    }
    // Knives are turned so that they cross the picture on a slant.
    if (item.CurrentItemType() == ItemType::Knife) model->SetLocalEulerAngles({0, -28, 0});
    const Pose pose = PoseFor(item.CurrentItemType());
    Node& eye = studio.AddChild("Camera", pose.eye);
    eye.LookAt(studio.TransformPoint(pose.target));
    const RenderTargetPtr picture = RenderTarget::Create(kIconSize, kIconSize);
    Camera& camera = eye.Add<Camera>([&](Camera& lens) {
        lens.fieldOfView = pose.fieldOfView;
        lens.farClip = 200;
        lens.cullingMask = Layers::Bit(layer);
        lens.background = Color{0, 0, 0, 0};
        lens.target = picture;
    });
    eye.Add<Light>();
    studio.SetLayerRecursively(layer);
    // One picture, kept by the target after the studio has gone.
    camera.RenderToTarget();
    camera.SetEnabled(false);
    studio.Destroy();
    return picture;
}

}  // namespace

void InstallShopIcons() {
    ShopIcons::SetSource([](const ShopItemBase& item) -> TexturePtr {
        std::map<std::string, TexturePtr>& icons = Service<IconCache>().icons;
        const std::string key = item.ContentKey();
        if (auto found = icons.find(key); found != icons.end()) return found->second;
        TexturePtr icon;
        if (item.PreviewTemplate()) {
            icon = Draw(item);
        } else if (item.CurrentItemType() == ItemType::Gems) {
            icon = ui::Art("icons/gem")->texture;
        } else {
            icon = ui::Art("icons/coins")->texture;
        }
        icons[key] = icon;
        return icon;
    });
}

}  // namespace julienne::content
