/*
 * Turns a recipe description into a playable recipe. Initialize hands out the seeds;
 * CreateRandomRecipe then seeds the shared generator, copies the dish template, picks correct and
 * incorrect ingredients, has CreateFridge lay out boxes on a 3×3 grid, and fits the count steps to
 * what the boxes hold. The layout ends up either as the fridge stage or as objects on the cutting
 * board. The steps share one random sequence, so adding, removing or reordering a draw changes
 * what every later step gives for the same seed.
 */
#include "restaurant/random/RecipeManagerRandomData.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "restaurant/random/FridgeLayout.h"
#include "restaurant/random/RecipeNew.h"
#include "restaurant/random/RecipeServices.h"
#include "restaurant/recipes/LastIngredients.h"
#include "restaurant/recipes/RecipeBook.h"
#include "restaurant/recipes/stages/CuttingBoardRecipeStage.h"

namespace julienne {

namespace {

using Items = std::vector<FridgeIngredientItem>;

bool Contains(const std::vector<IngredientType>& types, IngredientType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

template <class T>
void EraseFirst(std::vector<T>& list, const T& value) {
    // Removes one occurrence only, and does nothing when the value is absent.
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

/// Picks up to `wanted` items from `pool`: recently unlocked ones first, in pool order, then random ones.
void PickLines(Items pool, int wanted, const std::vector<IngredientType>& recent, bool isCorrect,
               std::vector<RecipeIngredientInfo>& lines) {
    // Taken before the loop because the pool shrinks with each pick. It also keeps the pool from
    // being empty at a draw; a pool smaller than `wanted` simply gives fewer lines.
    const int available = static_cast<int>(pool.size());
    for (int i = 0; i < available && i < wanted; ++i) {
        auto item = std::find_if(pool.begin(), pool.end(),
                                 [&](const FridgeIngredientItem& it) { return Contains(recent, it.ingredientType); });
        // Draws only once no recent item is left. With pool A, B, C, D, recent C and two wanted, C
        // comes first without a draw, then one of A, B and D. The index relies on Range leaving
        // out its upper bound.
        if (item == pool.end()) item = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        lines.push_back({item->ingredientType, isCorrect});
        pool.erase(item);
    }
}

// Blocks whole rows from row 0 by marking their cells as taken. OneRow blocks indexes 0 to 5 and
// leaves row 2; TwoRows blocks 0 to 2 and leaves rows 1 and 2; other values leave the grid open.
Matrix2D GridFor(FridgeOpeningType openingType) {
    Matrix2D grid({3, 3});
    int blocked = 0;
    if (openingType == FridgeOpeningType::OneRow) blocked = 6;
    if (openingType == FridgeOpeningType::TwoRows) blocked = 3;
    for (int i = 0; i < blocked; ++i) grid.CellsList()[i].isEmpty = false;
    return grid;
}

// Adds a record only when the grid took the box, so grid and records stay in step. The record
// keeps the box's first cell as column, then row.
bool Place(Matrix2D& grid, FridgeContainerType type, std::vector<FridgeContainerData>& records) {
    const std::optional<Matrix2D::Position> anchor = grid.TryPlace(FridgeLayout::GetSize(type), type);
    if (!anchor) return false;
    records.push_back({type, anchor->x, anchor->y});
    return true;
}

/// Tries the item's box kinds in random order, one draw per kind tried, until one is placed.
bool PlaceRandomly(Matrix2D& grid, const FridgeIngredientItem& item, std::vector<FridgeContainerData>& records) {
    // A working copy, so each kind is tried at most once and the item keeps its list. An item
    // without kinds gives false without a draw.
    std::vector<FridgeContainerType> remaining = item.containersTypes;
    while (!remaining.empty()) {
        const int index = Random::Range(0, static_cast<int>(remaining.size()));
        const FridgeContainerType type = remaining[index];
        remaining.erase(remaining.begin() + index);
        if (Place(grid, type, records)) return true;
    }
    return false;
}

// The pointer leads into the caller's vector and holds only while that vector lives unchanged.
const FridgeContainerTemplate* FindTemplate(const std::vector<FridgeContainerTemplate>& templates,
                                            FridgeContainerType type) {
    const auto found =
        std::find_if(templates.begin(), templates.end(),
                     [type](const FridgeContainerTemplate& container) { return container.type == type; });
    return found == templates.end() ? nullptr : &*found;
}

// Adjusts the second and third count steps to the objects the layout can supply; the first step is
// never touched. The steps are the recipe's own copies, so the template keeps its numbers.
void FitCountSteps(RecipeNew& recipe, const FridgeRecipeStageNew& layout, const RandomRecipeInfo& info,
                   const std::vector<FridgeContainerTemplate>& templates) {
    std::vector<IngredientCountInfo>& steps = recipe.ingredientCountInfos;
    if (steps.size() < 3) {
        Log::Warning("The template of \"{}\" has {} fridge count steps, not 3; they are left as they are",
                     recipe.recipeName, steps.size());
        return;
    }
    int usable = 0;
    if (info.isStrict) {
        for (const RecipeIngredientInfo& line : recipe.ingredientInfos) {
            if (!line.isCorrect) continue;
            // Counts only the first box found for a correct ingredient, even if the fill passes
            // added more. The match goes by the ingredient in the box kind's name, so an
            // `Apple_1x2` box, which gives None, does not match an apple line.
            const auto box = std::find_if(layout.fridgeContainerDatas.begin(), layout.fridgeContainerDatas.end(),
                                          [&](const FridgeContainerData& data) {
                                              return FridgeLayout::GetIngredientType(data.type) == line.type;
                                          });
            if (box == layout.fridgeContainerDatas.end()) continue;
            if (const FridgeContainerTemplate* container = FindTemplate(templates, box->type))
                usable += container->count;
        }
        // With 5 usable objects the steps become 3 (2.5 rounded up) and 5, even if the template's
        // last step was lower. Below 2 the template's counts stay.
        if (usable >= 2) {
            steps[1].count = static_cast<int>(std::ceil(usable * 0.5));
            steps[2].count = usable;
        }
        return;
    }
    std::vector<IngredientType> incorrect;
    for (const RecipeIngredientInfo& line : recipe.ingredientInfos) {
        if (!line.isCorrect) incorrect.push_back(line.type);
    }
    // Counts all boxes except those of the chosen incorrect ingredients, so random fill boxes that
    // are on neither list count too. Here the ingredient comes from the box template, and kinds
    // without a template add nothing.
    for (const FridgeContainerData& data : layout.fridgeContainerDatas) {
        const FridgeContainerTemplate* container = FindTemplate(templates, data.type);
        if (container && !Contains(incorrect, container->ingredientType)) usable += container->count;
    }
    if (usable >= 2) {
        // The template's last step is an upper limit here. If it is 6, then 9 usable objects give
        // 3 and 6, while 5 give 3 and 5.
        const int most = std::min(steps[2].count, usable);
        steps[1].count = static_cast<int>(std::ceil(most * 0.5));
        steps[2].count = most;
    }
}

// Removes the placeholder that RecipeNew::Initialize puts in front. A real first stage stays, so
// the call does no harm when the template had no fridge.
void DropEmptyFirstStage(RecipeNew& recipe) {
    if (!recipe.stages.empty() && !recipe.stages.front()) recipe.stages.erase(recipe.stages.begin());
}

}  // namespace

// Null sets take no seeds, but a null entry inside a set still uses one. From a base of 100, day
// sets of 3 and 2 entries get 100 to 102 and 103 to 104, and the cycle sets start at 105.
void RecipeManagerRandomData::Initialize() {
    int running = randomSeed;
    for (const auto* sets : {&recipeDaysSets, &cycleRecipeDaysSets}) {
        for (const std::shared_ptr<RecipeRandomDaySet>& set : *sets) {
            if (!set) continue;
            set->Initialize(*this, running);
            running += set->RecipesCount();
        }
    }
}

// A category listed twice adds its items twice; an empty category list gives an empty result.
std::vector<FridgeIngredientItem> RecipeManagerRandomData::FindNeededIngredients(
    const Items& available, const std::vector<IngredientCategory>& needInCategory) {
    const RecipeBook& book = RecipeBook::Instance();
    Items needed;
    for (IngredientCategory category : needInCategory) {
        for (const FridgeIngredientItem& item : available) {
            if (book.TryFindIngredientCategory(item.ingredientType) == category) needed.push_back(item);
        }
    }
    return needed;
}

// Though const, this changes shared state: the random generator, the list of recent ingredients
// and the template's cutting board stage.
std::shared_ptr<IRecipe> RecipeManagerRandomData::CreateRandomRecipe(const RandomRecipeInfo& info) const {
    Random::Seed(info.randomSeed);
    auto recipe = std::make_shared<RecipeNew>();
    // RecipeRandomDaySet::IndexOf finds the entry by this number. It is set before the template
    // lookup so that a recipe without stages carries it too.
    recipe->recipeID = info.randomSeed;
    recipe->resultType = info.resultType;
    const RecipeBook& book = RecipeBook::Instance();
    const RecipeBook::RecipeInfo* entry = book.FindRecipeInfo(info.resultType);
    if (!entry || !entry->recipe) {
        Log::Error("The recipe book has no template for the dish kind {}; the recipe has no stages",
                   EnumName(info.resultType));
        return recipe;
    }
    const Recipe& recipeTemplate = *entry->recipe;
    const RecipeServices& services = RecipeServices::Current();
    const Items open = services.OpenIngredients();
    // If the template has a fridge stage, the first entry is null from here on, and each later
    // return must have filled or dropped it.
    recipe->Initialize(recipeTemplate, info.randomSeed);

    const Items needed = FindNeededIngredients(open, entry->ingredients);
    Items incorrectPool;
    for (const FridgeIngredientItem& item : open) {
        // Items compare by ingredient and box list together, so an open item lands here only if no
        // needed item equals it in both.
        if (std::find(needed.begin(), needed.end(), item) == needed.end()) incorrectPool.push_back(item);
    }

    std::vector<IngredientType> recent = LastIngredients::GetIngredients();
    // Four or more recent ingredients are cut to the first three, and the shared list is rewritten
    // because CreateFridge reads it again. Three or fewer stay untouched.
    if (recent.size() >= 4) {
        recent.resize(3);
        LastIngredients::Clear();
        for (IngredientType type : recent) LastIngredients::AddIngredient(type);
    }
    // Correct lines must come first: CreateFridge places boxes in line order, so they get shelf
    // space before the incorrect ones.
    PickLines(needed, info.correctCount, recent, true, recipe->ingredientInfos);
    PickLines(incorrectPool, info.incorrectCount, recent, false, recipe->ingredientInfos);

    recipe->showRewardCustomer = info.showRewardCustomer;
    recipe->showRewardIngredients = info.showRewardIngredients;
    recipe->unlockedItem = info.unlockedItem;
    recipe->showSurpriseBox = info.showSurpriseBox;
    recipe->unlockIngredient = info.unlockIngredient;
    recipe->recipeName = entry->defaultName;
    recipe->correctIngredientMissPenalty = recipeTemplate.correctIngredientMissPenalty;
    recipe->incorrectIngredientPenalty = recipeTemplate.incorrectIngredientPenalty;
    recipe->defaultCoinsReward = recipeTemplate.defaultCoinsReward;
    recipe->coinsRewardInfos = recipeTemplate.coinsRewardInfos;

    const IRecipe::StageList& templateStages = recipeTemplate.Stages();
    // Searches the template's stages, not the recipe's, where the fridge stage has already been
    // replaced by null.
    const auto firstOf = [&](LevelStageType type) -> std::shared_ptr<IRecipeStage> {
        const auto found = std::find_if(templateStages.begin(), templateStages.end(), [type](const auto& stage) {
            return stage && stage->CurrentLevelStageType() == type;
        });
        return found == templateStages.end() ? nullptr : *found;
    };
    const std::shared_ptr<IRecipeStage> fridgeTemplate = firstOf(LevelStageType::Fridge);
    // The exact class is required, so a derived fridge stage is turned down as well. On this path
    // the count steps and the cutting board stay as they are.
    if (!fridgeTemplate || typeid(*fridgeTemplate) != typeid(FridgeRecipeStage)) {
        // A fridge stage of another class cannot be laid out; the level must not meet the empty entry.
        DropEmptyFirstStage(*recipe);
        return recipe;
    }
    const std::shared_ptr<FridgeRecipeStageNew> layout =
        CreateFridge(static_cast<const FridgeRecipeStage&>(*fridgeTemplate), open, recipe->ingredientInfos, info);
    const std::vector<FridgeContainerTemplate> templates = services.ContainerTemplates();
    FitCountSteps(*recipe, *layout, info, templates);

    // This stage object is shared with the dish template, so its settings last beyond this recipe.
    // That is why both branches below set the spawn flag and the ingredient list. Null when the
    // first such stage is missing or of another class.
    const auto cut = std::dynamic_pointer_cast<CuttingBoardRecipeStage>(firstOf(LevelStageType::CuttingBoardStage));
    if (info.spawnObjects) {
        DropEmptyFirstStage(*recipe);
        if (!cut) return recipe;
        cut->SetSpawnObjects(true);
        std::vector<std::shared_ptr<CuttingBoardRecipeStage::IngredientInfo>> spawned;
        // Makes one entry per box, so an ingredient with two boxes is listed twice; boxes without
        // a template spawn nothing.
        for (const FridgeContainerData& data : layout->fridgeContainerDatas) {
            if (const FridgeContainerTemplate* container = FindTemplate(templates, data.type)) {
                auto ingredient = std::make_shared<CuttingBoardRecipeStage::IngredientInfo>();
                ingredient->ingredientType = container->ingredientType;
                ingredient->count = container->count;
                spawned.push_back(std::move(ingredient));
            }
        }
        cut->SetIngredients(std::move(spawned));
        return recipe;
    }
    // The placeholder is sure to be there, since the template had a fridge stage.
    recipe->stages.front() = layout;
    if (cut) {
        // Clears what an earlier recipe of the same dish may have left in the shared stage.
        cut->SetSpawnObjects(false);
        cut->SetIngredients({});
    }
    return recipe;
}

// Draws from the shared generator without seeding it, so the result repeats only if the caller has
// seeded first. The recipe lines go in without draws; randomness enters with the recent
// ingredients and the filling.
std::shared_ptr<FridgeRecipeStageNew> RecipeManagerRandomData::CreateFridge(
    const FridgeRecipeStage& recipeStage, const Items& availableIngredients,
    const std::vector<RecipeIngredientInfo>& recipeIngredientInfo, const RandomRecipeInfo& randomRecipeInfo) {
    const FridgeOpeningType openingType = randomRecipeInfo.fridgeOpeningType;
    Matrix2D grid = GridFor(openingType);
    std::vector<FridgeContainerData> records;
    Items pool;
    constexpr int kAttempts = 20;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Every attempt starts over, so boxes from a failed one do not take up space.
        grid = GridFor(openingType);
        records.clear();
        pool = availableIngredients;
        std::vector<IngredientType> recent = LastIngredients::GetIngredients();

        for (const RecipeIngredientInfo& line : recipeIngredientInfo) {
            const auto item = std::find_if(pool.begin(), pool.end(), [&](const FridgeIngredientItem& it) {
                return it.ingredientType == line.type;
            });
            // Passes over an ingredient that is not open, or one that an earlier line has already
            // taken.
            if (item == pool.end()) continue;
            // A copy, because erasing from the pool invalidates the iterator.
            const FridgeIngredientItem taken = *item;
            pool.erase(item);
            EraseFirst(recent, taken.ingredientType);
            // Takes the first kind that fits, in the item's order. If none fits, the ingredient
            // gets no box here, yet it has left both the pool and the recent list.
            for (FridgeContainerType type : taken.containersTypes) {
                if (Place(grid, type, records)) break;
            }
        }

        size_t placed = 0;
        for (IngredientType type : recent) {
            const bool hasBox = std::any_of(records.begin(), records.end(), [&](const FridgeContainerData& data) {
                return FridgeLayout::GetIngredientType(data.type) == type;
            });
            if (hasBox) continue;
            const auto item = std::find_if(pool.begin(), pool.end(),
                                           [&](const FridgeIngredientItem& it) { return it.ingredientType == type; });
            if (item == pool.end()) continue;
            const FridgeIngredientItem taken = *item;
            pool.erase(item);
            if (PlaceRandomly(grid, taken, records)) ++placed;
        }
        // Succeeds when each remaining recent ingredient got a box in this loop, and at once when
        // none remain. One that is not open keeps the count short, so all 20 attempts run and the
        // last layout stands.
        if (placed == recent.size()) break;
    }

    const Items leftover = pool;
    constexpr int kFillPasses = 50;
    // The pass limit ends the loop when cells cannot be filled, for example when only single cells
    // remain and no open item has a one-cell box. Such cells stay empty.
    for (int pass = 0; grid.HasEmpty() && pass < kFillPasses; ++pass) {
        // The first pass offers only items not yet taken, for variety; later passes offer all open
        // items, so an ingredient may then get further boxes.
        pool = pass == 0 ? leftover : availableIngredients;
        const size_t count = pool.size();
        // Offers each item once in random order. The pass runs to its end even after the grid is
        // full, so its draws go on too.
        for (size_t i = 0; i < count; ++i) {
            const int index = Random::Range(0, static_cast<int>(pool.size()));
            const FridgeIngredientItem taken = pool[index];
            pool.erase(pool.begin() + index);
            PlaceRandomly(grid, taken, records);
        }
    }

    // A new stage object, so the template's fridge stage is only read, for its two penalties.
    auto stage = std::make_shared<FridgeRecipeStageNew>();
    stage->currentLevelStageType = LevelStageType::Fridge;
    stage->fridgeContainerDatas = std::move(records);
    stage->fridgeOpeningType = openingType;
    stage->misconductPenalty = recipeStage.misconductPenalty;
    stage->unsuitableIngredientExistencePenalty = recipeStage.unsuitableIngredientExistencePenalty;
    return stage;
}

}  // namespace julienne
