#include "foundation/settings/ResourceManager.h"

#include "cutting/Cuttable.h"

namespace julienne {

bool ResourceManager::TryGetIngredientSprite(IngredientType type, SpritePtr& sprite) {
    sprite = nullptr;
    for (IngredientSpriteInfo& info : ingredientsSprites) {
        if (info.type != type) continue;
        if (!info.sprite && !info.art.empty()) info.sprite = Sprite::Load(info.art);
        sprite = info.sprite;
        return true;
    }
    return false;
}

Cuttable* ResourceManager::CreateIngredient(IngredientType type, Node* parent) {
    for (const Template& ingredient : ingredients) {
        const Cuttable* prototype = ingredient.Peek<Cuttable>();
        if (prototype && prototype->ingredientType == type) return Instantiate<Cuttable>(ingredient, parent);
    }
    return nullptr;
}

}  // namespace julienne
