/*
 * Scores a dish: it compares the used ingredients and the level result with what the recipe asks
 * for, and turns them into a penalty, a customer reaction and coins. The ingredient checks go
 * through the recipe's own lines, and the total penalty prices the counts they give. Results and
 * rewards look up a band in the shared LevelResultSettings instance and end in one payment
 * formula. The recipe's data is read through virtual getters, so a subclass changes the outcome by
 * overriding those.
 */
#include "restaurant/recipes/IRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace julienne {

namespace {

bool Contains(const std::vector<IngredientType>& types, IngredientType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

const std::string& IRecipe::RecipeName() const {
    // The getter returns a reference, so its fallback needs static storage; the getters below do
    // the same.
    static const std::string empty;
    return empty;
}

const std::vector<RecipeIngredientInfo>& IRecipe::IngredientInfos() const {
    static const std::vector<RecipeIngredientInfo> empty;
    return empty;
}

const std::vector<IngredientCountInfo>& IRecipe::IngredientCountInfos() const {
    static const std::vector<IngredientCountInfo> empty;
    return empty;
}

const std::optional<std::vector<CoinsRewardInfo>>& IRecipe::CoinsRewardInfos() const {
    static const std::optional<std::vector<CoinsRewardInfo>> none;
    return none;
}

std::shared_ptr<IRecipeStage> IRecipe::TryGetStage(int index) const {
    const StageList& stages = Stages();
    // The index is checked before the cast-free access, so -1 or the stage count itself gives
    // null. A null entry inside the list is returned as null too, and callers cannot tell the two
    // apart.
    if (index < 0 || index >= static_cast<int>(stages.size())) return nullptr;
    return stages[index];
}

float IRecipe::GetTotalPenalty(const std::vector<IngredientType>& usedIngredientTypes) const {
    // With both penalties at 0.1, two missed correct lines and one used incorrect line cost 0.1 *
    // 2 + 0.1 * 1 = 0.3. The sum is not capped here.
    const IngredientCounts counts = CheckRecipeIngredients(usedIngredientTypes);
    return CorrectIngredientMissPenalty() * static_cast<float>(counts.correctIngredientsMissCount) +
           IncorrectIngredientPenalty() * static_cast<float>(counts.incorrectIngredientsCount);
}

IRecipe::Result IRecipe::GetResult(float levelResult) const {
    const LevelResultSettings::ResultInfo* band = LevelResultSettings::Instance().GetResultInfo(levelResult);
    if (!band) {
        Log::Error("No result band for the level result {}; the recipe pays nothing", levelResult);
        return {};
    }
    // Pays from the band just found. Going through the reaction overload would search again and
    // could land on another band with the same reaction but a different multiplier.
    return {band->customerReactionType, GetReward(*band)};
}

int IRecipe::GetReward(CustomerReactionType customerReactionType) const {
    const LevelResultSettings::ResultInfo* band = LevelResultSettings::Instance().GetResultInfo(customerReactionType);
    if (!band) {
        Log::Error("No result band for the reaction {}; the recipe pays nothing", EnumName(customerReactionType));
        return 0;
    }
    return GetReward(*band);
}

int IRecipe::GetReward(const LevelResultSettings::ResultInfo& resultInfo) const {
    float multiplier = resultInfo.coinsRewardMultiplier;
    // The recipe's own multiplier replaces the band's, it is not multiplied with it. A list
    // without an entry for this reaction leaves the band's value in force.
    if (const std::optional<std::vector<CoinsRewardInfo>>& infos = CoinsRewardInfos()) {
        const auto own = std::find_if(infos->begin(), infos->end(), [&](const CoinsRewardInfo& info) {
            return info.customerReactionType == resultInfo.customerReactionType;
        });
        if (own != infos->end()) multiplier = own->coinsRewardMultiplier;
    }
    // Any fraction of a coin is rounded up: a multiplier of 0.5 and a default reward of 25 give
    // 12.5, which pays 13.
    const float product = multiplier * static_cast<float>(DefaultCoinsReward());
    return static_cast<int>(std::ceil(product));
}

IRecipe::IngredientCounts IRecipe::CheckRecipeIngredients(const std::vector<IngredientType>& used) const {
    IngredientCounts counts;
    const std::vector<RecipeIngredientInfo>& lines = IngredientInfos();
    // Starts with every correct line counted as missed; the loop then takes one off for each
    // correct line whose kind was used.
    counts.correctIngredientsMissCount =
        static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) { return line.isCorrect; }));
    for (const RecipeIngredientInfo& line : lines) {
        // The loop runs over lines, not over used items, so using a kind twice changes nothing and
        // a kind on no line costs nothing.
        if (!Contains(used, line.type)) continue;
        if (line.isCorrect) {
            --counts.correctIngredientsMissCount;
        } else {
            ++counts.incorrectIngredientsCount;
        }
    }
    return counts;
}

void IRecipe::CheckRecipeIngredients(const std::vector<IngredientType>& used,
                                     std::vector<IngredientType>& missedIngredients,
                                     std::vector<IngredientType>& incorrectIngredients) const {
    // Both outputs are cleared before the used kinds are read, so neither may be the same vector
    // as the used list.
    missedIngredients.clear();
    incorrectIngredients.clear();
    const std::vector<RecipeIngredientInfo>& lines = IngredientInfos();
    for (const RecipeIngredientInfo& line : lines) {
        if (line.isCorrect) missedIngredients.push_back(line.type);
    }
    for (const RecipeIngredientInfo& line : lines) {
        if (!Contains(used, line.type)) continue;
        if (line.isCorrect) {
            // Removes one entry per line. With two Tomato lines and Tomato used, each line removes
            // one, so none is left as missed.
            const auto first = std::find(missedIngredients.begin(), missedIngredients.end(), line.type);
            if (first != missedIngredients.end()) missedIngredients.erase(first);
        } else {
            incorrectIngredients.push_back(line.type);
        }
    }
}

}  // namespace julienne
