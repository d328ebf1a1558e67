#pragma once

#include <functional>
#include <vector>

#include "economy/shop/ItemType.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace julienne {

class ShopItemBase;

/// How the reward screens picture a shop item. The content plugs in the art of an item's open icon; a null sprite
/// leaves the authored picture alone, and the item's 3D preview shows instead.
class RewardArt {
public:
    using IconSource = std::function<SpritePtr(const ShopItemBase&)>;
    static IconSource& ItemIcon();
    /// The open icon's art, or null when there is none.
    static SpritePtr IconOf(const ShopItemBase& item);
    /// Puts the item's art on the image, or makes the image clear when the item has none.
    static void SetPicture(Image* image, const ShopItemBase& item);
};

/// A place for an item's 3D preview, chosen by the item's type; the first of a list serves types without their own.
struct PreviewSpot {
    ItemType itemType = ItemType::Knife;
    Ref<Node> parent;
    /// The model shown for an item in a spot too small for its whole preview, such as one piece of a set; an empty
    /// function, or one that gives no template, shows the item's preview.
    std::function<Template(const ShopItemBase&)> model;
};

/// Builds the item's preview under the spot of its type, drawn among the interface: every node below it moves to
/// the interface's layer. Null for coins and gems packs, which are pictures, or when no spot fits.
Node* MakeRewardPreview(const ShopItemBase& item, const std::vector<PreviewSpot>& spots);

}  // namespace julienne
