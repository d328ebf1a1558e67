/*
 * Finds an ingredient's icon by scanning the entries in order; art is loaded on the first request
 * and kept in its entry.
 */
#include "foundation/settings/ResourceManager.h"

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

}  // namespace julienne
