#pragma once

#include <vector>

#include "economy/items/ShopItemBase.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class Cuttable;

/// An ingredient the player can unlock: its kind, its sliceable template and the fridge box kinds that hold it.
/// Whether it is open by default may be changed remotely; an ingredient once opened stays open.
class IngredientShopItem final : public ConcreteShopItemBase<Cuttable> {
public:
    /// The item's own remote data.
    struct Data {
        bool isDefault = false;
        void Fields(Archive& archive) { archive("isDefault", isDefault); }
    };

    /// Raised with the ingredient the first time it opens; the list of recently unlocked ingredients listens.
    static Event<IngredientType>& OnIngredientUnlocked();

    ItemType CurrentItemType() const override { return ItemType::Ingredient; }
    IngredientType GetIngredientType() const { return ingredientType; }
    /// Numbers of fridge box kinds, read by the fridge layout generator.
    const std::vector<int>& ContainersTypes() const { return containersTypes; }

    void Fields(Archive& archive) override;

    IngredientType ingredientType = IngredientType::None;
    std::vector<int> containersTypes;

protected:
    void OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) override;
    bool DeserializeInternal(std::string_view jsonData) override;
    std::string SerializeInternal() const override;
};

/// The remote form of the ingredient items: one item envelope (see `ContentItemBase::Serialize`) per string.
struct IngredientShopItemData {
    /// Absent is told from empty: only a present, non-empty list is applied.
    std::optional<std::vector<std::string>> datas;

    /// Applies each string to the shop manager's ingredient item of the same key; strings that match none, or that
    /// cannot be read, are logged and skipped.
    void Deserialize() const;
    /// Fills `datas` from the shop manager's ingredient items, in its order.
    void Serialize();

    void Fields(Archive& archive) { archive("datas", datas); }
};

}  // namespace julienne
