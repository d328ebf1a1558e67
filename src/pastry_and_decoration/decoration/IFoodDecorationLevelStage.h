#pragma once

namespace julienne {

/// What the restaurant asks of a level's last stage when it was a food decoration stage.
class IFoodDecorationLevelStage {
public:
    virtual ~IFoodDecorationLevelStage() = default;
    /// Whether a premium decoration went onto the dish; known once the stage has scored its decorations.
    virtual bool WasPremiumDecorationUsed() const = 0;
};

}  // namespace julienne
