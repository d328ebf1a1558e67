#pragma once

#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace julienne {

class Node;

/// The player's hand that holds the tools: one model of the equipped knife skin, with one child object per pose.
class Hand final : public Component {
public:
    NESTED_NAMED_ENUM(PoseType, Default = 0);

    struct HandPose {
        PoseType poseType = PoseType::Default;
        Ref<Node> handObject;
    };

    /// For templates.
    void AddPose(PoseType poseType, Node& handObject) { _handPoses.push_back({poseType, &handObject}); }
    const std::vector<HandPose>& HandPoses() const { return _handPoses; }

    /// Hides every pose, then shows the first of that type; none of that type shows no hand.
    void SetPose(PoseType poseType);

private:
    std::vector<HandPose> _handPoses;
};

}  // namespace julienne
