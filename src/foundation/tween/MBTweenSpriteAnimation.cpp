#include "foundation/tween/MBTweenSpriteAnimation.h"

#include <cmath>

namespace julienne {

void MBTweenSpriteAnimation::UpdateTweenWithFactor(float factor) {
    Image* image = targetImage;
    if (!image || sprites.empty()) return;
    const int count = static_cast<int>(sprites.size());
    int index = FloorToInt(factor / (1.0f / static_cast<float>(count)));
    // At the very end, and for a curve that leaves 0..1, the first sprite.
    if (index < 0 || index >= count) index = 0;
    image->SetSprite(sprites[static_cast<size_t>(index)]);
}

}  // namespace julienne
