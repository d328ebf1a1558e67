#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/serialization/Archive.h"
#include "foundation/settings/GameSettings.h"
#include "restaurant/recipes/RecipeStage.h"

namespace julienne {

/// The recipe data of a food decoration stage: the pools its offer is drawn from. T is the dish's decoration type.
template <class T>
class BaseDecorationRecipeStage : public RecipeStage {
public:
    /// Used only when `randomDecorationTypes` is empty.
    std::vector<T> decorationTypes;
    std::vector<T> randomDecorationTypes;
    int randomDecorationCount = 0;
    std::vector<T> premiumDecorationTypes;
    std::vector<T> randomPremiumDecorationTypes;
    int randomPremiumDecorationCount = 0;

    const std::vector<T>& AllRandomDefaultDecorationTypes() const { return randomDecorationTypes; }
    const std::vector<T>& AllRandomPremiumDecorationTypes() const { return randomPremiumDecorationTypes; }
    std::vector<T> DecorationTypes() const {
        return Draw(decorationTypes, randomDecorationTypes, randomDecorationCount);
    }
    std::vector<T> PremiumDecorationTypes() const {
        return Draw(premiumDecorationTypes, randomPremiumDecorationTypes, randomPremiumDecorationCount);
    }

    void Fields(Archive& archive) override {
        RecipeStage::Fields(archive);
        archive("decorationTypes", decorationTypes)("randomDecorationTypes", randomDecorationTypes)(
            "randomDecorationCount", randomDecorationCount)("premiumDecorationTypes", premiumDecorationTypes)(
            "randomPremiumDecorationTypes", randomPremiumDecorationTypes)("randomPremiumDecorationCount",
                                                                          randomPremiumDecorationCount);
    }

private:
    /// Seeded with the configured decoration seed, so that a pool always gives the same draw; stops when the pool
    /// runs out.
    static std::vector<T> Draw(const std::vector<T>& fixed, const std::vector<T>& pool, int count) {
        if (pool.empty()) return fixed;
        Random::Seed(GameSettings::Instance().foodDecorationSeed);
        std::vector<T> rest = pool, drawn;
        for (int i = 0; i < count && !rest.empty(); ++i) {
            const int index = Random::Range(0, static_cast<int>(rest.size()));
            drawn.push_back(rest[index]);
            rest.erase(rest.begin() + index);
        }
        return drawn;
    }
};

}  // namespace julienne
