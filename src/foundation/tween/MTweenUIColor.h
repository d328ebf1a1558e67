#pragma once

#include "engine/canvas/Graphic.h"
#include "foundation/tween/MTween.h"

namespace julienne {

/// Colours a UI graphic (an image or a text); the factor is clamped.
class MTweenUIColor final : public MTween {
public:
    Ref<Graphic> target;
    Color startColor;
    Color endColor;

    Graphic* Target() const { return target; }
    /// The graphic's colour itself.
    Color GetColor() const { return target ? target->GetColor() : Color(); }
    void SetColor(Color color) {
        if (Graphic* graphic = Live(target)) graphic->SetColor(color);
    }
    void CopyFrom(const Component& source, const CopyMap& map) override;

protected:
    void UpdateInternal(float t) override { SetColor(Lerp(startColor, endColor, t)); }
};

}  // namespace julienne
