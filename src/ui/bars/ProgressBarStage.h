#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace julienne {

class MTweenAnimation;
class Text;

/// A reward marker along a staged bar, lit once the progress passes it.
class ProgressBarStage final : public Component {
public:
    struct Data {
        /// 0..1 along the bar.
        float positionFactor = 0;
        int reward = 0;
    };

    Ref<Text> rewardLabel;
    /// Begin: not reached; end: reached.
    Ref<MTweenAnimation> achievementAnimation;
    /// Hidden on a marker at the bar's end.
    std::vector<Ref<Node>> disabledObjectsAtMaxStage;

    void Initialize(const Data& data);
    bool IsAchieved() const { return _isAchieved; }
    void SetIsAchieved(bool achieved);
    float PositionFactor() const { return _positionFactor; }
    void SetPositionFactor(float factor) { _positionFactor = factor; }

private:
    bool _isAchieved = false;
    float _positionFactor = 0;
};

}  // namespace julienne
