#pragma once

#include <vector>

#include "economy/shop/ItemType.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace julienne {

class Image;
class RectTransform;
class ShopEquippedItems;
class ShopScreenScene;

/// The shop's turning 3D picture of the equipped item of the tab's type. A small lit scene for the type stands far
/// from the kitchen; its camera draws into a render target of twice the on-screen size, which `previewImage` shows.
/// Equipping another item of the type swaps only the model; another type builds the scene anew on the next frame.
class UIShopPreview final : public Component {
public:
    /// Where the preview scene stands, far from the game's own objects.
    static constexpr Vector3 kScenePosition{1000, 1000, -1000};

    Ref<Image> previewImage;
    Ref<RectTransform> previewRect;
    /// One per item type shown; their roots carry a `ShopScreenScene`.
    std::vector<Template> shopScreenSceneTemplates;

    void ShowPreview(julienne::ItemType type);

    ShopScreenScene* PreviewScene() const { return _previewScene.Get(); }
    const RenderTargetPtr& CurrentRenderTarget() const { return _currentRenderTarget; }
    julienne::ItemType CurrentPreviewItemType() const { return _currentPreviewItemType; }
    bool HasPendingBuild() const { return _createSceneDisposable.IsActive(); }

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const Template* FindTemplate(julienne::ItemType type) const;
    void Build(const Template* sceneTemplate);
    void Release();
    void ShopEquippedItemsOnOnItemEquipped(julienne::ItemType type, const std::string& itemKey);

    Ref<ShopScreenScene> _previewScene;
    RenderTargetPtr _currentRenderTarget;
    Subscription _createSceneDisposable;
    ShopEquippedItems* _cachedShopEquippedItems = nullptr;
    julienne::ItemType _currentPreviewItemType = julienne::ItemType::Knife;
    Subscription _equipped;
};

}  // namespace julienne
