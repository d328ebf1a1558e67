#pragma once

#include <memory>
#include <vector>

#include "economy/items/ShopItemBase.h"

namespace julienne {

class Knife;
class Plate;
class Tray;

/// Shop items whose remote data is empty: their text is "" and any text read is ignored.
template <class T, ItemType kType>
class PlainShopItem : public ConcreteShopItemBase<T> {
public:
    ItemType CurrentItemType() const override { return kType; }

protected:
    bool DeserializeInternal(std::string_view) override { return true; }
    std::string SerializeInternal() const override { return {}; }
};

/// A knife skin: the knife template, and the hand that holds it.
class KnifeShopItem final : public PlainShopItem<Knife, ItemType::Knife> {
public:
    const Template& HandTemplate() const { return handTemplate; }
    void Fields(Archive& archive) override;

    Template handTemplate;
};

class PlateShopItem final : public PlainShopItem<Plate, ItemType::Plate> {};
class PiePlateShopItem final : public PlainShopItem<Plate, ItemType::PiePlate> {};
class WafflePlateShopItem final : public PlainShopItem<Plate, ItemType::WafflePlate> {};
class BowlShopItem final : public PlainShopItem<Plate, ItemType::Bowl> {};
class TrayShopItem final : public PlainShopItem<Tray, ItemType::Tray> {};

/// The five pieces of tableware that are equipped together; the stages take the pieces of their kind.
class TablewarePackShopItem final : public ShopItemBase {
public:
    ItemType CurrentItemType() const override { return ItemType::TablewarePack; }
    const std::shared_ptr<julienne::PlateShopItem>& PlateShopItem() const { return plateShopItem; }
    const std::shared_ptr<julienne::PiePlateShopItem>& PiePlateShopItem() const { return piePlateShopItem; }
    const std::shared_ptr<julienne::WafflePlateShopItem>& WafflePlateShopItem() const { return wafflePlateShopItem; }
    const std::shared_ptr<julienne::BowlShopItem>& BowlShopItem() const { return bowlShopItem; }
    const std::shared_ptr<julienne::TrayShopItem>& TrayShopItem() const { return trayShopItem; }

    void Fields(Archive& archive) override;

    std::shared_ptr<julienne::PlateShopItem> plateShopItem;
    std::shared_ptr<julienne::PiePlateShopItem> piePlateShopItem;
    std::shared_ptr<julienne::WafflePlateShopItem> wafflePlateShopItem;
    std::shared_ptr<julienne::BowlShopItem> bowlShopItem;
    std::shared_ptr<julienne::TrayShopItem> trayShopItem;

protected:
    bool DeserializeInternal(std::string_view) override { return true; }
    std::string SerializeInternal() const override { return {}; }
};

/// The first knife among the equipped items a stage is dressed with; null when none is.
const KnifeShopItem* FindKnife(const std::vector<std::shared_ptr<ShopItemBase>>& items);

}  // namespace julienne
