/*
 * Turns a mask's rectangle into a texture mapping and hands it to the masked graphic's material.
 * At start both components find their canvas, and the masked one gives its graphic a new material;
 * each update then reads the mask's rectangle again, so a mask that moves or resizes is followed.
 * The mask's rectangle stays empty until its own OnStart has found a canvas, and SetMask leaves
 * the material alone for that long.
 */
#include "ui/widgets/SpriteMask.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"

namespace julienne {
namespace {

/// The corners of a rectangle in a canvas's space, from the lower left to the upper right.
Rect CanvasRect(const RectTransform* area, const Canvas* canvas, bool unrotate) {
    if (!area || !canvas) return {};
    const Node& space = canvas->GetNode();
    const std::array<Vector3, 4> world = area->WorldCorners();
    std::array<Vector3, 4> local{};
    for (size_t i = 0; i < 4; ++i) {
        local[i] = space.InverseTransformPoint(world[i]);
        if (unrotate) local[i] = space.Rotation().Inverse() * local[i];
    }
    // Corners 0 and 2 lie diagonally opposite, so these two alone give the position and the size.
    return {local[0].x, local[0].y, local[2].x - local[0].x, local[2].y - local[0].y};
}

}  // namespace

void SpriteMask::OnStart() {
    if (!MaskArea) MaskArea = Get<RectTransform>();
    if (const Graphic* graphic = Get<Graphic>()) _cachedCanvas = graphic->GetCanvas();
}

Rect SpriteMask::GetCanvasRect() const { return CanvasRect(MaskArea.Get(), _cachedCanvas.Get(), true); }

Rect MaskedSprite::GetCanvasRect() const { return CanvasRect(MaskArea.Get(), _cachedCanvas.Get(), false); }

void MaskedSprite::OnStart() {
    if (!MaskArea) MaskArea = Get<RectTransform>();
    Graphic* graphic = Get<Graphic>();
    if (!graphic) return;
    // Each masked graphic needs a material of its own, because the mapping and the flags set on it
    // belong to this one graphic.
    _mat = Material::Create("Custom/MaskedSpriteShader");
    graphic->material = _mat;
    _cachedCanvas = graphic->GetCanvas();
    if (Get<Text>() && GetNode().Parent()) {
        // A label's own clipping by its parent gives way to the soft mask.
        Node& parent = *GetNode().Parent();
        julienne::Mask& standard = parent.GetOrAdd<julienne::Mask>();
        standard.SetEnabled(false);
    }
}

void MaskedSprite::SetMask() {
    if (!testMask || !_mat) return;
    const Rect r = testMask->GetCanvasRect();
    // Guards the divisions below; the material keeps its previous mapping.
    if (r.width == 0 || r.height == 0) return;
    // Scale and offset take the mask's rectangle to the range 0 to 1. With x = 100 and width = 200
    // the scale is 0.005 and the offset -0.5, so 100 maps to 0 and 300 to 1.
    maskScale = {1 / r.width, 1 / r.height};
    maskOffset = {-r.x * maskScale.x, -r.y * maskScale.y};
    Image* image = testMask->Mask();
    _mat->SetTexture("_AlphaMask", image ? image->MainTexture() : nullptr);
    _mat->SetTextureOffset("_AlphaMask", maskOffset);
    _mat->SetTextureScale("_AlphaMask", maskScale);
    _mat->SetFloat("_HardBlend", HardBlend ? 1.0f : 0.0f);
    _mat->SetInt("_FlipAlphaMask", FlipAlphaMask ? 1 : 0);
    _mat->SetInt("_NoOuterClip", DontClipMaskScalingRect ? 1 : 0);
    _mat->SetFloat("_CutOff", CutOff);
}

void MaskedSprite::OnUpdate() {
    if (_cachedCanvas) SetMask();
}

}  // namespace julienne
