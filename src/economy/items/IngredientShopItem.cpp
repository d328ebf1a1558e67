/*
 * Unlocks ingredients and makes the fridge boxes that hold them. Box references come from the
 * item's authored list, or are built from the fridge tables through a pluggable template source. A
 * spawn request picks one reference by kind and passes it to the box container, which does the
 * loading, spawning and tracking. The remote form at the end moves item data between strings and
 * the shop manager's ingredient items.
 */
#include "economy/items/IngredientShopItem.h"

#include "economy/shop/ShopManager.h"
#include "engine/core/Service.h"
#include "engine/serialization/Json.h"
#include "restaurant/random/FridgeIngredients.h"
#include "stations/fridge/FridgeContainer.h"

namespace julienne {

namespace {

// Gives the event a type of its own for `Service`, so that it is not shared with some other event
// that also carries an `IngredientType`.
struct UnlockedEvent {
    Event<IngredientType> event;
};

struct BoxTemplateSource {
    std::function<Template(FridgeContainerType)> source;
};

}  // namespace

Event<IngredientType>& IngredientShopItem::OnIngredientUnlocked() { return Service<UnlockedEvent>().event; }

std::function<Template(FridgeContainerType)>& IngredientShopItem::BoxTemplates() {
    return Service<BoxTemplateSource>().source;
}

void IngredientShopItem::Fields(Archive& archive) {
    ConcreteShopItemBase::Fields(archive);
    archive("ingredientType", ingredientType)("containersTypes", containersTypes)("referenceDatas", referenceDatas);
}

std::vector<FridgeContainerReferenceData> IngredientShopItem::ReferenceDatas() const {
    // Authored boxes win outright. With none authored and no template source set there is nothing
    // to build from, and the same empty list goes back.
    if (!referenceDatas.empty() || !BoxTemplates()) return referenceDatas;
    // The item's own box kinds, else every box of the fridge's tables that holds its ingredient.
    std::vector<FridgeContainerReferenceData> made;
    const auto add = [&](FridgeContainerType type, int count) {
        // A kind whose template comes back empty is dropped, so each reference built here has
        // something to spawn.
        if (const Template box = BoxTemplates()(type)) made.push_back({type, ingredientType, count, box});
    };
    const FridgeContainerTemplates& tables = FridgeContainerTemplates::Instance();
    for (int kind : containersTypes) {
        const auto type = static_cast<FridgeContainerType>(kind);
        const FridgeContainerTemplate* entry = tables.Find(type);
        // A listed kind that the tables do not know is still offered, with a count of 0.
        add(type, entry ? entry->count : 0);
    }
    // Tests the result rather than `containersTypes`: an item that lists two kinds, both without a
    // template, also falls back to the tables.
    if (made.empty()) {
        for (const FridgeContainerTemplate& entry : tables.containers) {
            if (entry.ingredientType == ingredientType) add(entry.type, entry.count);
        }
    }
    return made;
}

void IngredientShopItem::LoadAndSpawnFridgeContainer(FridgeContainerType type,
                                                     std::function<void(FridgeContainer*)> onCompleted) {
    const std::vector<FridgeContainerReferenceData> references = ReferenceDatas();
    // Should two references share a kind, the first one is used.
    const auto reference = std::find_if(references.begin(), references.end(),
                                        [type](const auto& entry) { return entry.fridgeContainerType == type; });
    if (reference == references.end()) return;
    LoadAndSpawn(AssetReference{reference->assetReference}, [onCompleted = std::move(onCompleted)](Node* instance) {
        if (onCompleted) onCompleted(instance ? instance->Get<FridgeContainer>() : nullptr);
    });
}

void IngredientShopItem::LoadAndSpawn(const AssetReference& assetReference, AssetRefSpawner::Completion onCompleted) {
    _boxes.LoadAndSpawn(assetReference, std::move(onCompleted));
}

void IngredientShopItem::SpawnFromLoadedReference(const AssetReference& assetReference,
                                                  AssetRefSpawner::Completion onCompleted) {
    _boxes.SpawnFromLoadedReference(assetReference, std::move(onCompleted));
}

AssetRefSpawner::Completion IngredientShopItem::LoadAndSpawn11111(const AssetReference& assetReference,
                                                                  AssetRefSpawner::Completion onCompleted) {
    return _boxes.LoadAndSpawn11111(assetReference, std::move(onCompleted));
}

void IngredientShopItem::Remove(const AssetReference& assetReference, NotifyOnDestroy& obj) {
    _boxes.Remove(assetReference, obj);
}

std::vector<Node*> IngredientShopItem::SpawnedContainers() const {
    std::vector<Node*> live;
    for (const auto& [reference, spawned] : _boxes.Spawner().SpawnedAssets()) {
        for (const Ref<Node>& box : spawned) {
            // Tracked references can be dead or point to nodes already due for destruction; both
            // are left out. The pointers returned carry no ownership, so use them at once rather
            // than storing them.
            if (box && !box->IsDoomed()) live.push_back(box.Get());
        }
    }
    return live;
}

void IngredientShopItem::OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) {
    ShopItemBase::OpenInternal(openMethodType, transform);
    // Raised after the base step, so the item's analytics are handled before listeners react to
    // the unlock.
    OnIngredientUnlocked().Raise(ingredientType);
}

bool IngredientShopItem::DeserializeInternal(std::string_view jsonData) {
    // Empty text is a success that changes nothing, so a record without data of its own keeps the
    // authored `isDefault`.
    if (jsonData.empty()) return true;
    Data data{isDefault};
    if (!Json::Read(jsonData, data)) return false;
    isDefault = data.isDefault;
    return true;
}

std::string IngredientShopItem::SerializeInternal() const { return Json::Write(Data{isDefault}); }

void IngredientShopItemData::Deserialize() const {
    if (!datas) return;
    const auto& items = ShopManager::Instance().IngredientsShopItems();
    for (const std::string& text : *datas) {
        // Just the envelope is read here, to learn the key. The matching item then receives the
        // whole text and parses it again itself.
        ContentItemBase::BaseSerializedData envelope;
        if (const JsonResult result = Json::Read(text, envelope); !result) {
            Log::Warning("A remote ingredient entry is not an item record ({}); it is skipped", result.Describe());
            continue;
        }
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& candidate) {
            // The shop's list may hold null entries, hence the first test. A key that matches no
            // item is passed over, and if two strings share a key both are applied, in list order.
            return candidate && candidate->contentKey == envelope.contentKey;
        });
        if (item == items.end()) continue;
        (*item)->Deserialize(text);
    }
}

void IngredientShopItemData::Serialize() {
    // Starts a fresh list, so calling this twice does not double the entries, and `datas` is
    // present afterwards even with no items.
    datas.emplace();
    for (const auto& item : ShopManager::Instance().IngredientsShopItems()) {
        if (item) datas->push_back(item->Serialize());
    }
}

}  // namespace julienne
