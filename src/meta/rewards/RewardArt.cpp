/*
 * Turns a shop item into something to look at: a flat picture from a pluggable icon function held
 * in one shared state, or a 3D model instantiated under a matching spot. Both routes tolerate
 * missing pieces, giving a clear image or a null node, so a caller can try both for the same item.
 */
#include "meta/rewards/RewardArt.h"

#include <algorithm>

#include "economy/items/ShopItemBase.h"
#include "engine/core/Service.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"
#include "foundation/settings/GameLayers.h"

namespace julienne {

namespace {

struct IconState {
    RewardArt::IconSource source;
};

void SetLayerBelow(Node& node, int layer) {
    node.SetLayer(layer);
    for (Node* child : node.Children()) SetLayerBelow(*child, layer);
}

}  // namespace

RewardArt::IconSource& RewardArt::ItemIcon() { return Service<IconState>().source; }

SpritePtr RewardArt::IconOf(const ShopItemBase& item) {
    const IconSource& source = ItemIcon();
    return source ? source(item) : nullptr;
}

// Only alpha changes, so the image keeps its tint; without art the old sprite stays assigned but
// invisible.
void RewardArt::SetPicture(Image* image, const ShopItemBase& item) {
    if (!image) return;
    const SpritePtr sprite = IconOf(item);
    Color color = image->GetColor();
    color.a = sprite ? 1.0f : 0.0f;
    image->SetColor(color);
    if (sprite) image->SetSprite(sprite);
}

Node* MakeRewardPreview(const ShopItemBase& item, const std::vector<PreviewSpot>& spots) {
    const ItemType type = item.CurrentItemType();
    if (type == ItemType::Coins || type == ItemType::Gems || spots.empty() || !item.PreviewTemplate()) return nullptr;
    const auto spot = std::find_if(spots.begin(), spots.end(),
                                   [type](const PreviewSpot& candidate) { return candidate.itemType == type; });
    Node* parent = spot != spots.end() ? spot->parent.Get() : spots.front().parent.Get();
    if (!parent) return nullptr;
    // A borrowed first spot lends only its parent; its `model` is not asked, so the item's own
    // preview template is used.
    const Template model = spot != spots.end() && spot->model ? spot->model(item) : Template{};
    Node* preview = Instantiate(model ? model : item.PreviewTemplate(), parent);
    if (!preview) return nullptr;
    preview->SetLocalPosition({}).SetLocalRotation(Quaternion::Identity());
    const int layer = Layers::Find(GameLayers::UI);
    SetLayerBelow(*preview, layer >= 0 ? layer : Layers::kUI);
    return preview;
}

}  // namespace julienne
