/*
 * Blends a start and an end value and writes the result into the property blocks of a list of
 * renderers. A subclass works out the value once per update and hands ForEachRenderer a small
 * writer, which is called for each live renderer with its block and the property id. The base
 * class caches that id together with the name it came from.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MBTweenBase.h"

namespace julienne {

/// Sets one shader property on each renderer of a list through the renderer's own property block.
class MBTweenShader : public MBTweenBase {
public:
    std::vector<Ref<Renderer>> renderers;
    std::string propertyName;

protected:
    template <class Write>
    void ForEachRenderer(Write write) {
        if (renderers.empty()) return;
        // The id is looked up again when the name differs from the last one used, so propertyName
        // may change while the tween runs.
        if (!_cachedId || _cachedName != propertyName) {
            _cachedName = propertyName;
            _cachedId = PropertyId(propertyName);
        }
        for (const Ref<Renderer>& renderer : renderers) {
            if (Renderer* live = renderer) write(live->properties, *_cachedId);
        }
    }
    // The cached id needs no copying: ForEachRenderer compares names and resolves it again where
    // they differ.
    void CopyShaderFrom(const MBTweenShader& source, const CopyMap& map) {
        CopyBaseFrom(source);
        renderers = map(source.renderers);
        propertyName = source.propertyName;
    }

private:
    std::string _cachedName;
    std::optional<PropertyId> _cachedId;
};

class MBTweenShaderColor final : public MBTweenShader {
public:
    Color startColor;
    Color endColor;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenShaderColor&>(source);
        CopyShaderFrom(other, map);
        startColor = other.startColor;
        endColor = other.endColor;
    }

protected:
    void UpdateTweenWithFactor(float factor) override {
        const Color color = Lerp(startColor, endColor, factor);
        ForEachRenderer([&](PropertyBlock& block, PropertyId id) { block.SetColor(id, color); });
    }
};

class MBTweenShaderFloat final : public MBTweenShader {
public:
    float startParam = 0;
    float endParam = 0;

    void CopyFrom(const Component& source, const CopyMap& map) override {
        const auto& other = static_cast<const MBTweenShaderFloat&>(source);
        CopyShaderFrom(other, map);
        startParam = other.startParam;
        endParam = other.endParam;
    }

protected:
    void UpdateTweenWithFactor(float factor) override {
        // From 2 to 6, a factor of 0.25 writes 3.
        const float value = Lerp(startParam, endParam, factor);
        ForEachRenderer([&](PropertyBlock& block, PropertyId id) { block.SetFloat(id, value); });
    }
};

}  // namespace julienne
