/*
 * Makes textures that show a model through an orthographic camera fitted around it. Both forms of
 * Of gather their draw items at once and hand them to Lazy, which gives a render target a
 * callback; that callback gets the items, fits the view and builds the shot.
 */
#include "engine/render/Portrait.h"

#include <algorithm>

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shot.h"
#include "engine/render/StandardMaterials.h"
#include "engine/scene/Node.h"

namespace julienne {
namespace {

/// Poses the view so that the items fill the picture but for the margins.
View FitView(const std::vector<DrawItem>& items, const PortraitSettings& settings) {
    View view;
    view.orthographic = true;
    view.rotation = Quaternion::Euler(settings.viewAngles);
    view.aspect = static_cast<float>(settings.width) / static_cast<float>(std::max(settings.height, 1));

    // The box of every corner of every part, in the view's axes.
    const Quaternion toView = view.rotation.Inverse();
    // Inside out at first, so that the first point included sets both ends.
    Vector3 low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
    const auto include = [&](Vector3 world) {
        low = Min(low, toView * world);
        high = Max(high, toView * world);
    };
    for (const DrawItem& item : items) {
        // The points themselves fit closer than the corners of the bounds.
        if (item.mesh && !item.mesh->vertices.empty()) {
            for (const Vector3 vertex : item.mesh->vertices) include(item.toWorld.MultiplyPoint(vertex));
            continue;
        }
        const Vector3 min = item.bounds.Min(), max = item.bounds.Max();
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of `corner` pick the maximum on x, y and z: corner 5 is maximum x,
            // minimum y, maximum z.
            include({corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z});
        }
    }
    // With nothing included the box is still inside out, so it becomes a point at the origin.
    if (items.empty()) low = high = {};
    const Vector3 middle = (low + high) * 0.5f;
    // A flat or empty model still needs a view of some size.
    const Vector3 extent = Max((high - low) * 0.5f, {1e-3f, 1e-3f, 1e-3f});
    // A margin of 0.04 leaves 0.92 of the picture; the floor keeps a margin of a half or more from
    // giving zero or a negative size.
    const float room = std::max(1 - 2 * settings.margin, 0.05f);
    // The tighter direction decides: at aspect 2, half sizes of x 3 and y 1 need max(1, 1.5) =
    // 1.5, before the margin.
    view.halfHeight = std::max(extent.y, extent.x / view.aspect) / room;
    const float back = extent.z + 10;
    // The middle is in the view's axes, so it is turned back into the world. For a half depth of 2
    // the camera stands 12 back: the model spans depths 10 to 14, between the clip planes at 1 and
    // 24.
    view.position = view.rotation * Vector3{middle.x, middle.y, middle.z - back};
    view.nearClip = 1;
    view.farClip = back + extent.z + 10;
    return view;
}

}  // namespace

TexturePtr Portrait::Of(const Node& root, const PortraitSettings& settings) {
    // Items runs here, while the capture is made, so the callback never touches the tree.
    return Lazy([items = Items(root)] { return items; }, settings);
}

TexturePtr Portrait::Of(MeshPtr mesh, MaterialPtr material, const PortraitSettings& settings) {
    return Lazy([item = Item(std::move(mesh), std::move(material))] { return std::vector<DrawItem>{item}; }, settings);
}

TexturePtr Portrait::Lazy(std::function<std::vector<DrawItem>()> model, const PortraitSettings& settings) {
    auto target = std::make_shared<RenderTarget>(settings.width, settings.height);
    target->SetShotSource([model = std::move(model), settings] {
        auto shot = std::make_shared<Shot>();
        shot->items = model();
        shot->view = FitView(shot->items, settings);
        shot->lighting = Lighting{}.RelativeTo(shot->view.rotation);
        shot->background = settings.background;
        // With no item receiving shadows, the render system draws no shadow map for the picture.
        for (DrawItem& item : shot->items) item.castShadows = item.receiveShadows = false;
        return RenderTarget::ShotPtr(std::move(shot));
    });
    return target;
}

std::vector<DrawItem> Portrait::Items(const Node& root) {
    std::vector<DrawItem> items;
    View anyView;
    anyView.rotation = Quaternion::Euler(PortraitSettings{}.viewAngles);
    for (const Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        if (!renderer->Enabled()) continue;
        renderer->Collect(anyView, items);
    }
    return items;
}

DrawItem Portrait::Item(MeshPtr mesh, MaterialPtr material, const Matrix4& pose) {
    DrawItem item;
    // Must come before the mesh pointer is moved away.
    if (mesh) item.bounds = mesh->GetBounds().Transformed(pose);
    item.mesh = std::move(mesh);
    item.material = material ? std::move(material) : StandardMaterials::Lit();
    item.toWorld = pose;
    return item;
}

}  // namespace julienne
