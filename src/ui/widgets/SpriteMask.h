#pragma once

#include <array>

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace julienne {

class Canvas;
class Image;
class RectTransform;

/// A soft alpha mask for interface images and labels: an image whose texture is the mask, over a rectangle.
class SpriteMask final : public Component {
public:
    Ref<Image> mask;
    /// Defaults to this node's rectangle.
    Ref<RectTransform> MaskArea;

    Image* Mask() const { return mask.Get(); }
    /// In the canvas's space: (x, y) of the lower left corner, width and height. Empty without a canvas.
    Rect GetCanvasRect() const;

    void OnStart() override;

private:
    Ref<Canvas> _cachedCanvas;
    mutable std::array<Vector3, 4> _canvasCorners{};
};

/// An image or label drawn through a `SpriteMask`: each frame it hands the mask's texture and its mapping from canvas
/// space to the material of "Custom/MaskedSpriteShader".
class MaskedSprite final : public Component {
public:
    Ref<SpriteMask> testMask;
    float CutOff = 0;
    bool HardBlend = false;
    bool FlipAlphaMask = false;
    bool DontClipMaskScalingRect = false;
    Vector2 maskOffset{0, 0};
    Vector2 maskScale{1, 1};
    Ref<RectTransform> MaskArea;

    /// The same as the mask's, without the canvas's rotation; nothing calls it.
    Rect GetCanvasRect() const;
    void SetMask();

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<Canvas> _cachedCanvas;
    std::shared_ptr<class Material> _mat;
};

}  // namespace julienne
