#include "level/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/serialization/Archive.h"
#include "level/Level.h"

namespace julienne {

bool LevelManager::TryBuildLevel(const NewLevelInfo& levelInfo,
                                 const std::function<void(Level&)>& levelCallback) const {
    if (levels.empty()) {
        Log::Error("LevelManager has no level templates");
        return false;
    }
    const int count = static_cast<int>(levels.size());
    // A debug step back can take the level number below 0; count round the list either way.
    const int index = ((levelInfo.levelNumber % count) + count) % count;
    Level* level = Instantiate<Level>(levels[static_cast<size_t>(index)]);
    if (!level) return false;
    if (levelCallback) levelCallback(*level);
    return true;
}

void LevelManager::Fields(Archive& archive) { archive("levels", levels); }

}  // namespace julienne
