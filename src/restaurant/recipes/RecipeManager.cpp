/*
 * Picks the schedule that answers for each level and swaps in a remote one when it passes the
 * check. Creation settles on the authored data or, when the flag is set and the check passes, the
 * generated data. The two remote overloads that return a bool build their own candidate, test it
 * with `FindUnplayable` and move `_currentData` only on success. Remote recipes find their stages
 * in `recipeStages`, so that list must be filled before such a record is applied. The editing
 * commands refill the asset lists and convert schedules to and from the two text fields.
 */
#include "restaurant/recipes/RecipeManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/serialization/Json.h"
#include "foundation/util/UniqueIDCreater.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/stages/StationRecipeStages.h"

namespace julienne {

namespace {

/// Gives every asset without a key an unused decimal one; bad or repeated keys are reported and left as they are.
template <class T, class GetKey, class SetKey>
void AssignKeys(std::vector<std::shared_ptr<T>>& assets, GetKey getKey, SetKey setKey) {
    // The ID pool is shared between calls, so it is emptied before and after use. Recipes and
    // stages are therefore numbered independently, and one of each may carry the same key.
    UniqueIDCreater::Clear();
    // Assets without a key wait here until every existing key is registered. With keys "3", "" and
    // "7", both 3 and 7 are taken before the empty one gets its number.
    std::vector<std::shared_ptr<T>> needKey;
    for (const std::shared_ptr<T>& asset : assets) {
        const std::string& key = getKey(*asset);
        if (key.empty()) {
            needKey.push_back(asset);
            continue;
        }
        int id = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
        // `from_chars` stops quietly at the first non-digit, so the end check is what rejects
        // "12a", which parses as 12. `AddID` comes last so that a malformed key reserves nothing.
        // The number counts and not the text: "07" after "7" is a repeat.
        if (error != std::errc() || end != key.data() + key.size() || !UniqueIDCreater::AddID(id)) {
            Log::Error("Cannot parse ID [{}]", key);
        }
    }
    for (const std::shared_ptr<T>& asset : needKey) setKey(*asset, std::to_string(UniqueIDCreater::GetNewID()));
    UniqueIDCreater::Clear();
}

}  // namespace

RecipeManager::RecipeManager() {
    RegisterRecipeStageTypes();
    // Found by the key command through `LoadAll`, which needs the class named.
    Assets::AddType<Recipe>();
    Assets::AddType<RecipeSet>();
}

// There is no upper limit here: a level beyond the listed days goes unchanged to the schedule's
// `CalculateRecipeData`.
int RecipeManager::CurrentRecipeIndex() const {
    const int level = RecipeServices::Current().CurrentLevelNumber();
    if (level < 0) {
        Log::Warning("The stored level number {} is negative; the first level is played", level);
        return 0;
    }
    return level;
}

void RecipeManager::OnInstanceCreated() {
    // Other methods dereference both pointers without a check, so a null one is replaced by an
    // empty schedule.
    if (!data) data = std::make_shared<RecipeManagerData>();
    if (!randomData) randomData = std::make_shared<RecipeManagerRandomData>();
    // The member initialiser took the `data` object that existed at construction. If `data` has
    // been replaced since, `_currentData` would still hold the old object, so it is set again.
    _currentData = data;
    if (!useRandomData) return;
    randomData->Initialize();
    // `FindUnplayable` returns the fault as text, and an empty text means that the schedule can be
    // played. On a fault `_currentData` already holds the authored schedule, so returning is
    // enough.
    if (const std::string fault = randomData->FindUnplayable(); !fault.empty()) {
        Log::Warning("The generated recipe schedule cannot be played ({}); the authored one is used", fault);
        return;
    }
    _currentData = randomData;
}

bool RecipeManager::ApplyRemotes(const RecipeManagerRandomData& record) {
    // A record without ordinary days is declined without a warning, even when it has cycle days.
    if (record.recipeDaysSets.empty()) return false;
    // A copy of its own, days and entries included: the days point back at their schedule and the entries take
    // seeds, neither of which may reach the caller's record.
    auto candidate = std::make_shared<RecipeManagerRandomData>();
    candidate->randomSeed = record.randomSeed;
    // A null day becomes an empty day and a null entry stays null, so every day and entry keeps
    // its position from the record.
    const auto copy = [](const std::vector<std::shared_ptr<RecipeRandomDaySet>>& sets) {
        std::vector<std::shared_ptr<RecipeRandomDaySet>> copied;
        for (const std::shared_ptr<RecipeRandomDaySet>& set : sets) {
            auto day = std::make_shared<RecipeRandomDaySet>();
            if (set) {
                for (const std::shared_ptr<RandomRecipeInfo>& info : set->recipes) {
                    day->recipes.push_back(info ? std::make_shared<RandomRecipeInfo>(*info) : nullptr);
                }
            }
            copied.push_back(std::move(day));
        }
        return copied;
    };
    candidate->recipeDaysSets = copy(record.recipeDaysSets);
    candidate->cycleRecipeDaysSets = copy(record.cycleRecipeDaysSets);
    candidate->Initialize();
    // Checking generates every recipe, which reseeds the shared generator; a level reseeds it anyway.
    if (const std::string fault = candidate->FindUnplayable(); !fault.empty()) {
        Log::Warning("The remote generated recipe schedule cannot be played ({}); it is ignored", fault);
        return false;
    }
    // `randomData` is replaced too, so `SerializeRandomRecipes` writes the remote schedule from
    // now on. The move empties `candidate`, which is why the next line reads `randomData`.
    randomData = std::move(candidate);
    _currentData = randomData;
    return true;
}

bool RecipeManager::ApplyRemotes(const RecipeManagerDataNew& record) {
    if (record.recipeDaysSets.empty()) return false;
    auto candidate = std::make_shared<RecipeManagerDataNew>();
    // Copies the recipes, so that a rejected record leaves nothing half initialised.
    for (const auto* sets : {&record.recipeDaysSets, &record.cycleRecipeDaysSets}) {
        // Comparing addresses tells which of the two lists is being walked, so that one loop fills
        // both targets.
        auto& target = sets == &record.recipeDaysSets ? candidate->recipeDaysSets : candidate->cycleRecipeDaysSets;
        for (const std::shared_ptr<RecipeDaySetNew>& set : *sets) {
            auto day = std::make_shared<RecipeDaySetNew>();
            if (set) {
                for (const std::shared_ptr<RecipeSerialized>& recipe : set->recipes) {
                    // Null recipes are dropped and later ones move up: A, null, B becomes A, B. A
                    // null day still keeps its place as an empty day.
                    if (!recipe) continue;
                    auto own = std::make_shared<RecipeSerialized>(*recipe);
                    // `Initialize` appends, so stages copied from an already initialised recipe
                    // would otherwise appear twice.
                    own->stages.clear();
                    own->Initialize(recipeStages);
                    day->recipes.push_back(std::move(own));
                }
            }
            target.push_back(std::move(day));
        }
    }
    if (const std::string fault = candidate->FindUnplayable(); !fault.empty()) {
        Log::Warning("The remote recipe schedule cannot be played ({}); it is ignored", fault);
        return false;
    }
    // Only `_currentData` owns this schedule; `data` and `randomData` stay as they were, unlike in
    // the overload for generated records.
    _currentData = std::move(candidate);
    return true;
}

void RecipeManager::FindRecipes() {
    recipesFounded.clear();
    for (const std::shared_ptr<Recipe>& recipe : recipes) {
        // The match is on the exact text, so an empty `resipekKey` finds the recipes that have no
        // key.
        if (recipe && recipe->RecipeKey() == resipekKey) recipesFounded.push_back(recipe);
    }
}

void RecipeManager::CollectAllRecipesButton() {
    // Nulls are filtered out first because `AssignKeys` dereferences every element.
    std::vector<std::shared_ptr<Recipe>> loaded;
    for (std::shared_ptr<Recipe>& recipe : Assets::LoadAll<Recipe>()) {
        if (recipe) loaded.push_back(std::move(recipe));
    }
    AssignKeys(
        loaded, [](const Recipe& recipe) -> const std::string& { return recipe.RecipeKey(); },
        [](Recipe& recipe, std::string key) { recipe.SetRecipeKey(std::move(key)); });
    recipes = std::move(loaded);
    std::vector<std::shared_ptr<RecipeStage>> stages;
    for (std::shared_ptr<RecipeStage>& stage : Assets::LoadAll<RecipeStage>()) {
        if (stage) stages.push_back(std::move(stage));
    }
    AssignKeys(
        stages, [](const RecipeStage& stage) -> const std::string& { return stage.RecipeStageKey(); },
        [](RecipeStage& stage, std::string key) { stage.SetRecipeStageKey(std::move(key)); });
    recipeStages = std::move(stages);
}

void RecipeManager::DeserializeRecipes() {
    // Collecting first fills `recipes`, where `ApplyRemotes` looks the keys up. It takes effect
    // even when the text then turns out to be unreadable.
    CollectAllRecipesButton();
    std::optional<RecipeManagerSerializable> record =
        Json::Parse<RecipeManagerSerializable>(recipesSetsSerializedString);
    if (!record) {
        Log::Warning("The schedule in key form cannot be read");
        return;
    }
    ApplyRemotes(*record);
}

void RecipeManager::ApplyRemotes(const RecipeManagerSerializable& record) {
    const auto rebuild = [this](const std::vector<RecipeManagerSerializable::RecipeDaySetSerializeData>& days) {
        std::vector<std::shared_ptr<RecipeDaySet>> sets;
        for (const RecipeManagerSerializable::RecipeDaySetSerializeData& day : days) {
            auto set = std::make_shared<RecipeDaySet>();
            for (const std::string& key : day.recipeKeys) {
                // The first recipe with the key is used and an unknown key adds nothing: keys "4",
                // "99", "5" without a recipe "99" give a day of two. A key listed twice adds the
                // same shared recipe twice.
                for (const std::shared_ptr<Recipe>& recipe : recipes) {
                    if (recipe && recipe->RecipeKey() == key) {
                        set->recipes.push_back(recipe);
                        break;
                    }
                }
            }
            sets.push_back(std::move(set));
        }
        return sets;
    };
    // An empty list in the record means no change, so a record can replace the ordinary days, the
    // cycle days or both. `data` is edited in place and `_currentData` is not reassigned.
    if (!record.recipeDaysSets.empty()) data->recipeDaysSets = rebuild(record.recipeDaysSets);
    if (!record.cycleRecipeDaysSets.empty()) data->cycleRecipeDaysSets = rebuild(record.cycleRecipeDaysSets);
}

void RecipeManager::SerializeRandomRecipes() {
    CollectAllRecipesButton();
    randomDataSerializedString = Json::Write(*randomData);
}

void RecipeManager::DeserializeRandomRecipes() {
    std::optional<RecipeManagerRandomData> record = Json::Parse<RecipeManagerRandomData>(randomDataSerializedString);
    if (!record) {
        Log::Warning("The generated schedule's text cannot be read");
        return;
    }
    // On success the parsed schedule is in force at once, whatever `useRandomData` says.
    ApplyRemotes(*record);
}

std::shared_ptr<RecipeStage> RecipeManager::GetLevelStage(LevelStageType levelStageType) const {
    for (const std::shared_ptr<RecipeStage>& stage : recipeStages) {
        if (stage && stage->CurrentLevelStageType() == levelStageType) return stage;
    }
    return nullptr;
}

std::shared_ptr<Recipe> RecipeManager::GetRecipe(RecipeResultType resultType) const {
    for (const std::shared_ptr<Recipe>& recipe : recipes) {
        if (recipe && recipe->ResultType() == resultType) return recipe;
    }
    return nullptr;
}

// `_currentData` is not stored; `OnInstanceCreated` works it out again from `data`, `randomData`
// and the flag.
void RecipeManager::Fields(Archive& archive) {
    archive("data", data)("randomData", randomData)("useRandomData", useRandomData)("recipes", recipes)(
        "recipeStages", recipeStages)("recipesSetsSerializedString", recipesSetsSerializedString)(
        "randomDataSerializedString", randomDataSerializedString);
}

}  // namespace julienne
