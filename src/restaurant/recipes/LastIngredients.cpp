/*
 * Keeps a list of ingredients as JSON text under one preference key; adding reads the whole list,
 * appends and writes it back.
 */
#include "restaurant/recipes/LastIngredients.h"

#include "engine/core/Log.h"
#include "engine/serialization/Json.h"
#include "foundation/prefs/CustomPrefs.h"

namespace julienne {

void LastIngredients::Data::Fields(Archive& archive) { archive("lastIngredients", lastIngredients); }

namespace {

std::optional<LastIngredients::Data> Stored() {
    const std::string text = CustomPrefs::GetString(LastIngredients::LAST_INGREDIENTS_LIST_KEY);
    if (text.empty()) return std::nullopt;
    std::optional<LastIngredients::Data> data = Json::Parse<LastIngredients::Data>(text);
    // An unreadable text is only reported here. It stays stored until the next AddIngredient or
    // Clear overwrites it.
    if (!data) Log::Warning("The list of recently unlocked ingredients cannot be read; it counts as empty");
    return data;
}

}  // namespace

void LastIngredients::AddIngredient(IngredientType type) {
    Data data = Stored().value_or(Data{});
    // There is no check for duplicates, so a kind added twice is listed twice.
    data.lastIngredients.push_back(type);
    CustomPrefs::SetString(LAST_INGREDIENTS_LIST_KEY, Json::Write(data), true);
}

std::vector<IngredientType> LastIngredients::GetIngredients() {
    std::optional<Data> data = Stored();
    return data ? std::move(data->lastIngredients) : std::vector<IngredientType>{};
}

// Writes an empty text, which Stored takes as nothing stored and does not warn about.
void LastIngredients::Clear() { CustomPrefs::SetString(LAST_INGREDIENTS_LIST_KEY, std::string(), true); }

}  // namespace julienne
