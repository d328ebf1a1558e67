#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/render/SequenceRenderer.h"

namespace julienne {

class Graphic;

/// Draws the graphics, models and particles below its node in the order of the tree. It is seen from its -z side.
///
/// With a `camera` it covers the screen and takes touches: its rectangle grows beyond `designSize` along one axis to
/// the screen's shape, and the camera's lens is fitted to it, so that a design pixel is the same length in the world
/// on every screen. Without one it hangs in the scene like any other object. A canvas inside another is part of that.
class Canvas final : public SequenceRenderer {
public:
    /// Orthographic, and facing the middle of the canvas.
    Ref<Camera> camera;
    Vector2 designSize{1080, 1920};
    /// Higher orders lie on top.
    int sortingOrder = 0;
    /// For a canvas in the scene: nearer objects hide it.
    bool depthTest = true;

    /// Screen pixels per design pixel.
    float ScaleFactor() const;
    /// For a canvas with a camera.
    Vector2 WorldToScreen(Vector3 world) const;
    /// Where a screen point lies in the plane of a node; nothing when the node is not on a screen's canvas or has no
    /// extent there.
    static std::optional<Vector2> ScreenToLocal(const Node& node, Vector2 screenPoint);

    /// The visible graphics that take touches, on all canvases of the screen, from back to front.
    static std::vector<const Graphic*> RaycastTargets();
    /// The topmost of them at a screen point, or null.
    static const Graphic* GraphicAt(Vector2 screenPoint);
    /// The topmost at each of many screen points, in one walk of the canvases.
    static std::vector<const Graphic*> GraphicsAt(std::span<const Vector2> screenPoints);

    bool IsSeenBy(const Camera& viewer) const override;
    int SortingOrder() const override { return sortingOrder; }
    void Submit(DrawSequence& sequence) override;

    void OnAttach() override { FitToScreen(); }
    void OnUpdate() override { FitToScreen(); }
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    void FitToScreen();
};

}  // namespace julienne
