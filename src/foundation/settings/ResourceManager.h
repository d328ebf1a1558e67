#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "foundation/singleton/AssetSingleton.h"
#include "restaurant/recipes/IngredientType.h"

namespace julienne {

class Cuttable;

/// The icon of one ingredient kind: a sprite given in code (icons rendered from the models), or else SVG art by key.
struct IngredientSpriteInfo {
    IngredientType type = IngredientType::None;
    SpritePtr sprite;
    /// Below `assets/art`, used when no sprite was given.
    std::string art;

    void Fields(Archive& archive) { archive("type", type)("art", art); }
};

/// The ingredient templates and icons, by ingredient kind.
class ResourceManager final : public AssetSingleton<ResourceManager> {
public:
    /// One `Cuttable` template per ingredient kind.
    std::vector<Template> ingredients;
    std::vector<IngredientSpriteInfo> ingredientsSprites;

    const std::vector<Template>& Ingredients() const { return ingredients; }
    const std::vector<IngredientSpriteInfo>& IngredientsSprites() const { return ingredientsSprites; }

    /// The icon of the first entry of that kind; false and none when there is no entry.
    bool TryGetIngredientSprite(IngredientType type, SpritePtr& sprite);
    /// An instance of the first template of that kind under `parent`; null when none matches.
    Cuttable* CreateIngredient(IngredientType type, Node* parent);

    void Fields(Archive& archive) override {
        archive("ingredients", ingredients)("ingredientsSprites", ingredientsSprites);
    }
};

}  // namespace julienne
