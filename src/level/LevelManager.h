#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Template.h"
#include "foundation/singleton/AssetSingleton.h"

namespace julienne {

class Archive;
class IRecipe;
class Level;

/// The level templates, used in turn.
class LevelManager final : public AssetSingleton<LevelManager> {
public:
    struct NewLevelInfo {
        int levelNumber = 0;
        std::shared_ptr<IRecipe> recipe;
    };

    std::vector<Template> levels;

    /// Builds the template for the level number, counted round the list (a negative number too). False, with nothing
    /// built, when there are no templates or the template has no `Level`.
    bool TryBuildLevel(const NewLevelInfo& levelInfo, const std::function<void(Level&)>& levelCallback) const;

    void Fields(Archive& archive) override;
};

}  // namespace julienne
