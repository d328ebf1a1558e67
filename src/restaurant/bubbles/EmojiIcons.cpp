/*
 * Builds a bubble's row of icons from a template, keeps it in order and gives it back to the pool.
 * The longer CreateIngredient gets an icon from the plain one, initialises it and lists it.
 * ShowIngredients starts timers only for listed icons, so the row must be filled before the bubble
 * is shown.
 */
#include "restaurant/bubbles/EmojiIcons.h"

#include "engine/core/Log.h"
#include "foundation/pool/PoolExtension.h"
#include "foundation/pool/PoolManager.h"
#include "foundation/pool/TemplatePool.h"
#include "restaurant/bubbles/RecipeEmojiIngredient.h"

namespace julienne {

void EmojiIcons::DestroyCurrentIngredients() {
    for (const Ref<RecipeEmojiIngredient>& icon : ingredients) {
        if (icon && !icon->IsDoomed()) PoolExtension::ReturnToPoolOrDestroy(icon->GetNode());
    }
    ingredients.clear();
}

RecipeEmojiIngredient* EmojiIcons::CreateIngredient() {
    if (!iconTemplate) {
        Log::Error("A bubble has no icon template");
        return nullptr;
    }
    PoolManager* pools = PoolManager::Instance();
    // Pools are keyed by the template's name; with no manager or no pool, the icon is instantiated
    // directly.
    TemplatePool* pool = pools ? pools->GetTemplatePool(iconTemplate.Name(), {iconTemplate}) : nullptr;
    Node* node = pool ? pool->Pop(ingredientsRoot.Get()) : Instantiate(iconTemplate, ingredientsRoot.Get());
    if (!node) return nullptr;
    node->SetLocalPosition({}).SetLocalRotation({}).SetLocalScale(1);
    return node->Get<RecipeEmojiIngredient>();
}

RecipeEmojiIngredient* EmojiIcons::CreateIngredient(IngredientType type, SpritePtr sprite, bool isCorrect,
                                                    bool isLoading) {
    RecipeEmojiIngredient* icon = CreateIngredient();
    if (!icon) return nullptr;
    icon->Init(type, std::move(sprite), isCorrect, isLoading);
    // Only icons made through this overload are listed, and so counted, shown and returned later.
    ingredients.emplace_back(icon);
    return icon;
}

void EmojiIcons::ShowIngredients() {
    for (size_t i = 0; i < ingredients.size(); ++i) {
        RecipeEmojiIngredient* icon = ingredients[i];
        if (!icon) continue;
        // A null entry still uses up its slot. With a first delay of 0.5 and a step of 0.2, the
        // third icon (i = 2) appears after 0.9 seconds.
        const float index = static_cast<float>(i);
        icon->ShowIngredient(firstIngredientShowDelay + index * showDelayBetweenIngredients, false);
        icon->TryShowForbidden(firstForbiddenShowDelay + index * showDelayBetweenForbiddens, false);
    }
}

}  // namespace julienne
