#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace julienne {

/// Looks along its node's forward axis and draws into the screen or a render target. Screen points are pixels and
/// viewport points fractions, both from the lower left; their z is the distance along the view.
class Camera : public Component {
public:
    bool orthographic = false;
    /// Degrees from the bottom of the picture to its top.
    float fieldOfView = 45;
    /// Half the picture's height, in units.
    float orthographicSize = 5;
    /// When not 0, the two values above hold at this aspect (width over height) and no screen shows less than that
    /// picture: a narrower one keeps its width and shows more above and below, a wider one more at the sides.
    float designAspect = 0;
    float nearClip = 1;
    float farClip = 1500;

    LayerMask cullingMask = Layers::kAll;
    /// Higher orders are drawn later.
    int order = 0;
    /// Off for a camera that draws over the earlier ones; its models are lit from the viewer's side, without shadows.
    bool clearsBackground = true;
    Color background = Color::Hex(0xFFF4E0);
    /// The screen when null. It keeps what the camera last saw once the camera is disabled.
    RenderTargetPtr target;
    /// Shadows are drawn around the point this far ahead. When 0: where the view meets the work surface, y = 0.
    float focusDistance = 0;

    /// The first enabled camera that draws to the screen; null when there is none.
    static Camera* Main();
    /// The enabled cameras in drawing order.
    static std::vector<Camera*> Active();

    bool Sees(int layer) const { return (cullingMask & Layers::Bit(layer)) != 0; }
    Vector2 PixelSize() const;
    View GetView() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Rays start on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ViewportPointToRay(Vector2 viewport) const;

    /// What it sees now.
    Shot TakeShot() const;
    /// Gives `target` what it sees now, enabled or not.
    void RenderToTarget() const;

    void OnEnable() override;
    void OnDisable() override;
    void CopyFrom(const Component& source, const CopyMap& map) override;

private:
    float FocusDistance(const View& view) const;
};

}  // namespace julienne
