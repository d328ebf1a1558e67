#pragma once

#include <optional>
#include <vector>

#include "engine/serialization/Archive.h"

namespace julienne {

/// The timings of one hold-to-heat game; times are seconds of heat.
struct PanControllerStrategy5TimerDesc {
    float generalDuration = 3;
    float correctTimeDelay = 1;
    float correctTimeDuration = 1;
    float perfectTimeDelay = 1.2f;
    float perfectTimeDuration = 0.6f;
    float increaseProgressSpeed = 1;
    float decreaseProgressSpeed = 1;
    float correctConditionDuration = 1;
    float incorrectConditionDuration = 1;
    float perfectConditionDuration = 1;
    float increaseSpeedDamping = 10;
    float decreaseSpeedDamping = 10;

    void Fields(Archive& archive) {
        archive("generalDuration", generalDuration)("correctTimeDelay", correctTimeDelay)(
            "correctTimeDuration", correctTimeDuration)("perfectTimeDelay", perfectTimeDelay)(
            "perfectTimeDuration", perfectTimeDuration)("increaseProgressSpeed", increaseProgressSpeed)(
            "decreaseProgressSpeed", decreaseProgressSpeed)("correctConditionDuration", correctConditionDuration)(
            "incorrectConditionDuration", incorrectConditionDuration)(
            "perfectConditionDuration", perfectConditionDuration)("increaseSpeedDamping", increaseSpeedDamping)(
            "decreaseSpeedDamping", decreaseSpeedDamping);
    }
};

/// One tier of the table, from a counter value on.
struct PanControllerStrategyDescInfo {
    int startNumber = 0;
    std::optional<std::vector<PanControllerStrategy5TimerDesc>> descs;

    void Fields(Archive& archive) { archive("startNumber", startNumber)("descs", descs); }
};

/// The frying pan's timings by tier. Entries may be null as read, which the checks of a remote table look for.
struct PanControllerStrategyInfo {
    int seed = 0;
    std::optional<std::vector<std::optional<PanControllerStrategyDescInfo>>> descInfos;

    void Fields(Archive& archive) { archive("seed", seed)("descInfos", descInfos); }

    /// The descriptor for a player's counter `number`: one of the last tier that starts at or before it (the first
    /// tier below every start), drawn with the shared generator. Sorts the tiers. False without tiers; true with no
    /// descriptor when the chosen tier has none.
    bool TryGetDesc(int number, std::optional<PanControllerStrategy5TimerDesc>& desc);
    /// Seeds the shared generator with `seed` + `number`, wrapping instead of overflowing.
    void SeedFor(int number) const;
};

/// What holds the pan's timings that the game plays with: the frying pan's recipe stage.
class IPanControllerStrategyHolder {
public:
    virtual ~IPanControllerStrategyHolder() = default;
    virtual void SetPanControllerStrategyInfo(PanControllerStrategyInfo info) = 0;
};

}  // namespace julienne
