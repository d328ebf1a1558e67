#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// Sets one shader property on each renderer of a list, through the renderer's own property block, so the shared
/// material stays as it is and playing allocates nothing. The renderers' other values are kept.
class MTweenShader : public MTween {
public:
    std::vector<Ref<Renderer>> renderers;
    std::string propertyName;

protected:
    /// The property's number, looked up again only when the name changes.
    PropertyId Property();
    void CopyShaderFrom(const MTweenShader& source, const CopyMap& map);

private:
    std::string _cachedName;
    std::optional<PropertyId> _cachedId;
};

class MTweenShaderColor final : public MTweenShader {
public:
    Color startColor;
    Color endColor;

    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

class MTweenShaderFloat final : public MTweenShader {
public:
    float startParam = 0;
    float endParam = 0;

    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne
