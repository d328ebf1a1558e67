#pragma once

#include <functional>
#include <vector>

#include "economy/items/ShopItemBase.h"
#include "foundation/pool/AssetRefObjectContainer.h"
#include "restaurant/recipes/IngredientType.h"
#include "restaurant/recipes/stages/FridgeContainerType.h"

namespace julienne {

class Cuttable;
class FridgeContainer;
class NotifyOnDestroy;

/// A fridge box that an ingredient item can make: its kind, what it holds and its template.
struct FridgeContainerReferenceData {
    FridgeContainerType fridgeContainerType = FridgeContainerType::None;
    IngredientType ingredientType = IngredientType::None;
    int ingredientsCount = 0;
    Template assetReference;

    void Fields(Archive& archive) {
        archive("fridgeContainerType", fridgeContainerType)("ingredientType", ingredientType)(
            "ingredientsCount", ingredientsCount)("assetReference", assetReference);
    }
};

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
    /// The authored boxes, or else one for each box kind that the content knows for this ingredient.
    std::vector<FridgeContainerReferenceData> ReferenceDatas() const;

    /// Loads and makes the box of that kind on later frames and hands over its `FridgeContainer` (null when the
    /// instance is missing or has none). Without a box of that kind nothing happens and nothing is called. The box
    /// belongs to the caller; the item keeps track of the boxes that still live, and a box's load is released with
    /// the last box made from it.
    void LoadAndSpawnFridgeContainer(FridgeContainerType type, std::function<void(FridgeContainer*)> onCompleted);
    /// Loads the asset (replacing a load of the same reference held before), then makes one instance of it.
    void LoadAndSpawn(const AssetReference& assetReference, AssetRefSpawner::Completion onCompleted);
    /// Makes one instance of an asset that is already loaded.
    void SpawnFromLoadedReference(const AssetReference& assetReference, AssetRefSpawner::Completion onCompleted);
    /// As `LoadAndSpawn`; the completion it gives back does nothing.
    AssetRefSpawner::Completion LoadAndSpawn11111(const AssetReference& assetReference,
                                                  AssetRefSpawner::Completion onCompleted);
    /// Bookkeeping for an instance made here that is being destroyed.
    void Remove(const AssetReference& assetReference, NotifyOnDestroy& obj);
    /// The live boxes made through this item.
    std::vector<Node*> SpawnedContainers() const;
    /// The loads this item still holds, by reference.
    const std::map<AssetReference, AssetHandle>& AsyncOperationHandles() const {
        return _boxes.Spawner().AsyncOperationHandles();
    }

    /// Where the content says how a box kind is made, for items that list none; empty gives no box.
    static std::function<Template(FridgeContainerType)>& BoxTemplates();

    void Fields(Archive& archive) override;

    IngredientType ingredientType = IngredientType::None;
    std::vector<int> containersTypes;
    std::vector<FridgeContainerReferenceData> referenceDatas;

protected:
    void OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) override;
    bool DeserializeInternal(std::string_view jsonData) override;
    std::string SerializeInternal() const override;

private:
    /// Makes and tracks the boxes; pending loads and spawns end with it, and so with the item.
    AssetRefObjectContainer _boxes;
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
