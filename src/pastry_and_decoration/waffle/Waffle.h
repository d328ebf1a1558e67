#pragma once

#include "cutting/Cuttable.h"
#include "pastry_and_decoration/decoration/IObjectDecorable.h"

namespace julienne {

/// The waffle itself: food that the dough bag must hit for a drop to count, and a dish with a point where a single
/// decoration piece lands.
class Waffle : public Cuttable, public IObjectDecorable {
public:
    Ref<Node> decorationObjectTransform;

    Node* DecorationObjectTransform() const override { return decorationObjectTransform; }
};

}  // namespace julienne
