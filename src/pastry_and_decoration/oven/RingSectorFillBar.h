#pragma once

#include "engine/scene/Component.h"
#include "level/bars/IFillBar.h"

namespace julienne {

/// One window of a round dial: a ring sector from the top of the dial round to the fill, in its node's y-z plane,
/// turning the way a dial's hand turns about x. It rebuilds its mesh only when the fill changes.
class RingSectorFillBar : public Component, public IFillBar {
public:
    /// Units.
    float innerRadius = 1;
    float outerRadius = 2;
    /// Facets of a full ring.
    int segments = 64;

    void UpdateFill(float factor, bool immediately) override;
    float ActualFill() const { return _fill; }

    void OnCreate() override;

private:
    float _fill = -1;
};

}  // namespace julienne
