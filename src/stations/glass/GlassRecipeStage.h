#pragma once

#include "engine/math/Color.h"
#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

/// The glass's part of a recipe. Only its stage type is used; the blend fields are carried for the assets.
class GlassRecipeStage : public RecipeStage {
public:
    Color resultBlendColor = Color::White();
    float resultBlendTransparency = 0;
    /// Seconds.
    float blendSeconds = 4;

    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Glass; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
