#pragma once

#include <string>

#include "engine/render/Material.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// Colours a shared material itself, so every renderer that uses it changes.
class MTweenMaterialColor final : public MTween {
public:
    Color startColor;
    Color endColor;
    MaterialPtr material;
    std::string propertyName;

    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override;
};

}  // namespace julienne
