/*
 * Turns a recipe into a row of initialised stages in three passes over one list. The first creates
 * a stage for each recipe stage with a matching template, the second links neighbours through
 * `Initialize`, and the third lays the row out. `row` and `rowRecipeStages` grow together, so one
 * index serves both.
 */
#include "level/LevelBuilder.h"

#include "engine/scene/Node.h"
#include "level/Level.h"
#include "level/stage/LevelStage.h"
#include "restaurant/recipes/IRecipe.h"

namespace julienne {

std::vector<Ref<LevelStage>> LevelBuilder::Build(const std::shared_ptr<IRecipe>& recipe, Level& level,
                                                 Node& parent) const {
    std::vector<Ref<LevelStage>> row;
    std::vector<std::shared_ptr<IRecipeStage>> rowRecipeStages;
    if (!recipe) return row;
    float runningWidth = 0;
    for (const std::shared_ptr<IRecipeStage>& recipeStage : recipe->Stages()) {
        if (!recipeStage) continue;
        // The first template of the right type wins; a recipe stage without one is skipped and
        // leaves no gap.
        const Template* found = nullptr;
        for (const Template& stageTemplate : _stageTemplates) {
            const LevelStage* prototype = stageTemplate.Peek<LevelStage>();
            if (prototype && prototype->StageType() == recipeStage->CurrentLevelStageType()) {
                found = &stageTemplate;
                break;
            }
        }
        if (!found) continue;
        LevelStage* stage = Instantiate<LevelStage>(*found, &parent);
        if (!stage) continue;
        stage->GetNode().SetLocalRotation(Quaternion::Identity());
        stage->GetNode().SetLocalPosition({runningWidth, 0, 0});
        row.emplace_back(stage);
        rowRecipeStages.push_back(recipeStage);
        runningWidth += stage->width;
    }
    // Linking waits until the row is complete, because each stage is given its next neighbour too.
    for (size_t j = 0; j < row.size(); ++j) {
        LevelStage* prev = j > 0 ? row[j - 1].Get() : nullptr;
        LevelStage* next = j + 1 < row.size() ? row[j + 1].Get() : nullptr;
        if (row[j]) row[j]->Initialize(level, recipe, rowRecipeStages[j], prev, next);
    }
    // Widths are read again after `Initialize`. Widths 2 and 3 give x = -5 and -3.
    float remaining = 0;
    for (const Ref<LevelStage>& stage : row) remaining += stage ? stage->width : 0;
    for (const Ref<LevelStage>& stage : row) {
        if (!stage) continue;
        stage->GetNode().SetLocalPosition({-remaining, 0, 0});
        remaining -= stage->width;
    }
    return row;
}

}  // namespace julienne
