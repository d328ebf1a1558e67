#include "economy/items/IngredientShopItem.h"

#include "economy/shop/ShopManager.h"
#include "engine/core/Service.h"
#include "engine/serialization/Json.h"

namespace julienne {

namespace {

struct UnlockedEvent {
    Event<IngredientType> event;
};

}  // namespace

Event<IngredientType>& IngredientShopItem::OnIngredientUnlocked() { return Service<UnlockedEvent>().event; }

void IngredientShopItem::Fields(Archive& archive) {
    ConcreteShopItemBase::Fields(archive);
    archive("ingredientType", ingredientType)("containersTypes", containersTypes);
}

void IngredientShopItem::OpenInternal(OpenItemMethodType openMethodType, Ref<Node> transform) {
    ShopItemBase::OpenInternal(openMethodType, transform);
    OnIngredientUnlocked().Raise(ingredientType);
}

bool IngredientShopItem::DeserializeInternal(std::string_view jsonData) {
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
        ContentItemBase::BaseSerializedData envelope;
        if (const JsonResult result = Json::Read(text, envelope); !result) {
            Log::Warning("A remote ingredient entry is not an item record ({}); it is skipped", result.Describe());
            continue;
        }
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& candidate) {
            return candidate && candidate->contentKey == envelope.contentKey;
        });
        if (item == items.end()) continue;
        (*item)->Deserialize(text);
    }
}

void IngredientShopItemData::Serialize() {
    datas.emplace();
    for (const auto& item : ShopManager::Instance().IngredientsShopItems()) {
        if (item) datas->push_back(item->Serialize());
    }
}

}  // namespace julienne
