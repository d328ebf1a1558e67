#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace julienne {

class FridgeLevelStage;
class FridgeRecipeStage;

/// Lays out a fridge stage's boxes from an authored stage asset when the scene starts, with no level, recipe or
/// neighbouring stage: for looking at layouts while authoring.
class FridgeLayoutPreview : public Component {
public:
    Ref<FridgeLevelStage> fridgeLevelStage;
    std::shared_ptr<FridgeRecipeStage> fridgeRecipeStage;

    void OnStart() override;
};

}  // namespace julienne
