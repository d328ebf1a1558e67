#include "cutting/Cuttable.h"
#include "foundation/settings/ResourceManager.h"

// Apart from the rest of the manager, so that only a caller of it needs the cutting subsystem's code.

namespace julienne {

Cuttable* ResourceManager::CreateIngredient(IngredientType type, Node* parent) {
    for (const Template& ingredient : ingredients) {
        const Cuttable* prototype = ingredient.Peek<Cuttable>();
        if (prototype && prototype->ingredientType == type) return Instantiate<Cuttable>(ingredient, parent);
    }
    return nullptr;
}

}  // namespace julienne
