#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace julienne::Cleavix {

/// One colour per cap point for each half.
struct CapColors {
    std::vector<Color32> colorsA;
    std::vector<Color32> colorsB;
};

/// Colours the cut faces of the ingredient that it sits on.
class ColorMapper : public Component {
public:
    virtual CapColors Map(std::span<const Vector3> points, Vector3 planeNormal) const = 0;
};

/// Gives cut faces one colour.
class SolidColorMapper : public ColorMapper {
public:
    Color32 fillColor{0, 255, 255, 255};

    CapColors Map(std::span<const Vector3> points, Vector3) const override {
        const std::vector<Color32> colors(points.size(), fillColor);
        return {colors, colors};
    }
    void CopyFrom(const Component& source, const CopyMap&) override {
        fillColor = static_cast<const SolidColorMapper&>(source).fillColor;
    }
};

}  // namespace julienne::Cleavix
