/*
 * Grows the sprite from `startSize` to `endSize` frame by frame, then disposes its own timer.
 */
#include "pastry_and_decoration/dough/DoughSpread.h"

#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/reactive/Timer.h"
#include "engine/render/SpriteRenderer.h"

namespace julienne {

void DoughSpread::OnCreate() {
    if (sprite) sprite->size = {startSize, startSize};
    _grow = Timer::EveryFrame(this, [this] {
        _elapsed += Time::Delta();
        const float t = duration > 0 ? Clamp01(_elapsed / duration) : 1.0f;
        // Fast at first, as a soft dough slumps.
        const float eased = 1 - (1 - t) * (1 - t);
        // Halfway through, `eased` is 1 - 0.5 * 0.5 = 0.75, so the default sizes give 1 + 1.5 *
        // 0.75 = 2.125.
        if (sprite) sprite->size = Vector2::One() * LerpUnclamped(startSize, endSize, eased);
        if (t >= 1) _grow.Dispose();
    });
}

}  // namespace julienne
