/*
 * Archives the shop's display fields and reports an opened item to analytics along with how many
 * items of its kind are open. The count comes from a shop manager lookup made after the base class
 * has done its opening step.
 */
#include "economy/items/ShopItemBase.h"

#include "economy/shop/ShopManager.h"
#include "foundation/kit/BraskKitManager.h"

namespace julienne {

void ShopItemBase::Fields(Archive& archive) {
    ContentItemBase::Fields(archive);
    archive("shopItemName", shopItemName)("openIcon", openIcon)("closeIcon", closeIcon)("previewTemplate",
                                                                                        previewTemplate);
}

void ShopItemBase::OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) {
    ContentItemBase::OpenInternal(openMethodType, transform);
    // Stands after the base step, so a coins pack misses just the event.
    if (CurrentItemType() == ItemType::Coins) return;
    std::vector<std::shared_ptr<ShopItemBase>> openItems;
    if (!ShopManager::Instance().TryGetAll(CurrentItemType(), true, openItems)) return;
    // Default items count as open, so the first bought knife beside the default one reports 1.
    BraskKitManager::TrackEvent("item", static_cast<int>(openItems.size()) - 1, static_cast<int>(openMethodType),
                                shopItemName, EnumName(CurrentItemType()));
}

}  // namespace julienne
