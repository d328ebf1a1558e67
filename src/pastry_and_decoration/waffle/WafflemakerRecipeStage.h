#pragma once

#include "pastry_and_decoration/waffle/WaffleType.h"
#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

/// The waffle iron's part of a recipe: the drops that must land before the player may stop, and the bake time.
class WafflemakerRecipeStage : public RecipeStage {
public:
    /// Not consulted: the iron picks its form at random.
    WaffleType waffleType = WaffleType::Default;
    /// 70 % of it, rounded half to even, must land on the waffle.
    int dropsCount = 100;
    /// Seconds from the lid's closing to the end of the stage.
    float bakeWaffleDuration = 5;

    /// The share of `dropsCount` that must land.
    static constexpr float kMinDropsShare = 0.7f;

    int DropsCount() const { return dropsCount; }
    float BakeWaffleDuration() const { return bakeWaffleDuration; }
    /// The drops that must land on the waffle.
    int MinDropsCount() const;
    LevelStageType CurrentLevelStageType() const override { return LevelStageType::Wafflemaker; }
    void Fields(Archive& archive) override;
};

}  // namespace julienne
