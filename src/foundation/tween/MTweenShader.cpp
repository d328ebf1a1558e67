/*
 * Drives one shader property, a colour or a float, on a list of renderers. Each update resolves
 * the property through the shared cache, blends once, then writes the same value to every live
 * renderer.
 */
#include "foundation/tween/MTweenShader.h"

#include "engine/scene/Copy.h"

namespace julienne {

PropertyId MTweenShader::Property() {
    // Both names start empty, so comparing them alone would read an unset id when `propertyName`
    // is empty; the first test prevents that.
    if (!_cachedId || _cachedName != propertyName) {
        _cachedName = propertyName;
        _cachedId = PropertyId(propertyName);
    }
    return *_cachedId;
}

// The cached name and id are not copied; `Property` notices the changed name by itself at the next
// update.
void MTweenShader::CopyShaderFrom(const MTweenShader& source, const CopyMap& map) {
    CopyTweenFrom(source, map);
    renderers = map(source.renderers);
    propertyName = source.propertyName;
}

void MTweenShaderColor::UpdateInternal(float t) {
    if (renderers.empty()) return;
    const PropertyId property = Property();
    const Color color = Lerp(startColor, endColor, t);
    for (const Ref<Renderer>& renderer : renderers) {
        // A renderer that is gone is skipped and the rest are still written.
        if (Renderer* live = Live(renderer)) live->properties.SetColor(property, color);
    }
}

void MTweenShaderColor::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenShaderColor&>(source);
    CopyShaderFrom(other, map);
    startColor = other.startColor;
    endColor = other.endColor;
}

void MTweenShaderFloat::UpdateInternal(float t) {
    if (renderers.empty()) return;
    const PropertyId property = Property();
    // From 0 to 2, a factor of 0.5 gives 1.
    const float value = Lerp(startParam, endParam, t);
    for (const Ref<Renderer>& renderer : renderers) {
        if (Renderer* live = Live(renderer)) live->properties.SetFloat(property, value);
    }
}

void MTweenShaderFloat::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const MTweenShaderFloat&>(source);
    CopyShaderFrom(other, map);
    startParam = other.startParam;
    endParam = other.endParam;
}

}  // namespace julienne
