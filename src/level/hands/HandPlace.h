#pragma once

#include "engine/scene/Component.h"
#include "level/hands/Hand.h"

namespace julienne {

class Template;

/// Where a stage or a knife puts the hand, and in which pose.
class HandPlace final : public Component {
public:
    Hand::PoseType handPose = Hand::PoseType::Default;

    /// A copy of the template as a child of this place, with an identity local pose and unit scale, in the place's
    /// pose. The hand belongs to the place's object. A template without a `Hand` is an authoring fault: it is logged
    /// and nothing is made.
    Hand* CreateHand(const Template& handTemplate);
    /// As `CreateHand`, after taking away the hands already there: the template's own or an earlier knife's.
    Hand* ReplaceHand(const Template& handTemplate);
};

}  // namespace julienne
