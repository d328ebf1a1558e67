/*
 * Finds the graphic and material to tint once, on creation, then writes one interpolated colour to
 * both on each update.
 */
#include "foundation/tween/MBTweenColor.h"

#include "engine/render/Renderer.h"

namespace julienne {

void MBTweenColor::FindTargets() {
    Node& source = target ? *target : GetNode();
    uiGraphicElement = source.Get<Graphic>();
    // Without a renderer material, the list keeps the materials it already had, while the graphic
    // above is replaced regardless.
    if (const Renderer* renderer = source.Get<Renderer>(); renderer && renderer->material) {
        materials = {renderer->material};
    }
}

void MBTweenColor::UpdateTweenWithFactor(float factor) {
    const Color color = Lerp(startColor, endColor, factor);
    if (Graphic* graphic = uiGraphicElement) graphic->SetColor(color);
    for (const MaterialPtr& material : materials) {
        if (material) material->SetColor(kColorProperty, color);
    }
}

}  // namespace julienne
