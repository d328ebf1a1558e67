/*
 * Turns the node's pose and the lens settings into a View, and gathers what that view shows into a
 * Shot. Point conversions and rays work out the view or the picture's size afresh on each call, so
 * nothing has to be refreshed after a change. TakeShot takes sequences first, then the renderers
 * they left unclaimed, then debug lines; RenderToTarget freezes such a shot for a render target.
 * OnEnable and OnDisable keep the shared registry from which Active and Main read.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Service.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/SequenceRenderer.h"
#include "engine/render/Shot.h"
#include "engine/scene/Copy.h"

namespace julienne {
namespace {

/// Where shadows centre when the view never meets the work surface.
constexpr float kFallbackFocus = 50;

struct CameraRegistry {
    /// In the order in which they were enabled.
    std::vector<Camera*> enabled;
};

}  // namespace

// Goes by drawing order, so with several screen cameras it is the one with the lowest `order`, not
// the one enabled first.
Camera* Camera::Main() {
    for (Camera* camera : Active()) {
        if (!camera->target) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::Active() {
    // A copy, so the registry keeps its order of enabling and callers may enable or disable
    // cameras while they walk the result.
    std::vector<Camera*> cameras = Service<CameraRegistry>().enabled;
    // Stable, so cameras of equal order stay as they were enabled: orders 1, 0, 0 come out as
    // second, third, first.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

Vector2 Camera::PixelSize() const {
    if (target) return {static_cast<float>(target->Width()), static_cast<float>(target->Height())};
    return Platform::Current().ScreenSize();
}

View Camera::GetView() const {
    View view;
    const Node& node = GetNode();
    view.position = node.Position();
    view.rotation = node.Rotation();
    view.orthographic = orthographic;
    // For a perspective lens this is the half height at distance 1: 45 degrees give tan(22.5°),
    // about 0.414.
    view.halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
    const Vector2 pixels = PixelSize();
    // A picture without height counts as square, which avoids a division by zero. With a design
    // aspect of 0.5 and a real one of 0.4, the half height below grows by 0.5 / 0.4 = 1.25, and
    // the visible width stays the same.
    view.aspect = pixels.y > 0 ? pixels.x / pixels.y : 1;
    // A narrower screen keeps the width that the lens shows at its design aspect; a wider one keeps its height.
    if (designAspect > 0 && view.aspect > 0 && view.aspect < designAspect)
        view.halfHeight *= designAspect / view.aspect;
    view.nearClip = nearClip;
    view.farClip = farClip;
    return view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return GetView().WorldToViewport(world); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return GetView().ViewportToWorld(viewport); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Vector2 pixels = PixelSize();
    // A picture without size yields 0 instead of dividing by zero. The z is a distance, not a
    // fraction, and passes through unscaled.
    return {pixels.x > 0 ? screen.x / pixels.x : 0, pixels.y > 0 ? screen.y / pixels.y : 0, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Vector2 pixels = PixelSize();
    return {viewport.x * pixels.x, viewport.y * pixels.y, viewport.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(screen)).XY());
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    const View view = GetView();
    const Vector3 start = view.ViewportToWorld(Vector3(viewport, view.nearClip));
    // Orthographic rays all run parallel to the view; perspective ones spread from the eye, so the
    // direction is the line from the eye to the point on the near plane.
    if (view.orthographic) return {start, view.Forward()};
    return {start, start - view.position};
}

float Camera::FocusDistance(const View& view) const {
    if (focusDistance > 0) return focusDistance;
    const Vector3 forward = view.Forward();
    // A view that is level, rises or barely dips meets y = 0 behind the camera, very far off or
    // not at all. Otherwise the height is divided by the descent per unit: from y = 10 with
    // forward.y = -0.5 the distance is 20, then held between the clip planes.
    if (forward.y > -0.05f) return kFallbackFocus;
    return std::clamp(-view.position.y / forward.y, view.nearClip, view.farClip);
}

Shot Camera::TakeShot() const {
    Shot shot;
    shot.view = GetView();
    shot.lighting = Light::For(GetNode());
    // A camera that draws over others shows models as the interface does: lit from the viewer's side.
    if (!clearsBackground) shot.lighting = shot.lighting.RelativeTo(shot.view.rotation);
    if (clearsBackground) shot.background = background;
    shot.focusDistance = FocusDistance(shot.view);

    // Sequences first, since they claim renderers for themselves.
    struct Ordered {
        bool depthTest;
        int order;
        float distance;
        DrawSequence sequence;
    };
    std::vector<Ordered> sequences;
    std::vector<const Renderer*> claimed;
    for (SequenceRenderer* renderer : SequenceRenderer::Active()) {
        if (!renderer->IsSeenBy(*this)) continue;
        DrawSequence sequence(shot.view);
        renderer->Submit(sequence);
        claimed.insert(claimed.end(), sequence.Claimed().begin(), sequence.Claimed().end());
        // Depth along the view rather than straight-line distance, so sequences on one plane
        // facing the camera count as equally far.
        const float distance = Dot(renderer->GetNode().Position() - shot.view.position, shot.view.Forward());
        sequences.push_back({sequence.depthTest, renderer->SortingOrder(), distance, std::move(sequence)});
    }
    // Depth-tested sequences come before those that cover the scene. Within each group the lower
    // sorting order goes first, and at equal order the farther one, so that nearer ones paint over
    // it. Full ties keep the order of SequenceRenderer::Active.
    std::ranges::stable_sort(sequences, [](const Ordered& a, const Ordered& b) {
        if (a.depthTest != b.depthTest) return a.depthTest;
        if (a.order != b.order) return a.order < b.order;
        return a.distance > b.distance;
    });
    for (Ordered& ordered : sequences) shot.sequences.push_back(std::move(ordered.sequence));
    // The binary search below needs the pointers sorted.
    std::ranges::sort(claimed);

    const Frustum frustum(shot.view);
    std::vector<DrawItem> seen;
    for (const Renderer* renderer : Renderer::Active()) {
        // A claimed renderer is already part of a sequence and would be drawn twice if it were
        // collected here too.
        if (!Sees(renderer->GetNode().Layer()) || std::ranges::binary_search(claimed, renderer)) continue;
        // One buffer serves every renderer; without clearing it, the moved-from items of the
        // previous one would be looked at again.
        seen.clear();
        renderer->Collect(shot.view, seen);
        for (DrawItem& item : seen) {
            // Shadow casters beyond the view still throw shadows into it.
            if (item.castShadows || frustum.Touches(item.bounds)) shot.items.push_back(std::move(item));
        }
    }
    if (Sees(Layers::kDefault)) DebugLines::Collect(shot.view, shot.items);
    return shot;
}

void Camera::RenderToTarget() const {
    if (!target) return;
    auto shot = std::make_shared<Shot>(TakeShot());
    // The picture may be painted much later, after shared materials have changed: it keeps their values of now.
    std::map<const Material*, std::shared_ptr<const Material>> copies;
    for (DrawItem& item : shot->items) {
        // Items without a material have nothing to freeze, and dereferencing the null pointer
        // below would crash.
        if (!item.material) continue;
        std::shared_ptr<const Material>& copy = copies[item.material.get()];
        if (!copy) copy = std::make_shared<const Material>(*item.material);
        item.material = copy;
    }
    target->SetShot(std::move(shot));
}

void Camera::OnEnable() { Service<CameraRegistry>().enabled.push_back(this); }

void Camera::OnDisable() {
    // Frames may not have been drawn while it was on, as in `playtest`: the target keeps what it saw last all the same.
    if (target && Application::Current().isPlaying) RenderToTarget();
    // The registry holds plain pointers, so a camera has to leave it before it is destroyed.
    std::erase(Service<CameraRegistry>().enabled, this);
}

// `source` must be a Camera, since the cast is unchecked. The target is shared rather than
// duplicated, so both cameras draw into the same one. A new setting needs its own line here, or
// copies keep its default.
void Camera::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Camera&>(source);
    orthographic = other.orthographic;
    fieldOfView = other.fieldOfView;
    orthographicSize = other.orthographicSize;
    designAspect = other.designAspect;
    nearClip = other.nearClip;
    farClip = other.farClip;
    cullingMask = other.cullingMask;
    order = other.order;
    clearsBackground = other.clearsBackground;
    background = other.background;
    target = other.target;
    focusDistance = other.focusDistance;
}

}  // namespace julienne
