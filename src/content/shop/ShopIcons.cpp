#include <map>
#include <string>

#include "content/modelling/Props.h"
#include "content/shop/ShopTemplates.h"
#include "content/skins/SkinModels.h"
#include "content/ui/Ui.h"
#include "economy/items/ShopItemBase.h"
#include "economy/items/ShopItems.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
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

/// Knives lie along +x from the handle's end; a tableware set is pictured by its plate with the bowl on it, with
/// room round the plate's rim, which the widest sets ran past the picture's edges.
Pose PoseFor(ItemType type) {
    if (type == ItemType::TablewarePack) return {{0, 10, -13}, {0, 0.9f, 0}, 56};
    return {{4.5f, 13, -16}, {4.5f, 0, 0}, 36};
}

TexturePtr Draw(const ShopItemBase& item) {
    const int layer = Layers::Find("Preview") >= 0 ? Layers::Find("Preview") : Layers::kCount - 1;
    Node& studio = Node::Create("ShopIconStudio");
    studio.SetPosition(kStudio);
    Node* model = nullptr;
    const auto* pack = dynamic_cast<const TablewarePackShopItem*>(&item);
    const std::string plateName = pack && pack->PlateShopItem() ? pack->PlateShopItem()->ItemTemplate().Name() : "";
    if (plateName.starts_with("Plate")) {
        // The whole set is wide and flat; its plate with the bowl on it reads at the size of a cell.
        const std::string style = plateName.substr(5);
        const MaterialPtr lit = Material::Create("lit");
        model = &studio.AddChild("Set");
        for (const char* piece : {"Plate", "Bowl"}) {
            const std::string name = piece + style;
            AddProp(*model, piece, Cached("tableware/" + name, [piece, style] { return TablewareModel(piece, style); }),
                    lit, {0, std::string(piece) == "Bowl" ? 0.55f : 0.0f, 0});
        }
    } else {
        model = Instantiate(item.PreviewTemplate(), &studio);
    }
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
        lens.farClip = 100;
        lens.cullingMask = Layers::Bit(layer);
        lens.background = Color{0, 0, 0, 0};
        lens.target = picture;
    });
    eye.Add<Light>();
    studio.SetLayerRecursively(layer);
    // One picture, kept by the target after the studio has gone.
    camera.RenderToTarget();
    camera.SetEnabled(false);
    // Out of sight at once: it is destroyed only at the frame's end, and the next picture must not hold it.
    studio.SetActive(false);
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
