/*
 * Moves a drop to the layer named by `resultLayer` once its fixed settle time is over; an unknown
 * name is logged and leaves the drop on its old layer.
 */
#include "pastry_and_decoration/dough/DoughDrop.h"

#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

namespace julienne {

void DoughDrop::OnCreate() {
    _settle = Timer::After(this, kSettleSeconds, [this] {
        const int layer = Layers::Find(resultLayer);
        if (layer < 0) {
            Log::Error("A dough drop names the unknown layer \"{}\"", resultLayer);
            return;
        }
        GetNode().SetLayer(layer);
    });
}

}  // namespace julienne
