#pragma once

#include "engine/math/Scalar.h"
#include "engine/scene/Node.h"

namespace julienne {

/// Fades the graphics of a subtree together. Touches pass through a group that has faded out.
class CanvasGroup final : public Component {
public:
    /// When false, touches pass through it even while it is visible.
    bool blocksRaycasts = true;

    float Alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    void CopyFrom(const Component& source, const CopyMap&) override {
        const auto& other = static_cast<const CanvasGroup&>(source);
        blocksRaycasts = other.blocksRaycasts;
        _alpha = other._alpha;
    }

private:
    float _alpha = 1;
};

}  // namespace julienne
