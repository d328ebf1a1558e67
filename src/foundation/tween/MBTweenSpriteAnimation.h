#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// Flips an image through sprites, an equal share of the factor each. At factor 1 it shows the first one again.
class MBTweenSpriteAnimation final : public MBTweenBase {
public:
    Ref<Image> targetImage;
    std::vector<SpritePtr> sprites;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenSpriteAnimation&>(source);
        CopyBaseFrom(other);
        sprites = other.sprites;
        targetImage = map(other.targetImage);
    }

protected:
    void UpdateTweenWithFactor(float factor) override;
};

}  // namespace julienne
