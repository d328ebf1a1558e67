#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// Colours a UI graphic and the shared materials of a renderer, both found on `target` (else on its own node) when
/// it is created.
class MBTweenColor final : public MBTweenBase {
public:
    /// The materials' colour property.
    static constexpr const char* kColorProperty = "_Color";

    Color startColor;
    Color endColor;
    Ref<Node> target;
    std::vector<MaterialPtr> materials;
    Ref<Graphic> uiGraphicElement;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenColor&>(source);
        CopyBaseFrom(other);
        startColor = other.startColor;
        endColor = other.endColor;
        materials = other.materials;
        target = map(other.target);
        uiGraphicElement = map(other.uiGraphicElement);
    }

protected:
    void FindTargets() override;
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace julienne
