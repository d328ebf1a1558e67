#pragma once

#include <string>

#include "economy/items/ContentItemBase.h"
#include "economy/items/IShopItem.h"
#include "economy/shop/ItemType.h"
#include "engine/scene/Template.h"

namespace julienne {

/// A content item that the shop lists, with its name, icons and 3D preview. Opening one sends the "item" analytics
/// (except for coins packs).
class ShopItemBase : public ContentItemBase, public IShopItem {
public:
    bool IsOpen() const override { return ContentItemBase::IsOpen(); }
    void Open(OpenItemMethodType openMethodType, Ref<Node> transform = {}) override {
        ContentItemBase::Open(openMethodType, transform);
    }

    const std::string& ShopItemName() const { return shopItemName; }
    const std::string& OpenIcon() const { return openIcon; }
    const std::string& CloseIcon() const { return closeIcon; }
    const Template& PreviewTemplate() const { return previewTemplate; }
    virtual ItemType CurrentItemType() const = 0;

    void Fields(Archive& archive) override;

    std::string shopItemName;
    /// Image names.
    std::string openIcon;
    std::string closeIcon;
    /// The preview object of the shop and item screens.
    Template previewTemplate;

protected:
    void OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) override;
};

/// A shop item whose object template has a main component of type `T` (a knife, a plate, a tray, an ingredient).
template <class T>
class ConcreteShopItemBase : public ShopItemBase {
public:
    const Template& ItemTemplate() const { return itemTemplate; }

    void Fields(Archive& archive) override {
        ShopItemBase::Fields(archive);
        archive("itemTemplate", itemTemplate);
    }

    Template itemTemplate;
};

}  // namespace julienne
