#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Template.h"

namespace julienne {

class IRecipe;
class Level;
class LevelStage;
class Node;

/// Makes the row of stages for one recipe: one per recipe stage that has a template, side by side along x, ending
/// at the parent's origin.
class LevelBuilder {
public:
    explicit LevelBuilder(std::vector<Template> stageTemplates) : _stageTemplates(std::move(stageTemplates)) {}

    std::vector<Ref<LevelStage>> Build(const std::shared_ptr<IRecipe>& recipe, Level& level, Node& parent) const;

private:
    std::vector<Template> _stageTemplates;
};

}  // namespace julienne
