/*
 * Keeps one preview scene and the render target its camera draws into. ShowPreview and OnEnable
 * both put Build off to the next frame through one shared subscription, so at most one build is
 * waiting at a time. Build instantiates the scene, connects its camera to the image and sets the
 * model of the current item; Release takes scene and target down again. An equip event goes
 * straight to the live scene when that scene already shows the type, and through ShowPreview
 * otherwise.
 */
#include "meta/shop/UIShopPreview.h"

#include "economy/items/ShopItemBase.h"
#include "economy/shop/ShopEquippedItems.h"
#include "economy/shop/ShopManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "foundation/profile/StatisticsManager.h"
#include "meta/shop/ShopScreenScene.h"

namespace julienne {

void UIShopPreview::OnCreate() {
    if (StatisticsManager* profile = StatisticsManager::Instance())
        _cachedShopEquippedItems = &profile->CurrentShopEquippedItems();
    _equipped = ShopEquippedItems::OnItemEquipped().Add(this, &UIShopPreview::ShopEquippedItemsOnOnItemEquipped);
}

void UIShopPreview::OnDestroy() {
    _equipped.Dispose();
    _createSceneDisposable.Dispose();
    Release();
}

void UIShopPreview::OnEnable() {
    _createSceneDisposable.Dispose();
    const Ref<UIShopPreview> self = this;
    _createSceneDisposable = Timer::NextFrame(this, [self] {
        if (self) self->Build(self->FindTemplate(self->_currentPreviewItemType));
    });
}

void UIShopPreview::OnDisable() {
    _createSceneDisposable.Dispose();
    Release();
}

// The result points into shopScreenSceneTemplates, so it holds only while that vector is
// unchanged. The first match is returned, and null when no template has the type.
const Template* UIShopPreview::FindTemplate(julienne::ItemType type) const {
    for (const Template& candidate : shopScreenSceneTemplates) {
        const ShopScreenScene* scene = candidate.Peek<ShopScreenScene>();
        if (scene && scene->ItemType() == type) return &candidate;
    }
    return nullptr;
}

void UIShopPreview::ShowPreview(julienne::ItemType type) {
    _currentPreviewItemType = type;
    const Template* found = FindTemplate(type);
    if (!found) return;
    // A new request replaces the one still waiting, so that only the type asked for last is built.
    _createSceneDisposable.Dispose();
    const Ref<UIShopPreview> self = this;
    // Copied because FindTemplate returned a pointer into a public vector, which could change
    // before the next frame.
    const Template sceneTemplate = *found;
    _createSceneDisposable = Timer::NextFrame(this, [self, sceneTemplate] {
        if (!self) return;
        // Build overwrites the scene and target references without destroying what they held, so
        // the old pair has to go first.
        self->Release();
        self->Build(&sceneTemplate);
    });
}

void UIShopPreview::Build(const Template* sceneTemplate) {
    _createSceneDisposable.Dispose();
    if (RectTransform* rect = previewRect.Get()) {
        // The cast drops the fraction before the doubling: a width of 150.7 gives 300, not 301. A
        // side below one unit gives 0, and then no target is created.
        const int width = 2 * static_cast<int>(rect->Width());
        const int height = 2 * static_cast<int>(rect->Height());
        if (width > 0 && height > 0) _currentRenderTarget = RenderTarget::Create(width, height);
    }
    if (!sceneTemplate) return;
    auto* scene = Instantiate<ShopScreenScene>(*sceneTemplate, kScenePosition, Quaternion::Identity());
    if (!scene) return;
    _previewScene = scene;
    if (Camera* camera = scene->CurrentCamera(); camera && _currentRenderTarget) {
        camera->target = _currentRenderTarget;
        if (Image* image = previewImage.Get()) image->SetTexture(_currentRenderTarget);
    }
    std::string key;
    if (_cachedShopEquippedItems) _cachedShopEquippedItems->TryGetEquippedItem(_currentPreviewItemType, key);
    std::shared_ptr<ShopItemBase> item;
    if (ShopManager::Instance().TryGetCurrentOrDefaultShopItem(key, _currentPreviewItemType, item) && item)
        scene->SetPen(item->PreviewTemplate());
}

void UIShopPreview::Release() {
    // Both halves test for null first, so a second call, or one before anything was built, finds
    // nothing to do.
    if (_currentRenderTarget) {
        _currentRenderTarget->Clear();
        _currentRenderTarget.reset();
    }
    if (ShopScreenScene* scene = _previewScene.Get()) scene->GetNode().Destroy();
    _previewScene = nullptr;
}

void UIShopPreview::ShopEquippedItemsOnOnItemEquipped(julienne::ItemType type, const std::string& itemKey) {
    ShopScreenScene* scene = _previewScene.Get();
    std::shared_ptr<ShopItemBase> item;
    // With a knife scene standing, an equipped knife takes this branch and keeps scene and target;
    // an item of another type, or one the manager cannot find, falls through to a rebuild.
    if (scene && scene->ItemType() == type &&
        ShopManager::Instance().TryGetCurrentOrDefaultShopItem(itemKey, type, item) && item) {
        scene->SetPen(item->PreviewTemplate());
        return;
    }
    ShowPreview(type);
}

}  // namespace julienne
