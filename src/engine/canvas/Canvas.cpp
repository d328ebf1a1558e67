/*
 * Draws a tree of nodes as one sequence and finds which graphic lies under a screen point. Both
 * use Walk, which hands alpha, raycast blocking and clip planes down from parent to child in
 * drawing order, so within a canvas the graphic drawn last wins the hit. Only the outermost canvas
 * of a tree draws and is hit; canvases nested in it are walked as plain nodes. Hit tests cover
 * canvases that have a camera, sorted by `sortingOrder`, and cast a ray onto each node's plane.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Painter.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Copy.h"

namespace julienne {
namespace {

/// Anything fainter is neither drawn nor touched.
constexpr float kFaintestAlpha = 0.004f;

/// What the groups and masks above a node do to it.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    // World-space planes; a point counts as inside only on the positive side of every one.
    std::vector<Plane> clip;

    bool IsVisible() const { return alpha >= kFaintestAlpha; }
};

/// Calls `visit` for each active node of a subtree, in drawing order.
template <class Visit>
void Walk(const Node& node, Inherited state, Visit visit) {
    if (!node.ActiveSelf() || !node.IsAwake()) return;
    if (const auto* group = node.Get<CanvasGroup>(); group && group->Enabled()) {
        state.alpha *= group->Alpha();
        state.blocksRaycasts &= group->blocksRaycasts;
    }
    visit(node, state);
    // A group counts for its own node too, but a mask only for the children, so it is read after
    // the visit. An empty list of planes means that nothing can show, not that nothing is clipped,
    // hence alpha 0.
    if (const auto* mask = node.Get<Mask>(); mask && mask->Enabled()) {
        const std::vector<Plane> planes = mask->ClipPlanes();
        if (planes.empty()) state.alpha = 0;
        state.clip.insert(state.clip.end(), planes.begin(), planes.end());
    }
    // `state` is passed by value, so siblings do not see each other's changes.
    for (const Node* child : node.Children()) Walk(*child, state, visit);
}

// Goes on to the root, so the last canvas found wins; null when there is none.
Canvas* OutermostCanvas(const Node& node) {
    Canvas* outermost = nullptr;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (auto* canvas = at->Get<Canvas>()) outermost = canvas;
    }
    return outermost;
}

// False when the scale flattens the node's x or y axis, as (1, 0, 1) does: there is no area to
// paint or hit.
bool HasExtent(const Node& node) {
    const Matrix4& toWorld = node.LocalToWorld();
    return toWorld.MultiplyVector(Vector3::Right()) != Vector3::Zero() &&
           toWorld.MultiplyVector(Vector3::Up()) != Vector3::Zero();
}

/// From back to front.
std::vector<const Canvas*> ScreenCanvases() {
    std::vector<const Canvas*> canvases;
    for (const SequenceRenderer* renderer : SequenceRenderer::Active()) {
        const auto* canvas = dynamic_cast<const Canvas*>(renderer);
        if (canvas && canvas->camera && canvas->IsSeenBy(*canvas->camera)) canvases.push_back(canvas);
    }
    // Stable, so canvases of equal order keep the order of the active renderers.
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    return canvases;
}

// Does not test the clip planes, so graphics that lie outside a mask's planes are visited too.
template <class Visit>
void ForEachRaycastTarget(Visit visit) {
    for (const Canvas* canvas : ScreenCanvases()) {
        Walk(canvas->GetNode(), {}, [&](const Node& node, const Inherited& state) {
            if (!state.IsVisible() || !state.blocksRaycasts || !HasExtent(node)) return;
            for (const Graphic* graphic : node.GetAll<Graphic>()) {
                if (graphic->raycastTarget && graphic->Enabled()) visit(*graphic, state);
            }
        });
    }
}

}  // namespace

// The smaller ratio, so that the whole design fits: a 1000x2000 design on a 1500x2400 screen gives
// min(1.5, 1.2) = 1.2.
float Canvas::ScaleFactor() const {
    const Vector2 screen = Platform::Current().ScreenSize();
    return std::min(screen.x / designSize.x, screen.y / designSize.y);
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    return OutermostCanvas(GetNode())->camera->WorldToScreenPoint(world).XY();
}

std::optional<Vector2> Canvas::ScreenToLocal(const Node& node, Vector2 screenPoint) {
    const Canvas* canvas = OutermostCanvas(node);
    if (!canvas || !canvas->camera || !HasExtent(node)) return std::nullopt;
    const Ray ray = canvas->camera->ScreenPointToRay(screenPoint);
    // No distance means that the ray misses the node's plane. A hit may still lie outside the
    // node's rectangle.
    const std::optional<float> distance = Plane(node.Forward(), node.Position()).Raycast(ray);
    if (!distance) return std::nullopt;
    return node.InverseTransformPoint(ray.GetPoint(*distance)).XY();
}

std::vector<const Graphic*> Canvas::RaycastTargets() {
    std::vector<const Graphic*> targets;
    ForEachRaycastTarget([&](const Graphic& graphic, const Inherited&) { targets.push_back(&graphic); });
    return targets;
}

const Graphic* Canvas::GraphicAt(Vector2 screenPoint) { return GraphicsAt(std::span(&screenPoint, 1)).front(); }

std::vector<const Graphic*> Canvas::GraphicsAt(std::span<const Vector2> screenPoints) {
    std::vector<const Graphic*> topmost(screenPoints.size(), nullptr);
    for (const Canvas* canvas : ScreenCanvases()) {
        // Every node walked lies on this canvas, so each point's ray is found once.
        std::vector<Ray> rays;
        rays.reserve(screenPoints.size());
        for (const Vector2 point : screenPoints) rays.push_back(canvas->camera->ScreenPointToRay(point));
        Walk(canvas->GetNode(), {}, [&](const Node& node, const Inherited& state) {
            if (!state.IsVisible() || !state.blocksRaycasts || !HasExtent(node)) return;
            const std::vector<Graphic*> graphics = node.GetAll<Graphic>();
            if (std::ranges::none_of(graphics, [](const Graphic* g) { return g->raycastTarget && g->Enabled(); }))
                return;
            const Plane plane(node.Forward(), node.Position());
            for (std::size_t i = 0; i < rays.size(); ++i) {
                const std::optional<float> distance = plane.Raycast(rays[i]);
                if (!distance) continue;
                const Vector2 local = node.InverseTransformPoint(rays[i].GetPoint(*distance)).XY();
                // The clip planes are in world space, so the point is taken back there from its
                // flat local position.
                const Vector3 world = node.TransformPoint(Vector3(local));
                if (!std::ranges::all_of(state.clip, [&](const Plane& clip) { return clip.GetSide(world); })) continue;
                // Later graphics overwrite earlier ones, which leaves the one drawn last; null
                // stays where nothing was hit.
                for (const Graphic* graphic : graphics) {
                    if (graphic->raycastTarget && graphic->Enabled() &&
                        graphic->GetRectTransform().GetRect().Contains(local))
                        topmost[i] = graphic;
                }
            }
        });
    }
    return topmost;
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    if (OutermostCanvas(GetNode()) != this) return false;
    // A canvas with a camera shows in that one alone; others follow the base class's rule.
    return camera ? camera == &viewer : SequenceRenderer::IsSeenBy(viewer);
}

void Canvas::Submit(DrawSequence& sequence) {
    sequence.depthTest = depthTest && !camera;
    Walk(GetNode(), {}, [&](const Node& node, const Inherited& state) {
        for (const Graphic* graphic : node.GetAll<Graphic>()) {
            if (!graphic->Enabled() || !state.IsVisible() || !HasExtent(node)) continue;
            // Each graphic gets a new painter, so a colour or style changed in one Paint does not
            // reach the next.
            Painter painter(sequence, node.LocalToWorld(), state.alpha, state.clip);
            painter.color = graphic->GetColor();
            painter.style.material = graphic->material;
            graphic->Paint(painter);
        }
        for (const Renderer* renderer : node.GetAll<Renderer>()) sequence.AddRenderer(*renderer);
    });
}

void Canvas::FitToScreen() {
    if (!camera || ScaleFactor() <= 0) return;
    // With the factor 1.2, a 1500x2400 screen becomes 1250x2000: the height is the design's and
    // the spare room goes to the width. At a world scale of 0.01 the camera's size is then 2000 /
    // 2 * 0.01 = 10.
    const Vector2 size = Platform::Current().ScreenSize() / ScaleFactor();
    GetNode().GetOrAdd<RectTransform>().SetSizeDelta(size);
    camera->orthographicSize = size.y / 2 * GetNode().WorldScale().y;
}

void Canvas::CopyFrom(const Component& source, const CopyMap& map) {
    const auto& other = static_cast<const Canvas&>(source);
    camera = map(other.camera);
    designSize = other.designSize;
    sortingOrder = other.sortingOrder;
    depthTest = other.depthTest;
}

}  // namespace julienne
